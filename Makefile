# Two commands matter: `make run` and `make test`. Everything else serves them.
BUILD ?= build
TYPE ?= RelWithDebInfo
GEN := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
JOBS ?= 2
# ccache, where the machine has it, makes rebuilds in fresh clones cheap.
LAUNCHER := $(shell command -v ccache >/dev/null 2>&1 && echo "-DCMAKE_CXX_COMPILER_LAUNCHER=ccache")

.PHONY: deps configure build test run test-asan fuzz bench install clean

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(GEN) $(LAUNCHER) -DCMAKE_BUILD_TYPE=$(TYPE)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

run: build
	scripts/run-editor $(BUILD)

test-asan: deps
	cmake -S . -B build-asan $(GEN) -DCMAKE_BUILD_TYPE=Debug -DQUILLMAP_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS)

fuzz:
	QUILLMAP_WITH_CLANG=1 scripts/install-deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz $(GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMAP_FUZZ=ON -DQUILLMAP_GUI=OFF
	cmake --build build-fuzz -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do $$b; done

install: build
	cmake --install $(BUILD) --prefix "$(or $(PREFIX),$(HOME)/.local)"

clean:
	rm -rf $(BUILD) build-asan build-fuzz
