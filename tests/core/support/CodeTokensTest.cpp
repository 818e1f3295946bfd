// The code highlighter's rules: which token each piece of C text becomes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/CodeTokens.h"

namespace qm {
namespace {

// "text:type:style" for each token, space separated.
std::string Describe(const std::string& text) {
    std::string out;
    for (const CodeToken& t : CodeTokens(text)) {
        if (!out.empty()) out += ' ';
        out += text.substr(t.start, t.length) + ":" + std::to_string(t.type) + ":" + std::to_string(t.style);
    }
    return out;
}

TEST(CodeTokens, EachRuleInItsOrder) {
    struct Case {
        const char* text;
        const char* tokens;
    };
    const Case cases[] = {
        {"\"a\\\"b\" x", "\"a\\\"b\":4:4 x:2:5"},          // an escaped quote stays inside
        {"\"open\r\nnext", "\"open:4:4 next:2:5"},            // a string ends with its line
        {"~Name _x1 Foo2", "~Name:2:5 _x1:2:5 Foo2:2:5"},
        {"while While", "while:2:6 While:2:5"},               // keywords as C writes them
        {"0x1F 0XaB 0b101 0b2", "0x1F:7:3 0XaB:7:3 0b101:7:3 0:5:3 b2:2:5"},
        {"1.5 12e3 1.5E-3 1e5", "1.5:6:3 12e3:6:3 1.5E-3:6:3 1:5:3 e5:2:5"},
        {"12. 42", "12:5:3 .:3:2 42:5:3"},
        {"#define A \\\r\n  B\r\nC", "#define A \\\r\n  B:9:8 C:2:5"},
        {"#Define A \\\r\nB", "#Define A \\:9:8 B:2:5"},  // only "#define" continues
        {"#include <x.h>\r\ny", "#include <x.h>:9:8 y:2:5"},
        {"a /* one\r\ntwo */ b", "a:2:5 /* one\r\ntwo */:1:7 b:2:5"},
        {"a /* open", "a:2:5 /* open:1:7"},
        {"x // rest\r\ny", "x:2:5 // rest:1:7 y:2:5"},
        {"a<<=b->c::d", "a:2:5 <<=:3:2 b:2:5 ->:3:2 c:2:5 :::3:2 d:2:5"},
        {"x=/*c*/y", "x:2:5 =:3:2 /*c*/:1:7 y:2:5"},          // a comment after an operator
        {"f(a[1],b);{}", "f:2:5 (:3:2 a:2:5 [:3:2 1:5:3 ]:3:2 ,:3:2 b:2:5 ):3:2 ;:3:2 {:3:2 }:3:2"},
        {"'a' '\\n' 'x", "'a':8:4 '\\n':8:4 'x:8:4"},
        {"@ $ a", "a:2:5"},                                    // no rule: default text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Describe(c.text), c.tokens);
    }
}

TEST(CodeTokens, KeywordListIsSortedAndComplete) {
    const auto& words = CodeKeywords();
    EXPECT_EQ(words.size(), 88u);
    EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));
    for (const char* w : {"__asm", "wchar_t", "typename", "uuid", "_stdcall", "sizeof"}) EXPECT_TRUE(IsCodeKeyword(w)) << w;
    for (const char* w : {"main", "printf", "If", "__int32", ""}) EXPECT_FALSE(IsCodeKeyword(w)) << w;
}

TEST(CodeFolds, BracesAndConditionalsOpenRanges) {
    const std::string text =
        "int f(void)\r\n"   // 0
        "{\r\n"             // 1 opens
        "#if DEBUG\r\n"     // 2 opens
        "  x = \"{\";\r\n"  // 3 a brace in a string does not count
        "#endif\r\n"        // 4
        "  if (a) { b; } else {\r\n"  // 5 closes one, opens one
        "  }\r\n"           // 6
        "}\r\n"             // 7
        "// }";             // 8 a comment does not close
    const auto folds = CodeFolds(text);
    ASSERT_EQ(folds.size(), 9u);
    const int levels[] = {0, 0, 1, 2, 2, 1, 2, 1, 0};
    const bool headers[] = {false, true, true, false, false, true, false, false, false};
    for (int l = 0; l < 9; ++l) {
        SCOPED_TRACE(l);
        EXPECT_EQ(folds[l].level, levels[l]);
        EXPECT_EQ(folds[l].header, headers[l]);
    }
}

TEST(CodeFolds, StrayClosingBracesNeverGoBelowZero) {
    const auto folds = CodeFolds("}\r\n}\r\n{\r\n");
    ASSERT_EQ(folds.size(), 4u);
    EXPECT_EQ(folds[1].level, 0);
    EXPECT_EQ(folds[2].level, 0);
    EXPECT_TRUE(folds[2].header);
    EXPECT_EQ(folds[3].level, 1);
}

}  // namespace
}  // namespace qm
