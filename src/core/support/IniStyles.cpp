/*
 * Splits one line of INI-like text into styled runs whose lengths add up to the whole line,
 * trailing line breaks included. Comments, sections and lines without "=" take one or two runs;
 * key lines are split into parameter, "=", plain value and an ending number.
 */
#include "support/IniStyles.h"

#include <cctype>

namespace qm {

namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Length of the number that ends text (before any line break), 0 when none:
// digits with at most one ".", an optional sign, and no letter glued before it.
std::size_t TrailingNumber(const std::string& text) {
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == '\r' || text[end - 1] == '\n')) --end;
    std::size_t i = end;
    bool dot = false;
    bool digit = false;
    while (i > 0) {
        char c = text[i - 1];
        if (IsDigit(c)) {
            digit = true;
        } else if (c == '.' && !dot) {
            dot = true;
        } else {
            break;
        }
        --i;
    }
    // A number may neither start nor end with ".": "12.5" counts, while ".5" and "5." do not.
    if (!digit || text[i] == '.' || text[end - 1] == '.') return 0;
    if (i > 0 && (text[i - 1] == '-' || text[i - 1] == '+')) --i;
    if (i > 0) {
        char before = text[i - 1];
        // A letter, "_" or byte of 0x80 or above just before it makes it part of a word, so "v1.2"
        // has no number.
        if (std::isalpha(static_cast<unsigned char>(before)) || before == '_' ||
            static_cast<unsigned char>(before) >= 0x80)
            return 0;
    }
    return end - i;
}

}  // namespace

bool IsIniSectionLine(const std::string& line) {
    return !line.empty() && line[0] == '[' && line.find(']') != std::string::npos;
}

std::vector<StyleRun> StyleIniLine(const std::string& line) {
    const int n = static_cast<int>(line.size());
    if (n == 0) return {};
    if (line[0] == ';') return {{n, IniComment}};
    if (IsIniSectionLine(line)) {
        int close = static_cast<int>(line.find(']')) + 1;
        std::vector<StyleRun> runs{{close, IniSection}};
        if (close < n) runs.push_back({n - close, IniDefault});
        return runs;
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos || line[0] == '\r' || line[0] == '\n') return {{n, IniDefault}};
    std::vector<StyleRun> runs;
    // A line starting with "=" has no parameter run.
    if (eq > 0) runs.push_back({static_cast<int>(eq), IniParameter});
    runs.push_back({1, IniSymbol});
    const std::string value = line.substr(eq + 1);
    const int number = static_cast<int>(TrailingNumber(value));
    int breaks = 0;
    // The breaks are counted from the end of the value so they can join the last run and the runs
    // cover the whole line.
    while (breaks < static_cast<int>(value.size()) &&
           (value[value.size() - 1 - static_cast<std::size_t>(breaks)] == '\r' ||
            value[value.size() - 1 - static_cast<std::size_t>(breaks)] == '\n'))
        ++breaks;
    const int plain = static_cast<int>(value.size()) - number - breaks;
    if (plain > 0) runs.push_back({plain, IniValue});
    if (number > 0) runs.push_back({number, IniNumber});
    if (breaks > 0) {
        // "a=1\r\n" gives parameter 1, symbol 1 and number 3 (the digit with its two breaks);
        // "a=\r\n" gives a value run made of the two breaks.
        if (runs.back().style == IniSymbol) runs.push_back({breaks, IniValue});
        else runs.back().length += breaks;
    }
    return runs;
}

}  // namespace qm
