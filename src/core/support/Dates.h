#pragma once
// Date texts and the program's date-time numbers (days since 1899-12-30).
#include <string>

namespace qm {

struct DayMonthYear {
    int day = 0;
    int month = 0;
    int year = 0;
};

// Reads "08/02/09" or "8.2.2009" as day/month/year. A two-digit year falls in
// the hundred years around currentYear (the 50 years before and 49 after).
// False for anything that is not a valid calendar date.
bool ParseDayMonthYear(const std::string& text, int currentYear, DayMonthYear& out);

// Days since 1899-12-30 for a calendar date (at midnight).
double DateNumber(const DayMonthYear& d);

}  // namespace qm
