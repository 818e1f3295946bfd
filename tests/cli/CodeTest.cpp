/*
 * Tests quillmap-cli's "code" command, which prints code for each lettered group of a chart under
 * a comment naming the group and its structure. The charts come from test data files, from chart
 * text edited in place, or are built in memory with EditFixture by loading every flow structure of
 * the shipped macro library and passing it through Route and PlaceStructure. WriteChartText then
 * saves that chart for the CLI. A failure must print nothing on stdout and exactly one line on
 * stderr starting with "quillmap-cli: ", while success with nothing to print gives empty output
 * and exit 0.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "CliRunner.h"
#include "EditFixture.h"
#include "chart/ChartText.h"
#include "macro/MacroLibrary.h"
#include "macro/PlaceStructure.h"
#include "macro/Route.h"

namespace qm::test {
namespace {

const std::string kData = std::string(std::getenv("QUILLMAP_TEST_DATA")) + "/";

TEST(CliCode, EachGroupInLetterOrderWithItsStructure) {
    // Group B comes first in the file; a module outside any group is left out.
    CliResult r = RunCli({"code", kData + "macro/two-groups.alt"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "// Group A: if\nif(ready)\n{\n  go();\n}\n\n"
              "// Group B: while\nwhile(B_A)\n{\n  B_B;\n}\n");
    // OUT takes what would be printed.
    const std::string dir = ScratchDir("code");
    CliResult w = RunCli({"code", kData + "macro/two-groups.alt", dir + "/code.c"});
    EXPECT_EQ(w.exitCode, 0) << w.err;
    EXPECT_EQ(w.out, "");
    EXPECT_EQ(ReadFile(dir + "/code.c"), r.out);
}

TEST(CliCode, AChartEditedAfterPlacingGivesItsEditedCode) {
    const std::string dir = ScratchDir("code_edited");
    std::string chart = ReadFile(kData + "macro/placed-if-else.alt");
    CliResult placed = RunCli({"code", kData + "macro/placed-if-else.alt"});
    EXPECT_EQ(placed.exitCode, 0) << placed.err;
    EXPECT_EQ(placed.out, "// Group A: if else\nif(A_A)\n{\n  A_B;\n}\nelse\n{\n  A_C;\n}\n");
    // Each key is 10 bytes, and from[7] is the letter after "A_": the line of A_A becomes the
    // condition "n > 9" and the line of A_C the statement "n = 0". The code printed afterwards
    // must follow the edited texts, not the names given at placing.
    for (const char* from : {"Text=A_A\r\n", "Text=A_C\r\n"}) {
        const std::size_t p = chart.find(from);
        ASSERT_NE(p, std::string::npos) << from;
        chart.replace(p, 10, from[7] == 'A' ? "Text=n > 9\r\n" : "Text=n = 0\r\n");
    }
    WriteFile(dir + "/edited.alt", chart);
    CliResult edited = RunCli({"code", dir + "/edited.alt"});
    EXPECT_EQ(edited.exitCode, 0) << edited.err;
    EXPECT_EQ(edited.out, "// Group A: if else\nif(n > 9)\n{\n  A_B;\n}\nelse\n{\n  n = 0;\n}\n");
}

TEST(CliCode, NothingToPrintAndFailures) {
    const std::string dir = ScratchDir("code_codes");
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    } cases[] = {
        {{"code", kData + "edit/chain.alt"}, 0},      // no group
        {{"code", dir + "/missing.alt"}, 1},          // unreadable
        {{"code", kData + "edit/chain.alt", dir + "/none/o.c"}, 1},
        {{"code", dir + "/chart.txt"}, 2},
        {{"code"}, 2},
    };
    for (const Case& c : cases) {
        // Names the input in every failure message, or "no argument" for the bare command.
        SCOPED_TRACE(c.args.size() > 1 ? c.args[1] : "no argument");
        CliResult r = RunCli(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        EXPECT_EQ(r.out, "");
        if (c.exitCode == 0) {
            EXPECT_EQ(r.err, "");
        } else {
            // One line naming the program.
            EXPECT_EQ(r.err.rfind("quillmap-cli: ", 0), 0u) << r.err;
            // The first newline is the last character, so the message is exactly one line.
            EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        }
    }
}

TEST(CliCode, AStructureOfNoKnownTypeSaysSo) {
    const std::string dir = ScratchDir("code_unknown");
    // The Hint holds a macro of no structure the library knows. The CLI still exits 0: it prints
    // an "unknown structure" header with a "Bad macro" line and puts the reason on stderr.
    WriteFile(dir + "/unknown.alt",
              "[Module0]\r\nLook=1\r\nType=1\r\nTitle=A:A\r\nLeft=100\r\nTop=60\r\n"
              "Hint=Macro A :\xA3\xA3goto @A;\xA3\r\nFile=>AA?P\r\nText=A_A\r\n");
    CliResult r = RunCli({"code", dir + "/unknown.alt"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "// Group A: unknown structure\n// Bad macro\n");
    // The program's own message, on one line.
    EXPECT_EQ(r.err, "quillmap-cli: " + dir + "/unknown.alt: Impossible d'identifier le type de macro pour le module \"A:A\"\n");
}

TEST(CliCode, TheShippedExamplesGiveTheirCode) {
    int examples = 0;
    // The shipped examples sit two folders above the test data; the EXPECT_GT below fails when no
    // .alt file is found there.
    for (const auto& e : std::filesystem::directory_iterator(kData + "../../data/Examples")) {
        if (e.path().extension() != ".alt") continue;
        ++examples;
        CliResult r = RunCli({"code", e.path().string()});
        EXPECT_EQ(r.exitCode, 0) << e.path() << r.err;
        EXPECT_EQ(r.err, "") << e.path();
        EXPECT_EQ(r.out.find("Bad macro"), std::string::npos) << e.path();
    }
    EXPECT_GT(examples, 0);
}

// Every structure of the library placed into one chart, one under the other.
TEST(CliCode, AChartOfEveryStructure) {
    const char* names[] = {"If",    "If else", "If else if", "If else if else if",    "Switch", "Switch 3 cases",
                           "Switch 4 cases", "While", "Do while",   "For", "Conditional expression"};
    EditFixture user;
    TFigure* below = user.Add(TypStart, 100, 40, "Begin");
    for (const char* name : names) {
        // Each structure is placed under the module reaching lowest, starting with Begin. After
        // placing, the loop below moves to any module whose bottom (Top + Height) lies lower.
        user.box->CurrentModule = below;
        const MacroInsertion at = MacroCommandPoint(*user.box);
        TOBox preview(user.program);
        preview.PreviewChart = true;
        std::string error;
        ASSERT_TRUE(LoadStructure(preview, kData + "../../data/Macros/Flow/" + name + ".alt", "", &error)) << error;
        Route(preview, 'A');
        ASSERT_TRUE(PlaceStructure(preview, *user.box, at, false)) << name;
        for (const auto& m : user.box->Modules())
            if (m->Top + m->Height > below->Top + below->Height) below = m.get();
    }
    const std::string dir = ScratchDir("code_every");
    WriteFile(dir + "/every.alt", WriteChartText(*user.box, "every"));
    CliResult r = RunCli({"code", dir + "/every.alt"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const char* headers[] = {"// Group A: if\n",
                             "// Group B: if else\n",
                             "// Group C: if else if\n",
                             "// Group D: if else if else if\n",
                             "// Group E: switch of 2 cases\n",
                             "// Group F: switch of 3 cases\n",
                             "// Group G: switch of 4 cases\n",
                             "// Group H: while\n",
                             "// Group I: do while\n",
                             "// Group J: for\n",
                             "// Group K: conditional expression\n"};
    // Each header is searched from the previous header's position, so the groups must appear in
    // letter order A to K. A missing header leaves the position where it was, so the headers after
    // it are still checked.
    std::size_t at = 0;
    for (const char* h : headers) {
        const std::size_t p = r.out.find(h, at);
        EXPECT_NE(p, std::string::npos) << h;
        if (p != std::string::npos) at = p;
    }
    // Beyond the headers, two bodies are checked whole: the conditional expression as a single
    // statement, and the for loop with J_A, J_B and J_D in its header and J_C as its body.
    EXPECT_NE(r.out.find("(K_A) ? (K_B) : (K_C);\n"), std::string::npos);
    EXPECT_NE(r.out.find("for(J_A; J_B; J_D)\n{\n  J_C;\n}\n"), std::string::npos);
}

}  // namespace
}  // namespace qm::test
