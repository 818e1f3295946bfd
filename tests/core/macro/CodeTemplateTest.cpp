#include <gtest/gtest.h>

#include <string>

#include "macro/CodeTemplate.h"

namespace qm {
namespace {

struct Case {
    std::string in;
    std::string out;
};

TEST(MemberText, AQuestionMarkFirstCountsAsEmpty) {
    const Case cases[] = {
        {"?", ""}, {"?x = 1;", ""}, {"", ""}, {"x?", "x?"}, {" ?", " ?"}, {"y=1;", "y=1;"},
    };
    for (const auto& c : cases) EXPECT_EQ(MemberText(c.in), c.out) << c.in;
}

TEST(LeadingIdentifier, LongestPrefixOfIdentifierCharacters) {
    const Case cases[] = {
        {"count = i + 1;", "count"},
        {"x>0", "x"},
        {"_tmp2(a)", "_tmp2"},
        {"9lives", "9lives"},  // a digit is an identifier character here too
        {" x", ""},            // no trimming: a blank first gives nothing
        {"(a)", ""},
        {"caf\xE9", "caf"},    // accented letters are not identifier characters
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LeadingIdentifier(c.in), c.out) << c.in;
}

TEST(LeadingIdentifier, StopsAt255Characters) {
    const std::string longName(300, 'a');
    EXPECT_EQ(LeadingIdentifier(longName), std::string(255, 'a'));
    EXPECT_EQ(LeadingIdentifier(std::string(255, 'b') + "+c"), std::string(255, 'b'));
}

TEST(TrailingIdentifier, LastCharacterAndTheIdentifierBeforeIt) {
    const Case cases[] = {
        {"count = i + 1;", "1;"},
        {"total", "total"},
        {"case 3", "3"},
        {"  case 3 \r\n", "3"},   // blanks and line breaks around are trimmed first
        {"x == 10", "10"},
        {"a+b)", "b)"},           // the last character counts, identifier or not
        {"f(x))", ")"},
        {"x;", "x;"},
        {";", ";"},
        {"(x;", "(x;"},           // the scan reached the first character: all of it
        {"-1", "-1"},
        {"case -1", "1"},
        {"", ""},
        {" \t\r\n", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TrailingIdentifier(c.in), c.out) << c.in;
}

TEST(TrailingIdentifier, LongTextsAreReadWhole) {
    const std::string text = std::string(300, ' ') + "x = " + std::string(400, 'y');
    EXPECT_EQ(TrailingIdentifier(text), std::string(400, 'y'));
}

TEST(DropHeaderParagraph, EverythingUpToTheFirstEmptyLineGoes) {
    const Case cases[] = {
        {"Header\r\n\r\nif(@B)\r\n@C", "if(@B)\r\n@C"},
        {"One\r\nTwo\r\n\r\nx\r\n\r\ny", "x\r\n\r\ny"},  // only the first empty line counts
        {"\r\n\r\nx", "x"},
        {"Header\r\n\r\n", ""},
        {"if(@B)\r\n@C\r\n", "if(@B)\r\n@C\r\n"},        // no empty line, no header
        {"a\n\nb", "a\n\nb"},                            // line feeds alone are not an empty line
        {"a\r\n\r b", "a\r\n\r b"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(DropHeaderParagraph(c.in), c.out) << c.in;
}

TEST(ApplyBackspaces, EachMarkerDeletesItselfAndTheCharacterBefore) {
    const Case cases[] = {
        {"abc\xB0\xB0" "d", "ad"},
        {"f(a, b,\xB0)", "f(a, b)"},
        {"\xB0" "abc", "abc"},                  // at the very start it goes alone
        {"a\xB0\xB0\xB0" "b", "b"},             // more markers than characters before them
        {"x\r\n\xB0" "y", "x\ry"},              // one byte each: the line feed goes alone
        {"a\xB0" "b\xB0" "c", "c"},
        {"no marker", "no marker"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ApplyBackspaces(c.in), c.out) << c.in;
}

// The rule as written: delete the first marker and the character before it, again and again.
std::string BackspacesOneByOne(std::string s) {
    for (std::size_t p; (p = s.find(kBackspaceMarker)) != std::string::npos;) {
        if (p == 0)
            s.erase(0, 1);
        else
            s.erase(p - 1, 2);
    }
    return s;
}

TEST(ApplyBackspaces, OnePassDoesWhatRepeatedDeletionsDo) {
    const char alphabet[] = {'a', 'b', kBackspaceMarker, kBackspaceMarker, '\r', '\n'};
    unsigned seed = 12345;
    for (int n = 0; n < 2000; ++n) {
        std::string s;
        for (int len = n % 17; len > 0; --len) {
            seed = seed * 1103515245u + 12345u;
            s += alphabet[(seed >> 16) % sizeof alphabet];
        }
        EXPECT_EQ(ApplyBackspaces(s), BackspacesOneByOne(s)) << s;
    }
}

TEST(ApplyBackspaces, LongTextsKeepEveryPosition) {
    std::string text(100000, 'a');
    text += std::string(99999, '\xB0');
    EXPECT_EQ(ApplyBackspaces(text), "a");
}

}  // namespace
}  // namespace qm
