// quillmap-cli: batch conversion of charts.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("quillmap-cli %s\n", QUILLMAP_VERSION);
        return 0;
    }
    std::printf("usage: quillmap-cli --help\n");
    return argc >= 2 && std::strcmp(argv[1], "--help") == 0 ? 0 : 2;
}
