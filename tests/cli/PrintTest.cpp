// quillmap-cli print as a process: to a PDF file, through a real CUPS queue
// of the test's own scheduler, and its one-line errors that leave nothing behind.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <chrono>
#include <string>
#include <vector>

#include "CliRunner.h"
#include "CupsServer.h"

namespace qm::test {
namespace {

namespace fs = std::filesystem;

const std::string kRender = std::string(std::getenv("QUILLMAP_TEST_DATA")) + "/render/";
// No step of the printing test may wait longer than this (seconds).
constexpr int kBound = 60;

// What a PDF holds as poppler sees it: its page count and how many pixels of
// its first page, rendered in grey at 30 dpi, are darker than mid-grey.
struct PdfLook {
    int pages = 0;
    int dark = 0;
    int colour = 0;  // pixels whose channels differ: not black, white or grey
};

PdfLook Look(const std::string& pdf) {
    PdfLook look;
    const std::string dir = ScratchDir("pdf_look");
    if (std::system(("timeout 60 pdfinfo '" + pdf + "' >'" + dir + "/info' 2>&1").c_str()) != 0) return look;
    const std::string info = ReadFile(dir + "/info");
    if (const auto at = info.find("Pages:"); at != std::string::npos) look.pages = std::atoi(info.c_str() + at + 6);
    if (std::system(("timeout 60 pdftoppm -r 30 -singlefile '" + pdf + "' '" + dir + "/page' 2>/dev/null").c_str()) != 0)
        return look;
    // Binary PPM: "P6\nW H\n255\n" then RGB bytes.
    const std::string ppm = ReadFile(dir + "/page.ppm");
    std::size_t at = 0;
    int fields = 0;
    while (fields < 4 && at < ppm.size()) {
        while (at < ppm.size() && std::isspace(static_cast<unsigned char>(ppm[at]))) ++at;
        while (at < ppm.size() && !std::isspace(static_cast<unsigned char>(ppm[at]))) ++at;
        ++fields;
    }
    for (++at; at + 2 < ppm.size(); at += 3) {
        const int r = static_cast<unsigned char>(ppm[at]), g = static_cast<unsigned char>(ppm[at + 1]),
                  b = static_cast<unsigned char>(ppm[at + 2]);
        if (r + g + b < 3 * 128) ++look.dark;
        if (std::max({r, g, b}) - std::min({r, g, b}) > 40) ++look.colour;
    }
    return look;
}

bool PopplerMissing() { return std::system("command -v pdfinfo >/dev/null && command -v pdftoppm >/dev/null") != 0; }

// The PDF files of a folder written since a moment (cups-pdf may reuse the
// name of a file left by an earlier run: its date tells).
std::vector<std::string> PdfFilesSince(const std::string& folder, fs::file_time_type since) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().extension() == ".pdf" && e.last_write_time(ec) >= since) out.push_back(e.path().string());
    return out;
}

TEST(CliPrint, ToAPdfFileInColourOrBlackAndWhite) {
    ASSERT_FALSE(PopplerMissing()) << "scripts/install-deps installs poppler-utils";
    const std::string dir = ScratchDir("print_pdf");
    CliResult r = RunCli({"print", kRender + "Shapes.alt", "--output", dir + "/colour.pdf"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find(dir + "/colour.pdf"), std::string::npos) << "tells where it wrote: " << r.out;
    r = RunCli({"print", kRender + "Shapes.alt", "--bw", "--output", dir + "/bw.pdf"});
    ASSERT_EQ(r.exitCode, 0) << r.err;

    const PdfLook colour = Look(dir + "/colour.pdf");
    const PdfLook bw = Look(dir + "/bw.pdf");
    EXPECT_EQ(colour.pages, 1);
    EXPECT_EQ(bw.pages, 1);
    EXPECT_GT(colour.dark, 50) << "the chart is drawn on the page";
    EXPECT_GT(colour.colour, 50) << "with its fills";
    EXPECT_GT(bw.dark, 50);
    EXPECT_EQ(bw.colour, 0) << "black and white has no colour";
}

TEST(CliPrint, ErrorsAreOneLineAndLeaveNoOutput) {
    unsetenv("XDG_RUNTIME_DIR");
    const std::string dir = ScratchDir("print_errors");
    WriteFile(dir + "/old.pdf", "keep");
    ::mkdir((dir + "/folder.pdf").c_str(), 0755);
    const std::string chart = kRender + "Small.alt";
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string out;  // must not exist afterwards
    } cases[] = {
        {{"print", dir + "/missing.alm", "--output", dir + "/o1.pdf"}, 1, dir + "/o1.pdf"},
        {{"print", chart, "--output", dir + "/nodir/o.pdf"}, 1, dir + "/nodir"},
        {{"print", chart, "--output", dir + "/folder.pdf"}, 1, ""},
        {{"print", chart, "--output", dir + "/o.png"}, 2, dir + "/o.png"},
        {{"print", chart, "--output"}, 2, ""},
        {{"print", chart, "--printer", "X", "--output", dir + "/o2.pdf"}, 2, dir + "/o2.pdf"},
        {{"print", chart, "--frob"}, 2, ""},
        {{"print"}, 2, ""},
        {{"print", dir + "/old.pdf", "--output", dir + "/o3.pdf"}, 2, dir + "/o3.pdf"},
    };
    for (const auto& c : cases) {
        CliResult r = RunCli(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.err.rfind("quillmap-cli: ", 0), 0u) << r.err;
        if (!c.out.empty()) {
            EXPECT_FALSE(FileExists(c.out)) << c.out;
        }
    }
    EXPECT_EQ(ReadFile(dir + "/old.pdf"), "keep");
    // Only our own entries are left in the folder: no temporary file stays behind.
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"folder.pdf", "old.pdf"}));
}

TEST(CliPrint, ThroughACupsQueue) {
    if (const std::string why = CupsServer::Unavailable(); !why.empty()) GTEST_SKIP() << why;
    ASSERT_FALSE(PopplerMissing()) << "scripts/install-deps installs poppler-utils";
    CupsServer cups;
    ASSERT_TRUE(cups.start()) << cups.error();

    // With the scheduler up but no queue, nothing can be printed.
    CliResult none = RunCliWithin({"print", kRender + "Shapes.alt"}, kBound);
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_NE(none.err.find("no printer is installed"), std::string::npos) << none.err;

    ASSERT_TRUE(cups.addPdfQueue("QuillmapPdf")) << cups.error();
    CliResult unknown = RunCliWithin({"print", kRender + "Shapes.alt", "--printer", "Nowhere"}, kBound);
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_NE(unknown.err.find("installed: QuillmapPdf"), std::string::npos) << unknown.err;

    const std::string folder = CupsPdfOutputFolder();
    const fs::file_time_type start = fs::file_time_type::clock::now() - std::chrono::seconds(1);
    CliResult r = RunCliWithin({"print", kRender + "Shapes.alt", "--printer", "QuillmapPdf"}, kBound);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("QuillmapPdf"), std::string::npos) << r.out;
    // The default printer, in black and white.
    ASSERT_TRUE(cups.setDefault("QuillmapPdf")) << cups.error();
    r = RunCliWithin({"print", kRender + "Shapes.alt", "--bw"}, kBound);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_TRUE(cups.waitIdle(90)) << cups.error() << cups.log();

    const std::vector<std::string> made = PdfFilesSince(folder, start);
    ASSERT_EQ(made.size(), 2u) << "cups-pdf wrote into " << folder << "\n" << cups.log();
    for (const std::string& pdf : made) {
        const PdfLook look = Look(pdf);
        fs::remove(pdf);
        EXPECT_EQ(look.pages, 1) << pdf;
        EXPECT_GT(look.dark, 50) << pdf << ": the chart reached the paper";
    }
}

}  // namespace
}  // namespace qm::test
