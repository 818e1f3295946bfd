#include <gtest/gtest.h>

#include "support/Words.h"

namespace qm {
namespace {

struct WordCase {
    int n;
    std::string text;
    unsigned flags;
    std::string word;
};

TEST(Word, SeparatorsFollowTheFlagBits) {
    const WordCase cases[] = {
        {2, "x = foo(1)", 0, "="},
        {3, "x = foo(1)", 0, "foo(1)"},
        {3, "x = foo(1)", 64, "foo"},
        {4, "x = foo(1)", 64, "1"},
        {1, "a,b", 2, "a,b"},
        {1, "a,b", 0, "a"},
        {2, "a:b;c", 0, "b"},
        {0, "  first second", 0, "first"},   // 0 counts as 1
        {-3, "first", 0, "first"},
        {3, "a b", 0, ""},                  // too few words
        {2, "a.b", 0, ""},
        {2, "a.b", 4, "b"},
        {2, "x+=y-1", 8, "y"},
        {3, "x+=y-1", 8, "1"},
        {2, "a|b", 8, "b"},
        {2, "a\"b", 8, "b"},
        {2, "a,b", 2 | 8, "b"},              // operators bring "," back
        {2, "a\r\nb", 0, ""},                // CR LF are not separators by default
        {2, "a\r\nb", 16, "b"},
        {2, "p/q[r]", 128, "q"},
        {3, "p/q[r]", 128, "r"},
        {2, "\tone\ttwo\t", 0, "two"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Word(c.n, c.text, c.flags), c.word)
            << "n=" << c.n << " text=" << c.text << " flags=" << c.flags;
}

TEST(Word, LineModeKeepsBlanksAndLosesAnUnterminatedLastLine) {
    const WordCase cases[] = {
        {1, "int a, b;\r\nx = 1\r\n", 32, "int a, b;"},
        {2, "int a, b;\r\nx = 1\r\n", 32, "x = 1"},
        {2, "one\r\n\r\ntwo\r\nthree", 32, "two"},  // empty lines are no words
        {3, "one\r\ntwo\r\nthree", 32, ""},         // runs into the appended space
        {1, "f(a)\r\n", 32 | 64, "f"},               // bit 6 adds to line mode
        {2, "a/b\r\n", 32 | 128, "b"},
        {2, "a.b\r\n", 32 | 4, ""},                 // "." dropped by line mode
    };
    for (const auto& c : cases)
        EXPECT_EQ(Word(c.n, c.text, c.flags), c.word) << c.text << " flags=" << c.flags;
}

TEST(Word, ToEndKeepsTheRestWithTheAppendedSpace) {
    EXPECT_EQ(Word(2, "if x > 0", 1), "x > 0 ");
    EXPECT_EQ(Word(1, "  a b", 1), "a b ");
    EXPECT_EQ(Word(3, "a b", 1), "");
    EXPECT_EQ(Word(2, "a\r\nb c\r\n", 32 | 1), "b c\r\n ");
}

TEST(WholeWordPos, RejectsOccurrencesGluedToIdentifiers) {
    struct Case { std::string word, text; bool ignoreCase; int pos; };
    const Case cases[] = {
        {"if", "elif if", false, 6},
        {"if", "if(", false, 1},
        {"if", "xif", false, 0},
        {"if", "2if", false, 2},        // a digit before does not glue
        {"if", "if2", false, 0},        // a digit after does
        {"if", "_if if_ if", false, 9},
        {"if", "", false, 0},
        {"", "if", false, 0},
        {"IF", "x If y", true, 3},
        {"IF", "x If y", false, 0},
        {"else", "{ if else", false, 6},
        {"a", "aaa a", false, 5},       // rejected occurrences overlap
        {"if", "\xE9if", false, 2},     // accented letters are not letters
    };
    for (const auto& c : cases)
        EXPECT_EQ(WholeWordPos(c.word, c.text, c.ignoreCase), c.pos)
            << c.word << " in " << c.text;
}

TEST(CountOccurrences, SkipsOneCharacterAfterEachOccurrence) {
    struct Case { std::string word, text; int count; };
    const Case cases[] = {
        {"ab", "ababab", 2},
        {"ab", "ab ab ab", 3},
        {"if(", "if(a) if(b) x", 2},
        {"case", "case 1: case 2:", 2},
        {"  case ", "case 1: case 2:", 2},  // the word is trimmed
        {"   ", "   ", 0},
        {"", "abc", 0},
        {"x", "", 0},
        {"aa", "aaaa", 1},                 // resumes at the 4th character: "a"
        {"aa", "aaaaa", 2},
        {"ab", "abab", 1},                 // the second "a" is skipped
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountOccurrences(c.word, c.text), c.count) << c.word << " in " << c.text;
}

}  // namespace
}  // namespace qm
