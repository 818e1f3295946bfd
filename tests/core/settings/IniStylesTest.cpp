/*
 * Checks how StyleIniLine splits one line into runs, each with a length and a style. Comment lines
 * and closed sections get their own style. A key line is split at "=" into parameter, symbol and
 * value or number. Any other line stays default.
 */
#include <gtest/gtest.h>

#include "support/IniStyles.h"

using namespace qm;

TEST(IniStyles, Lines) {
    using R = std::vector<StyleRun>;
    struct Case {
        const char* line;
        // The run lengths add up to the whole line, line break included: "Title=Pump\r\n" is 5 + 1
        // + 6.
        R runs;
    } cases[] = {
        {"; a comment\r\n", {{13, IniComment}}},
        {"[Module 3]\r\n", {{10, IniSection}, {2, IniDefault}}},
        {"Title=Pump\r\n", {{5, IniParameter}, {1, IniSymbol}, {6, IniValue}}},
        {"Width=384\r\n", {{5, IniParameter}, {1, IniSymbol}, {5, IniNumber}}},
        {"Zoom=-1.5", {{4, IniParameter}, {1, IniSymbol}, {4, IniNumber}}},
        {"Points=10 20 30", {{6, IniParameter}, {1, IniSymbol}, {6, IniValue}, {2, IniNumber}}},
        {"Name=A12", {{4, IniParameter}, {1, IniSymbol}, {3, IniValue}}},
        {"Ver=1.", {{3, IniParameter}, {1, IniSymbol}, {2, IniValue}}},
        {"Empty=\r\n", {{5, IniParameter}, {1, IniSymbol}, {2, IniValue}}},
        {"=x", {{1, IniSymbol}, {1, IniValue}}},
        {"plain text", {{10, IniDefault}}},
        {"[unclosed", {{9, IniDefault}}},
        {"", {}},
    };
    // A value is styled as a number only where it reads as one: "A12" and "1." stay values, and in
    // "10 20 30" only the last "30" is a number.
    for (const auto& c : cases) EXPECT_EQ(StyleIniLine(c.line), c.runs) << c.line;
}

// A section line must begin with "[" in its first column and must close with "]".
TEST(IniStyles, SectionLines) {
    EXPECT_TRUE(IsIniSectionLine("[General]"));
    EXPECT_FALSE(IsIniSectionLine(" [General]"));
    EXPECT_FALSE(IsIniSectionLine("[General"));
}
