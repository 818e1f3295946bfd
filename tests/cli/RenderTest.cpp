// quillmap-cli render as a process: formats, zooms, options, picture sizes,
// and the one-line errors that leave no file behind.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "CliRunner.h"

namespace qm::test {
namespace {

const std::string kRender = std::string(std::getenv("QUILLMAP_TEST_DATA")) + "/render/";

// Width and height from a PNG's header.
std::pair<int, int> PngSize(const std::string& png) {
    auto be32 = [&png](std::size_t at) {
        return (std::uint32_t(std::uint8_t(png[at])) << 24) | (std::uint32_t(std::uint8_t(png[at + 1])) << 16) |
               (std::uint32_t(std::uint8_t(png[at + 2])) << 8) | std::uint32_t(std::uint8_t(png[at + 3]));
    };
    if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return {0, 0};
    return {int(be32(16)), int(be32(20))};
}

// Two sequences joined by a link that runs out to x 300, right of both.
const char kWideLink[] =
    "[General]\r\nBackground=4\r\nModuleHeight=160\r\nModuleWidth=384\r\nZoom=2\r\n"
    "[Module0]\r\nLook=1\r\nLink0_PointsNumber=12\r\n"
    "Link0_Points=68 58 68 70 300 70 300 100 68 100 68 120\r\nLink0_Head=10\r\nDownStream0=1\r\n"
    "Left=20\r\nTop=20\r\nType=1\r\nTitle=A\r\n"
    "[Module1]\r\nLook=1\r\nUpStream=0\r\nLeft=20\r\nTop=120\r\nType=1\r\nTitle=B\r\n";

TEST(CliRender, EveryFormatAndOption) {
    std::string dir = ScratchDir("render");
    WriteFile(dir + "/Wide.alt", kWideLink);
    struct Case {
        std::string in;
        std::vector<std::string> extra;
        std::string out;
        std::string magic;
        std::pair<int, int> size;  // PNG only
    } cases[] = {
        // Small.alt at zoom 2: modules and links span 20..228 x 20..220, grown by 5
        // on every side; the shadows (8 pixels at zoom 2) do not widen the picture.
        {"Small.alt", {}, "a.png", "\x89PNG", {218, 210}},
        {"Small.alt", {"--zoom", "0"}, "z0.png", "\x89PNG", {832 + 10, 800 + 10}},
        // At ¼ the modules start at 5: the margin reaches the page's edge.
        {"Small.alt", {"--zoom", "4"}, "z4.png", "\x89PNG", {62, 60}},
        {"Small.alt", {"--bw"}, "bw.png", "\x89PNG", {218, 210}},
        {"Small.alt", {}, "a.svg", "<?xml", {}},
        {"Small.alt", {}, "a.PDF", "%PDF", {}},
        // The whole chart takes the link's detour (x 300); the selection only its modules.
        {dir + "/Wide.alt", {}, "wide.png", "\x89PNG", {300 + 5 - 15, 160 + 5 - 15}},
        {dir + "/Wide.alt", {"--selection"}, "sel.png", "\x89PNG", {96 + 10, 160 + 5 - 15}},
    };
    for (const auto& c : cases) {
        const std::string in = c.in[0] == '/' ? c.in : kRender + c.in;
        std::vector<std::string> args = {"render", in, dir + "/" + c.out};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        CliResult r = RunCli(args);
        ASSERT_EQ(r.exitCode, 0) << c.out << ": " << r.err;
        EXPECT_EQ(r.err, "") << c.out;
        std::string bytes = ReadFile(dir + "/" + c.out);
        EXPECT_EQ(bytes.compare(0, c.magic.size(), c.magic), 0) << c.out;
        if (c.magic == "\x89PNG") {
            EXPECT_EQ(PngSize(bytes), c.size) << c.out;
        }
    }
    // The SVG has the PNG's size.
    EXPECT_NE(ReadFile(dir + "/a.svg").find("viewBox=\"0 0 218 210\""), std::string::npos);
    // Black and white and colour differ; the same chart twice gives the same bytes.
    EXPECT_NE(ReadFile(dir + "/bw.png"), ReadFile(dir + "/a.png"));
    ASSERT_EQ(RunCli({"render", kRender + "Small.alt", dir + "/again.png"}).exitCode, 0);
    EXPECT_EQ(ReadFile(dir + "/again.png"), ReadFile(dir + "/a.png"));
}

TEST(CliRender, WarningsOfTheDrawingAreOneLineEach) {
    // A link stopped by an impossible coordinate: the picture is made, the
    // link check's warning follows on one line.
    std::string dir = ScratchDir("render_warning");
    WriteFile(dir + "/Bad.alt",
              "[General]\r\nZoom=2\r\n[Module0]\r\nLook=1\r\nLink0_PointsNumber=6\r\n"
              "Link0_Points=68 58 68 80 68 3\r\nLink0_Head=4\r\nDownStream0=1\r\nLeft=20\r\nTop=20\r\n"
              "Type=1\r\nTitle=A\r\n[Module1]\r\nLook=1\r\nUpStream=0\r\nLeft=20\r\nTop=120\r\nType=1\r\n"
              "Title=B\r\n");
    CliResult r = RunCli({"render", dir + "/Bad.alt", dir + "/bad.png"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "quillmap-cli: " + dir + "/Bad.alt: warning: Bad coordinate : Y = 3 for point 1/6 of "
                     "downstream link 0 of \"A\". This link must be erased.\n");
    EXPECT_EQ(ReadFile(dir + "/bad.png").compare(0, 4, "\x89PNG"), 0);
}

TEST(CliRender, ErrorsAreOneLineAndLeaveNoOutput) {
    // Without a runtime folder Qt notes it on stderr: the command must not pass that on.
    unsetenv("XDG_RUNTIME_DIR");
    std::string dir = ScratchDir("render_errors");
    WriteFile(dir + "/old.png", "keep");
    ::mkdir((dir + "/folder.alm").c_str(), 0755);
    ::mkdir((dir + "/folder.png").c_str(), 0755);
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string out;
    } cases[] = {
        {{"render", dir + "/missing.alm", dir + "/o1.png"}, 1, dir + "/o1.png"},
        {{"render", kRender + "Small.alt", dir + "/nodir/o.png"}, 1, dir + "/nodir/o.png"},
        {{"render", kRender + "Small.alt", dir + "/o.bmp"}, 2, dir + "/o.bmp"},
        {{"render", kRender + "Small.alt", dir + "/o2.png", "--zoom", "7"}, 2, dir + "/o2.png"},
        {{"render", kRender + "Small.alt", dir + "/o3.png", "--zoom"}, 2, dir + "/o3.png"},
        {{"render", kRender + "Small.alt", dir + "/o4.png", "--frob"}, 2, dir + "/o4.png"},
        {{"render", kRender + "Small.alt"}, 2, ""},
        {{"render", dir + "/old.png", dir + "/o5.png"}, 2, dir + "/o5.png"},
        {{"render", dir + "/folder.alm", dir + "/o6.png"}, 1, dir + "/o6.png"},
        {{"render", kRender + "Small.alt", dir + "/folder.png"}, 1, ""},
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
    EXPECT_EQ(ReadFile(dir + "/old.png"), "keep");
}

}  // namespace
}  // namespace qm::test
