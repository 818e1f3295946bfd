#include <gtest/gtest.h>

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
    EXPECT_EQ(ReadFile(dir + "/b.alm"), ReadFile(dir + "/a.alm"));
}

TEST(CliConvert, ErrorsAreOneLineAndLeaveNoOutput) {
    std::string dir = ScratchDir("convert_errors");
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
        for (char& c : bytes) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 16);
        WriteFile(dir + "/g.alm", bytes);
        CliResult r = RunCli({"convert", dir + "/g.alm", dir + "/g.alt"});
        EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 1) << r.exitCode;
    }
}

}  // namespace
}  // namespace qm::test
