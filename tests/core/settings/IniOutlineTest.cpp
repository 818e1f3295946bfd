// The structure tree of INI-like text: sections with their key lines, as the
// lexer styles them, and the item the caret stands on.
#include <gtest/gtest.h>

#include "support/IniOutline.h"

namespace qm {
namespace {

// Names of the items, keys indented under their section, with their lines.
std::vector<std::string> Flat(const std::vector<IniOutlineItem>& outline) {
    std::vector<std::string> out;
    for (const auto& item : outline) {
        out.push_back(std::to_string(item.line) + (item.section ? " [" : " ") + item.name);
        for (const auto& key : item.keys) out.push_back(std::to_string(key.line) + "   " + key.name);
    }
    return out;
}

const std::string kText =
    "Loose=1\r\n"         // 0: a key before any section stands at the top
    "; Note=not a key\r\n"  // 1: a comment
    "[General]\r\n"       // 2
    "Zoom=2\r\n"          // 3
    "\r\n"                // 4
    "Title=A=B\r\n"       // 5: the first "=" splits
    "plain line\r\n"      // 6: no "=", no key
    "[Module0] tail\r\n"  // 7
    "=5\r\n"              // 8: an empty key
    "Left=100";           // 9: the last line has no break

TEST(IniOutline, SectionsAndTheirKeys) {
    EXPECT_EQ(Flat(IniOutline(kText)), (std::vector<std::string>{
                                           "0 Loose = 1",
                                           "2 [General",
                                           "3   Zoom = 2",
                                           "5   Title = A=B",
                                           "7 [Module0",
                                           "8    = 5",
                                           "9   Left = 100",
                                       }));
    EXPECT_TRUE(IniOutline("").empty());
    EXPECT_TRUE(IniOutline("no keys\r\n; at all=\r\n").empty());
}

TEST(IniOutline, ItemUnderTheCaret) {
    const auto outline = IniOutline("\r\n[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n");
    struct Case {
        int line;
        std::string name;  // "" = none
    } cases[] = {{0, ""}, {1, "A"}, {2, "x = 1"}, {3, "x = 1"}, {4, "B"}, {5, "y = 2"}, {40, "y = 2"}};
    for (const Case& c : cases) {
        const IniOutlineItem* item = IniOutlineItemAt(outline, c.line);
        EXPECT_EQ(item ? item->name : "", c.name) << c.line;
    }
}

}  // namespace
}  // namespace qm
