/*
 * Tests of ReindentLines, which trims each line and indents it by a given step, driven by braces
 * and by keywords that open a single-line branch. They also cover Reindent, which splits text at
 * CRs, reindents the lines and joins them with CR LF. Each table row pairs input lines with the
 * expected output and names the rule it shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "macro/Reindent.h"

namespace qm {
namespace {

using Lines = std::vector<std::string>;

// One table row; its name is printed when the output differs.
struct Case {
    const char* name;
    Lines in;
    Lines out;
};

TEST(ReindentLines, BracesAndSingleLineBranches) {
    const Case cases[] = {
        {"brace block",
         {"if(x>0)", "{", "y=1;", "}"},
         {"if(x>0)", "{", "  y=1;", "}"}},
        {"nested braces",
         {"while(a)", "{", "if(b)", "{", "c;", "}", "d;", "}", "e;"},
         {"while(a)", "{", "  if(b)", "  {", "    c;", "  }", "  d;", "}", "e;"}},
        {"else without brace indents the next line only",
         {"else", "b;", "c;"},
         {"else", "  b;", "c;"}},
        {"one close step undoes one step only",
         {"if(a)", "if(b)", "c;", "d;"},
         {"if(a)", "  if(b)", "    c;", "  d;"}},
        {"do without brace",
         {"do", "x++;", "while(x<3);"},
         {"do", "  x++;", "while(x<3);"}},
        {"else followed by if(b): that first word is not exactly if, one step for it",
         {"if(a)", "{", "x;", "}", "else", "if(b)", "{", "y;", "}"},
         {"if(a)", "{", "  x;", "}", "else", "  if(b)", "{", "  y;", "}"}},
        {"else followed by the word if on its own",
         {"else", "if (b)", "{", "y;", "}"},
         {"else", "if (b)", "{", "  y;", "}"}},
        {"if on the last line: the line after it counts as empty",
         {"x;", "if(a)"},
         {"x;", "if(a)"}},
        {"keywords are compared exactly",
         {"If(a)", "b;", "IF", "c;", "elsewhere;", "d;"},
         {"If(a)", "b;", "IF", "c;", "elsewhere;", "d;"}},
        {"first word separated by dots and parentheses",
         {"if.x", "a;", "(if)", "b;", "c;"},
         {"if.x", "  a;", "(if)", "  b;", "c;"}},
        {"blanks around lines are trimmed",
         {"   {", "\t  x = 1;  ", "}   "},
         {"{", "  x = 1;", "}"}},
        {"a brace glued to if is not a brace line",
         {"if(a){", "x;", "}"},
         {"if(a){", "  x;", "}"}},
    };
    // Step 2 throughout: an opening brace raises the indent of the lines after it, and a closing
    // brace lowers it before its own line.
    for (const auto& c : cases) EXPECT_EQ(ReindentLines(c.in, 2), c.out) << c.name;
}

TEST(ReindentLines, LabelsAndUnderscoreLinesStayAtTheMargin) {
    const Case cases[] = {
        {"label inside braces",
         {"{", "Loop:", "x;", "}"},
         {"{", "Loop:", "  x;", "}"}},
        {"one-word line beginning with an underscore",
         {"{", "_tmp;", "_tmp = 0;", "}"},
         {"{", "_tmp;", "  _tmp = 0;", "}"}},
        {"case labels hold a space and are indented",
         {"{", "case 1:", "default:", "}"},
         {"{", "  case 1:", "default:", "}"}},
        {"a label written indented or with a trailing blank is still a label",
         {"{", "   Loop:", "End: ", "}"},
         {"{", "Loop:", "End:", "}"}},
        {"an empty line is indented like any other",
         {"{", "", "}"},
         {"{", "  ", "}"}},
    };
    // Single words ending in a colon and one-word lines starting with an underscore sit at column
    // 0 even inside braces; "case 1:" holds a space, so it is indented.
    for (const auto& c : cases) EXPECT_EQ(ReindentLines(c.in, 2), c.out) << c.name;
}

TEST(ReindentLines, UnbalancedText) {
    const Case cases[] = {
        {"a closing brace without its opening one goes to the margin",
         {"{", "a;", "}", "}", "b;"},
         {"{", "  a;", "}", "}", "b;"}},
        {"a stray closing brace after a single-line step; the close step stops at 0",
         {"if(a)", "}", "b;"},
         {"if(a)", "}", "b;"}},
        {"unclosed braces keep their indent to the end",
         {"{", "{", "a;"},
         {"{", "  {", "    a;"}},
    };
    // The indent never goes below 0, so extra closing braces stay at the margin.
    for (const auto& c : cases) EXPECT_EQ(ReindentLines(c.in, 2), c.out) << c.name;
}

TEST(ReindentLines, IndentIsCappedAt80Spaces) {
    Lines in;
    Lines out;
    // Fifty nested braces: depth d gives 2*d spaces up to the cap, so from depth 40 on every line
    // sits at 80; the statement at depth 50 would need 100.
    for (int depth = 0; depth < 50; ++depth) {
        in.push_back("{");
        out.push_back(std::string(std::min(depth * 2, 80), ' ') + "{");
    }
    in.push_back("x;");
    out.push_back(std::string(80, ' ') + "x;");
    for (int depth = 49; depth >= 0; --depth) {
        in.push_back("}");
        out.push_back(std::string(std::min(depth * 2, 80), ' ') + "}");
    }
    EXPECT_EQ(ReindentLines(in, 2), out);
}

TEST(ReindentLines, StepIsGiven) {
    // A step of 4 indents a block by four spaces; a step of 3 indents a single-line branch by
    // three.
    EXPECT_EQ(ReindentLines({"{", "a;", "}"}, 4), (Lines{"{", "    a;", "}"}));
    EXPECT_EQ(ReindentLines({"if(a)", "b;"}, 3), (Lines{"if(a)", "   b;"}));
}

TEST(Reindent, LinesAreSplitAtCarriageReturnsOnly) {
    // CR LF input comes back with CR LF between lines and no break added at the end.
    EXPECT_EQ(Reindent("if(x>0)\r\n{\r\ny=1;\r\n}", 2), "if(x>0)\r\n{\r\n  y=1;\r\n}");
    // Line feeds are dropped, a lone CR still ends a line.
    EXPECT_EQ(Reindent("{\ra;\n\r}\r\n", 2), "{\r\n  a;\r\n}\r\n");
    // A line feed alone ends no line and is dropped, so "a\nb" becomes "ab"; empty text stays
    // empty.
    EXPECT_EQ(Reindent("a\nb", 2), "ab");
    EXPECT_EQ(Reindent("", 2), "");
}

}  // namespace
}  // namespace qm
