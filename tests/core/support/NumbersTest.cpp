/*
 * Checks the numeric helpers against case tables. ParseNumber reads hexadecimal ("$", "0x" or an
 * "h" suffix), decimal (plain or "#") and binary ("%") into a 32-bit value, giving 0 for any text
 * it refuses, for overflow and for texts over 255 characters. BinaryValue, InRange, Swap and Shift
 * are checked on 16-bit and signed edge values.
 */
#include <gtest/gtest.h>

#include <climits>

#include "support/Numbers.h"

namespace qm {
namespace {

TEST(ParseNumber, NotationsAndInvalidTexts) {
    struct Case { std::string text; std::int32_t value; };
    // "%102" fails on the digit 2, and "0x1Fh" fails because a prefix and an "h" suffix together
    // are refused.
    const Case cases[] = {
        {"$1F", 31}, {"0x1F", 31}, {"1Fh", 31}, {"1FH", 31}, {"$1f", 31},
        {"#12", 12}, {"##12", 12}, {"%101", 5}, {"42", 42}, {"007", 7},
        {"  $FF \r\n", 255},                // surrounding blanks
        {"$$$10", 16}, {"#$10", 16},        // repeated "$" after the first character
        {"12a", 0}, {"-5", 0}, {"+5", 0}, {"h", 0}, {"", 0}, {"$", 0}, {"0x", 0},
        {"#", 0}, {"%", 0}, {"%102", 0}, {"$G1", 0}, {"0xh", 0}, {"1 2", 0},
        {"0x1Fh", 0}, {"12.5", 0}, {"   ", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseNumber(c.text), c.value) << c.text;
}

TEST(ParseNumber, ValuesBeyond32BitsGiveZero) {
    struct Case { std::string text; std::int32_t value; };
    // Decimal past INT32_MAX gives 0, while hexadecimal and binary read the 32 bits as a pattern:
    // $80000000 gives INT32_MIN, 32 binary ones give -1, and 1 followed by 32 zeros (2^32) gives
    // 0.
    const Case cases[] = {
        {"2147483647", INT32_MAX},
        {"2147483648", 0},                  // decimal stays positive
        {"99999999999999999999", 0},
        {"$7FFFFFFF", INT32_MAX},
        {"$FFFFFFFF", -1},                  // hexadecimal fills all 32 bits
        {"$80000000", INT32_MIN},
        {"$100000000", 0},
        {"0x00000000000000001", 1},         // leading zeros do not overflow
        {"%" + std::string(32, '1'), -1},
        {"%1" + std::string(32, '0'), 0},
        {"%1" + std::string(16, '0'), 65536},  // binary is not cut to 16 bits
    };
    for (const auto& c : cases) EXPECT_EQ(ParseNumber(c.text), c.value) << c.text;
}

TEST(ParseNumber, TextsOver255CharactersGiveZero) {
    // 255 characters are still read; 256 give 0, even though the value would be 7.
    EXPECT_EQ(ParseNumber(std::string(254, '0') + "7"), 7);
    EXPECT_EQ(ParseNumber(std::string(255, '0') + "7"), 0);
}

TEST(BinaryValue, BlanksSkippedOtherCharactersRefused) {
    struct Case { std::string text; std::uint16_t value; };
    // Results are taken modulo 65536: "1" and 16 zeros is 65536, giving 0, and "1", 40 zeros, "11"
    // gives 3 because the high weights drop out.
    const Case cases[] = {
        {"1 0 1", 5}, {"102", 0}, {"", 0}, {"   ", 0}, {"1", 1}, {"10", 2},
        {"1111111111111111", 0xFFFF},
        {"1" + std::string(16, '0'), 0},            // modulo 65536
        {"11" + std::string(16, '0'), 0},
        {"1" + std::string(40, '0') + "11", 3},     // weights beyond 32 bits
        {"1\t0", 0},                                // only the space is skipped
        {"x1", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(BinaryValue(c.text), c.value) << c.text;
}

TEST(InRange, SignedBoundsAndOrder) {
    struct Case { std::int32_t v, a, b; bool keepOrder, in; };
    // With keepOrder false the bounds are swapped first: {-1, 2, -3} tests -1 in -3..2, which
    // holds.
    const Case cases[] = {
        {5, 1, 10, true, true}, {1, 1, 10, true, true}, {10, 1, 10, true, true},
        {0, 1, 10, true, false}, {11, 1, 10, true, false},
        {5, 10, 1, true, false},            // reversed bounds kept: empty range
        {5, 10, 1, false, true},            // reversed bounds swapped
        {-5, -10, -1, true, true}, {-5, 0, 65535, true, false},
        {-1, 2, -3, false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InRange(c.v, c.a, c.b, c.keepOrder), c.in)
            << c.v << " in " << c.a << ".." << c.b << " keep=" << c.keepOrder;
}

TEST(SwapAndShift, SixteenBitArithmetic) {
    std::uint16_t a = 1, b = 65535;
    Swap(a, b);
    EXPECT_EQ(a, 65535);
    EXPECT_EQ(b, 1);
    std::int16_t c = -3, d = 7;
    Swap(c, d);
    EXPECT_EQ(c, 7);
    EXPECT_EQ(d, -3);

    struct Case { std::uint16_t v; int count; std::uint16_t result; };
    // A positive count shifts right (160 by 2 gives 40), a negative count shifts left (160 by -1
    // gives 320). 0x8001 shifted left once is 0x10002, cut to 2. Counts of 16 or more either way
    // give 0. 45535 (0xB1DF) by 4 gives 0x0B1D, 2845.
    const Case cases[] = {
        {160, 2, 40}, {160, -1, 320}, {160, 0, 160}, {161, 1, 80},
        {0x8001, -1, 2},                    // kept to 16 bits
        {0xFFFF, 15, 1}, {0xFFFF, 16, 0}, {0xFFFF, 40, 0},
        {1, -15, 0x8000}, {1, -16, 0}, {1, INT_MIN, 0},
        {45535, 4, 2845},                   // unsigned: no sign bit drags in
    };
    for (const auto& s : cases)
        EXPECT_EQ(Shift(s.v, s.count), s.result) << s.v << " by " << s.count;
}

}  // namespace
}  // namespace qm
