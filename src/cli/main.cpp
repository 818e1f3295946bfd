// quillmap-cli: converts, checks and renders charts without a display.
#include <cstdio>
#include <exception>
#include <string>

#include "CliChart.h"
#include "Commands.h"
#include "support/Files.h"

namespace {

// One row per command: the name matched against argv[1], its help text, and the function given the
// remaining arguments.
struct Command {
    const char* name;
    const char* usage;
    int (*run)(const qm::cli::Args&);
};

// Without QUILLMAP_NO_GUI the table gains render, update and print; otherwise those names end as
// unknown commands. The order here is the order of the help.
const Command kCommands[] = {
    {"convert", "convert IN OUT      convert a chart between .alm and .alt (by extension)",
     qm::cli::RunConvert},
#ifndef QUILLMAP_NO_GUI
    {"render", "render IN OUT [--zoom N] [--bw] [--selection]\n"
               "                      draw a chart to .png, .svg or .pdf (--selection: all modules selected)",
     qm::cli::RunRender},
    {"update", "update --check      is a newer program on the update server? (0 no, 3 yes, 1 failure)\n"
               "       --download   also download and verify it beside the installed one (0 ready, else 1)\n"
               "       --install    hand the downloaded program over to the updater",
     qm::cli::RunUpdate},
    {"print", "print CHART [--printer NAME] [--bw] [--output FILE.pdf]\n"
              "                      print a chart on one page as the print window does, to the default\n"
              "                      printer, the printer NAME or a PDF file (--bw: black and white)",
     qm::cli::RunPrint},
#endif
    {"check", "check IN [OUT]      check and repair a chart, report each repair, write the result to OUT", qm::cli::RunCheck},
    {"code", "code CHART [OUT]    print the code of every macro-structure of a chart (or write it to OUT)",
     qm::cli::RunCode},
};

void PrintHelp(std::FILE* to) {
    std::fprintf(to, "usage: quillmap-cli COMMAND ARGS...\n\ncommands:\n");
    // Multi-line usage texts carry their own newlines and indentation and are printed as they are.
    for (const auto& c : kCommands) std::fprintf(to, "  %s\n", c.usage);
    std::fprintf(to, "\n  --help              show this help\n  --version           show the version\n");
}

}  // namespace

int main(int argc, char** argv) {
    qm::IgnoreFileSizeSignal();
    // No command prints the help to stderr with kUsage; an explicit --help prints it to stdout
    // with kOk.
    if (argc < 2) {
        PrintHelp(stderr);
        return qm::cli::kUsage;
    }
    std::string first = argv[1];
    if (first == "--help" || first == "-h") {
        PrintHelp(stdout);
        return qm::cli::kOk;
    }
    if (first == "--version") {
        std::printf("quillmap-cli %s\n", QUILLMAP_VERSION);
        return qm::cli::kOk;
    }
    // Args holds argv[2] onwards without the command name, and is empty when only the command is
    // given.
    qm::cli::Args args(argv + 2, argv + argc);
    for (const auto& c : kCommands) {
        if (first != c.name) continue;
        // An exception escaping a command is reported on one line under the command's name and
        // becomes kFailed instead of ending the process.
        try {
            return c.run(args);
        } catch (const std::exception& e) {
            qm::cli::ReportError(first, e.what());
            return qm::cli::kFailed;
        }
    }
    // No row matched, so the name is unknown.
    std::fprintf(stderr, "quillmap-cli: unknown command \"%s\" (see --help)\n", first.c_str());
    return qm::cli::kUsage;
}
