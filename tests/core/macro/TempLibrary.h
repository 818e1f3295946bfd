#pragma once
// A library folder of structure files made for one test, removed afterwards,
// and the library the program ships.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace qm::test {

struct TempLibrary {
    std::filesystem::path dir;
    TempLibrary() {
        static std::atomic<int> serial{0};
        dir = std::filesystem::temp_directory_path() /
              ("qm-macros-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~TempLibrary() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string folder() const { return dir.string() + "/"; }
    void Write(const std::string& name, const std::string& content = "[Module0]\r\nTitle=x\r\n") const {
        std::ofstream(dir / name, std::ios::binary) << content;
    }
};

// The shipped library's chart texts: "Flow" (installed as .mac) or "Subroutine" (.msp).
inline std::string ShippedStructurePath(const std::string& form, const std::string& name) {
    const char* root = std::getenv("QUILLMAP_TEST_DATA");
    return std::string(root ? root : "tests/data") + "/../../data/Macros/" + form + "/" + name + ".alt";
}

}  // namespace qm::test
