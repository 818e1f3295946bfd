#include <gtest/gtest.h>

#include "support/Cp1252.h"

namespace qm {
namespace {

TEST(Cp1252, KnownCharactersBothWays) {
    struct Case { std::string cp1252, utf8; };
    const Case cases[] = {
        {"", ""},
        {"plain ASCII\r\n", "plain ASCII\r\n"},
        {"\xE9t\xE9", "\xC3\xA9t\xC3\xA9"},            // été
        {"\x80", "\xE2\x82\xAC"},                      // euro sign
        {"\x9F", "\xC5\xB8"},                          // Ÿ
        {"\x85", "\xE2\x80\xA6"},                      // ellipsis
        {"\x92", "\xE2\x80\x99"},                      // right quote
        {"\xA3", "\xC2\xA3"},                          // pound: the line-break escape
        {"\xA0\xFF", "\xC2\xA0\xC3\xBF"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8);
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
    }
}

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
    EXPECT_EQ(Cp1252ToUtf8("\x81\x8D\x8F\x90\x9D"),
              "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D");  // unassigned: C1 controls
}

TEST(Cp1252, UnmappableAndInvalidBecomeQuestionMarks) {
    struct Case { std::string utf8, cp1252; };
    const Case cases[] = {
        {"\xE2\x82\xAC\xE2\x82\xAD", "\x80?"},         // € then ₭ (no form)
        {"\xF0\x9F\x98\x80!", "?!"},                    // emoji: one "?"
        {"\xC2\x80", "?"},                              // U+0080 has no byte
        {"\xD0\x96", "?"},                              // Cyrillic
        {"a\xFF" "b", "a?b"},                           // byte never valid
        {"\x80" "a", "?a"},                             // lone continuation byte
        {"\xC3", "?"},                                  // truncated at the end
        {"\xC3" "a", "?a"},                             // truncated before ASCII
        {"\xE2\x82", "??"},                             // each byte of the broken sequence
        {"\xC0\xAF", "??"},                             // overlong "/"
        {"\xE0\x80\xAF", "???"},                        // overlong
        {"\xED\xA0\x80", "???"},                        // surrogate
        {"\xF4\x90\x80\x80", "????"},                   // beyond U+10FFFF
        {"\xEF\xBB\xBFx", "?x"},                        // byte order mark has no form
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252);
}

}  // namespace
}  // namespace qm
