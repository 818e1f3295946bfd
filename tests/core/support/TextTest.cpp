#include <gtest/gtest.h>

#include "support/Text.h"

namespace qm {
namespace {

TEST(LineBreakEscape, OnlyCrLfPairsAreEscapedAndComeBack) {
    struct Case { std::string plain, escaped; };
    const Case cases[] = {
        {"a\r\nb", "a\xA3" "b"},
        {"a\rb", "a\rb"},              // a lone CR stays
        {"a\nb", "a\nb"},              // a lone LF stays
        {"\r\n\r\n", "\xA3\xA3"},
        {"x\r", "x\r"},                // CR at the very end
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeLineBreaks(c.plain), c.escaped) << c.plain;
        EXPECT_EQ(UnescapeLineBreaks(c.escaped), c.plain) << c.plain;
    }
    EXPECT_EQ(UnescapeLineBreaks("\xA3" "z\xA3"), "\r\nz\r\n");
}

TEST(Flatten, CrBecomesReplacementAndLfDisappears) {
    EXPECT_EQ(Flatten("a\r\nb\rc\nd", " "), "a b cd");
    EXPECT_EQ(Flatten("a\r\nb", ""), "ab");
    EXPECT_EQ(Flatten("a\r\nb", ", "), "a, b");
}

TEST(Trim, DropsEveryCodeBelow33) {
    struct Case { std::string in, right, both; };
    const Case cases[] = {
        {"", "", ""},
        {"   \t\r\n", "", ""},
        {"  ab \t\r\n", "  ab", "ab"},
        {std::string("\0x\x01", 3), std::string("\0x", 2), "x"},
        {"a b", "a b", "a b"},
        {"\xA0z\xA0", "\xA0z\xA0", "\xA0z\xA0"},  // non-breaking space is not blank
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrimRight(c.in), c.right);
        EXPECT_EQ(Trim(c.in), c.both);
    }
    EXPECT_EQ(TrimRight(std::string(300, ' ') + "x" + std::string(300, ' ')),
              std::string(300, ' ') + "x");
}

TEST(ValidTitle, PrintableAsciiLineBreaksAndHighBytes) {
    EXPECT_FALSE(ValidTitle(""));
    EXPECT_TRUE(ValidTitle("A"));
    EXPECT_TRUE(ValidTitle(" ~"));
    EXPECT_TRUE(ValidTitle("two\r\nlines"));
    EXPECT_TRUE(ValidTitle("\x80\xE9\xFF"));
    EXPECT_FALSE(ValidTitle("tab\there"));
    EXPECT_FALSE(ValidTitle("del\x7F"));
    EXPECT_FALSE(ValidTitle(std::string("nul\0", 4)));
}

TEST(SmallTextHelpers, DigitOfBoolLowerAndUpperLetter) {
    EXPECT_EQ(DigitOfBool(true), "1");
    EXPECT_EQ(DigitOfBool(false), "0");
    EXPECT_EQ(ToLowerAscii("AbZ_\xC9"), "abz_\xC9");  // only ASCII letters change
    struct Case { char in, out; };
    const Case cases[] = {
        {'a', 'A'}, {'z', 'Z'}, {'A', 'A'}, {'Z', 'Z'}, {'5', '5'},
        {'\xE9', '\xC9'},  // é -> É
        {'[', ';'},        // any code above "Z" loses 32
    };
    for (const auto& c : cases) EXPECT_EQ(UpperLetter(c.in), c.out) << int(c.in);
}

TEST(WidestLine, TabsCountEightAndTheTextEndCapsTheWidth) {
    struct Case { std::string text; int width; };
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"a\r\nabcd\r\nab", 4},
        {"\tx\r\nabcdef", 9},          // 1 + 1*7 + ... leading tab counts 8
        {"\t\tx\r\n", 5},              // capped: "x" + CR LF + appended CR LF
        {"\t\tx", 3},                  // capped at "x" + the appended CR LF
        {"a\tb\r\nc", 3},              // inner tab is one character
        {"abcdefgh\r\n\t\tx", 8},      // the capped line does not win
        {"\r\n\r\n", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(WidestLine(c.text), c.width) << c.text;
}

TEST(ReplaceAll, OnePassThatDoesNotSearchWhatItPutsIn) {
    struct Case { std::string text, from, to, out; };
    const Case cases[] = {
        {"@B x @B", "@B", "y", "y x y"},
        {"@B", "@B", "@B@B", "@B@B"},        // the replacement holds the searched text
        {"@B@C", "@B", "@C", "@C@C"},
        {"aaa", "aa", "b", "ba"},            // no overlap
        {"abc", "", "x", "abc"},             // nothing to search for
        {"abc", "b", "", "ac"},
        {"", "a", "b", ""},
    };
    for (auto c : cases) {
        ReplaceAll(c.text, c.from, c.to);
        EXPECT_EQ(c.text, c.out) << c.from << " -> " << c.to;
    }
}

}  // namespace
}  // namespace qm
