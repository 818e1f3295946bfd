/*
 * Parses day-month-year text into a checked date and turns a date into a day count, both using the
 * Gregorian leap rule.
 */
#include "support/Dates.h"

#include <cctype>

namespace qm {

namespace {

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Days from 0001-01-01 to the date (proleptic Gregorian).
long DaysFromCivilStart(int y, int m, int d) {
    long n = 0;
    long yy = y - 1;
    // Counts the days in the years before y, 365 each plus the leap days, so y = 5 gives 4 * 365 +
    // 1 = 1461.
    n = yy * 365 + yy / 4 - yy / 100 + yy / 400;
    for (int i = 1; i < m; ++i) n += DaysInMonth(y, i);
    return n + d - 1;
}

}  // namespace

bool ParseDayMonthYear(const std::string& text, int currentYear, DayMonthYear& out) {
    int parts[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int k = 0;
    for (char c : text) {
        if (c == '/' || c == '.' || c == '-') {
            if (++k > 2) return false;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            // Allows at most four digits per part, which also keeps each value far from int
            // overflow.
            if (++digits[k] > 4) return false;
            parts[k] = parts[k] * 10 + (c - '0');
        } else if (c != ' ') {
            return false;
        }
    }
    if (k != 2 || digits[0] == 0 || digits[1] == 0 || digits[2] == 0) return false;
    int y = parts[2];
    if (digits[2] <= 2) {
        // Years of one or two digits fall in the hundred years from currentYear - 50: with
        // currentYear 2000, "75" gives 1975 and "05" gives 2005. Years of three or four digits are
        // taken as written.
        int low = currentYear - 50;
        y += low - low % 100;
        if (y < low) y += 100;
    }
    int m = parts[1];
    int d = parts[0];
    // The month is checked before DaysInMonth indexes its table with it.
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) return false;
    out = {d, m, y};
    return true;
}

double DateNumber(const DayMonthYear& d) {
    // The count is 0 on the day given by the second call and rises by one for each day after it.
    return static_cast<double>(DaysFromCivilStart(d.year, d.month, d.day) - DaysFromCivilStart(1899, 12, 30));
}

}  // namespace qm
