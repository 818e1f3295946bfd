#include <gtest/gtest.h>

#include "support/Identifier.h"

namespace qm {
namespace {

TEST(IdentifierOfExpression, OperatorsBecomeWordsAndWordsAreCapitalised) {
    struct Case { std::string expression, identifier; };
    const Case cases[] = {
        {"", ""},
        {"count < max", "CountLowerMax"},
        {"a+b", "APlusB"},
        {"x >= 10", "XGreatEg10"},
        {"ready ?", "siReady"},
        {"a&b", "AAndB"}, {"a&/b", "ANandB"},
        {"a|b", "AOrB"}, {"a|/b", "ANorB"},
        {"a^b", "AXOrB"}, {"a^/b", "ANoXOrB"},
        {"a*b-c", "AMultBMinusC"},
        {"a/b", "ADivB"}, {"a//b", "AModB"},
        {"a<=b", "ALowEqB"}, {"a<>b", "ANonEqalB"},
        {"a=b", "AEqalB"}, {"a>b", "AGreaterB"},
        {"10 items", "Items"},               // no leading digit
        {"x2y z", "X2yZ"},                   // digits leave the flag as it is
        {"fooBar baz", "FooBarBaz"},
        {"GET_value", "GET_value"},          // upper case and "_" clear the flag
        {"\tdone\r\nnow", "DoneNow"},        // line breaks become blanks
        {"(a) [b]; c.d", "ABCd"},            // other characters vanish, flag unchanged
        {"\xE9t\xE9 \xE0 c\xF4t\xE9", "eTeaCote"},  // été à côté: accents leave the flag
        {"\xF9\xFB\xE8\xEA", "uuee"},
        {"x  ", "X"},                        // trailing blanks
        {"? 1", "si1"},
        {"\xE7" "a", "A"},                   // ç is not in the table
    };
    for (const auto& c : cases)
        EXPECT_EQ(IdentifierOfExpression(c.expression), c.identifier) << c.expression;
}

}  // namespace
}  // namespace qm
