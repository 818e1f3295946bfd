/*
 * Drives quillmap-cli's "check" command through RunCli and compares its report, exit code and
 * written chart with files in the test data's check folder. Together the cases fix the exit codes:
 * 0 when the chart needs no repair, 3 when something was repaired (reported or not), 1 when the
 * input cannot be read or the output's folder is missing, and 2 for an unknown output extension or
 * a missing argument.
 */
#include <gtest/gtest.h>

#include "CliRunner.h"

namespace qm::test {
namespace {

// QUILLMAP_TEST_DATA must be set in the environment before the tests start, since this string is
// built during static initialisation.
const std::string kCheck = std::string(std::getenv("QUILLMAP_TEST_DATA")) + "/check/";

TEST(CliCheck, ReportsEachRepairAndWritesTheRepairedChart) {
    std::string dir = ScratchDir("check");
    CliResult r = RunCli({"check", kCheck + "damaged.alt", dir + "/damaged.checked.alt"});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_EQ(r.out,
              "\"BeginA\" module is out of page.\nit is placed in the top left corner.\n\n"
              "Erasing link 0 of \"A\"\n\n"
              "Erasing broken link :\n\"B\" --- \"C\"\n\n"
              "Erasing incorrect link :\n\"Self\nloop\" --- \"Self\nloop\"\n\n"
              "Erasing link 0 of \"Far\"\n");
    EXPECT_EQ(ReadFile(dir + "/damaged.checked.alt"), ReadFile(kCheck + "damaged.checked.alt"));
}

// A repair that says nothing is still a repair: the exit code tells.
TEST(CliCheck, ASilentRepairExitsThree) {
    std::string dir = ScratchDir("check_silent");
    CliResult r = RunCli({"check", kCheck + "moved.alt", dir + "/moved.alt"});
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_EQ(r.out, "");
    // The written chart differs from its input although nothing was printed, which is what makes
    // exit code 3 the only sign of the repair.
    EXPECT_NE(ReadFile(dir + "/moved.alt"), ReadFile(kCheck + "moved.alt"));
    // The repaired chart passes.
    EXPECT_EQ(RunCli({"check", dir + "/moved.alt"}).exitCode, 0);
}

TEST(CliCheck, ExitCodes) {
    std::string dir = ScratchDir("check_codes");
    const std::string clean = std::string(std::getenv("QUILLMAP_TEST_DATA")) + "/edit/chain.alt";
    struct Case { std::vector<std::string> args; int exitCode; bool writes; };
    const Case cases[] = {
        {{"check", clean}, 0, false},
        {{"check", clean, dir + "/clean.alm"}, 0, true},
        {{"check", kCheck + "damaged.alt"}, 3, false},
        {{"check", dir + "/missing.alt"}, 1, false},
        {{"check", clean, dir + "/nodir/o.alt"}, 1, false},
        {{"check", clean, dir + "/o.txt"}, 2, false},
        {{"check"}, 2, false},
    };
    for (const Case& c : cases) {
        CliResult r = RunCli(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.back() << r.err;
        if (c.exitCode == 0) {
            EXPECT_EQ(r.out, "");
        }
        // Only a three-argument call names an output file, and an exit code of 2 comes from the
        // argument checks, so file existence is compared just for the other outcomes.
        if (c.args.size() == 3 && c.exitCode != 2) {
            EXPECT_EQ(FileExists(c.args[2]), c.writes);
        }
    }
}

}  // namespace
}  // namespace qm::test
