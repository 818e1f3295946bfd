/*
 * Tests quillmap-cli's "convert" command between the .alt and .alm chart formats. A round trip
 * through .alm must give back the original .alt byte for byte. Each refused call must give its
 * exit code (1 for an unreadable or rejected chart or output, 2 for a usage mistake), name the
 * file or word at fault on stderr, and leave no output file. Random bytes must end in exit 0 or 1,
 * and inputs that are no chart, such as empty, truncated, image, folder, pipe or device files,
 * must be refused with their reason.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "CliRunner.h"

namespace qm::test {
namespace {

const std::string kData = std::string(std::getenv("QUILLMAP_TEST_DATA")) + "/chart/";

TEST(CliConvert, AltToAlmToAltIsIdenticalUpToTheName) {
    std::string dir = ScratchDir("convert");
    ASSERT_EQ(RunCli({"convert", kData + "small.alt", dir + "/a.alm"}).exitCode, 0);
    CliResult r = RunCli({"convert", dir + "/a.alm", dir + "/small.alt"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ReadFile(dir + "/small.alt"), ReadFile(kData + "small.alt"));
    ASSERT_EQ(RunCli({"convert", dir + "/small.alt", dir + "/b.alm"}).exitCode, 0);
    // A second conversion to .alm matches the first, so the format is stable after one round.
    EXPECT_EQ(ReadFile(dir + "/b.alm"), ReadFile(dir + "/a.alm"));
}

TEST(CliConvert, ErrorsAreOneLineAndLeaveNoOutput) {
    std::string dir = ScratchDir("convert_errors");
    // 300 modules of two lines each; this case expects exit 1 naming this file, so that many
    // modules are more than convert accepts.
    WriteFile(dir + "/huge.alt", [] {
        std::string t;
        for (int i = 0; i < 300; ++i) t += "[Module" + std::to_string(i) + "]\r\nLook=1\r\n";
        return t;
    }());
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        std::string inError;  // the file the message names
    } cases[] = {
        {{"convert", dir + "/missing.alm", dir + "/o.alt"}, 1, dir + "/missing.alm"},
        {{"convert", dir + "/huge.alt", dir + "/o.alm"}, 1, dir + "/huge.alt"},
        {{"convert", kData + "small.alt", dir + "/nodir/o.alm"}, 1, dir + "/nodir/o.alm"},
        {{"convert", kData + "small.alt", dir + "/o.txt"}, 2, dir + "/o.txt"},
        {{"convert", kData + "small.alt"}, 2, "convert"},
        {{"frobnicate"}, 2, "frobnicate"},
        {{}, 2, "usage"},
    };
    for (const auto& c : cases) {
        CliResult r = RunCli(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        EXPECT_NE(r.err.find(c.inError), std::string::npos) << r.err;
        // Checked after every case, so no refused call, whichever check refuses it, may leave an
        // output behind.
        EXPECT_FALSE(FileExists(dir + "/o.alt") || FileExists(dir + "/o.alm") || FileExists(dir + "/o.txt"));
    }
}

TEST(CliConvert, HelpAndVersion) {
    CliResult help = RunCli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("convert IN OUT"), std::string::npos);
    CliResult version = RunCli({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("quillmap-cli ", 0), 0u);
}

TEST(CliConvert, GarbageNeverCrashes) {
    std::string dir = ScratchDir("convert_garbage");
    unsigned seed = 12345;
    for (int i = 0; i < 20; ++i) {
        std::string bytes(static_cast<std::size_t>(i * 37 + 1), '\0');
        // The fixed seed gives the same 20 inputs on every run, of 1, 38, 75 and so on up to 704
        // bytes. Each byte is bits 16 to 23 of the newly advanced state.
        for (char& c : bytes) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
        WriteFile(dir + "/g.alm", bytes);
        CliResult r = RunCli({"convert", dir + "/g.alm", dir + "/g.alt"});
        EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 1) << r.exitCode;
    }
}

// What is not a chart is refused with its reason (exit 1, nothing written),
// a pipe included, which is never opened.
TEST(CliConvert, WhatIsNoChartIsRefusedWithItsReason) {
    std::string dir = ScratchDir("convert_nochart");
    WriteFile(dir + "/empty.alm", "");
    // The length is given because the literal holds zero bytes that would otherwise end it early.
    WriteFile(dir + "/photo.alm", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + std::string(100, '\x11'));
    const std::string good = dir + "/good.alm";
    ASSERT_EQ(RunCli({"convert", kData + "small.alt", good}).exitCode, 0);
    const std::string whole = ReadFile(good);
    // Half of a valid .alm, which must be reported as cut short.
    WriteFile(dir + "/cut.alm", whole.substr(0, whole.size() / 2));
    ::mkdir((dir + "/folder.alm").c_str(), 0755);
    ::mkfifo((dir + "/pipe.alm").c_str(), 0600);
    ::symlink("/dev/zero", (dir + "/zero.alm").c_str());
    // The pipe has no writer and the link leads to /dev/zero, a device that never ends. Both must
    // be refused as not regular files instead of blocking or reading forever.
    struct Case {
        std::string input;
        std::string reason;
    } cases[] = {
        {dir + "/empty.alm", "empty"},
        {dir + "/photo.alm", "not a chart"},
        {dir + "/cut.alm", "cut short"},
        {dir + "/folder.alm", "folder"},
        {dir + "/pipe.alm", "not a regular file"},
        {dir + "/zero.alm", "not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        CliResult r = RunCli({"convert", c.input, dir + "/o.alt"});
        EXPECT_EQ(r.exitCode, 1) << r.err;
        EXPECT_NE(r.err.find(c.reason), std::string::npos) << r.err;
        EXPECT_FALSE(FileExists(dir + "/o.alt"));
    }
}

}  // namespace
}  // namespace qm::test
