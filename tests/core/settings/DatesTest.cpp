/*
 * Checks that day/month/year texts parse into calendar dates and that DateNumber counts whole
 * days. Parsing accepts "/" or "." between fields and years of two or four digits, and rejects
 * impossible days, months and field counts.
 */
#include <gtest/gtest.h>

#include "support/Dates.h"

using namespace qm;

TEST(Dates, DayMonthYearTexts) {
    struct Case {
        const char* text;
        bool ok;
        int d, m, y;
    } cases[] = {
        {"08/02/09", true, 8, 2, 2009},  {"08.02.09", true, 8, 2, 2009}, {"8/2/2009", true, 8, 2, 2009},
        {"01/01/80", true, 1, 1, 1980},  {"01/01/75", true, 1, 1, 2075}, {"29/02/2024", true, 29, 2, 2024},
        {"29/02/2023", false, 0, 0, 0},  {"31/04/09", false, 0, 0, 0},   {"08/02", false, 0, 0, 0},
        {"", false, 0, 0, 0},            {"a/b/c", false, 0, 0, 0},      {"1/2/3/4", false, 0, 0, 0},
        {"00/01/09", false, 0, 0, 0},    {"12/13/09", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        DayMonthYear r;
        // 2026 is the year that two-digit years are judged against. With it, "80" gives 1980 but
        // "75" gives 2075.
        ASSERT_EQ(ParseDayMonthYear(c.text, 2026, r), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(r.day, c.d) << c.text;
            EXPECT_EQ(r.month, c.m) << c.text;
            EXPECT_EQ(r.year, c.y) << c.text;
        }
    }
}

TEST(Dates, DateNumbersCountFromTheLastDaysOf1899) {
    // Day 0 is 30/12/1899, so 1/1/1900, two days later, is 2.0, and whole dates never have a
    // fraction.
    EXPECT_DOUBLE_EQ(DateNumber({30, 12, 1899}), 0.0);
    EXPECT_DOUBLE_EQ(DateNumber({1, 1, 1900}), 2.0);
    EXPECT_DOUBLE_EQ(DateNumber({8, 2, 2009}), 39852.0);
    EXPECT_DOUBLE_EQ(DateNumber({1, 3, 2000}), 36586.0);
}
