#pragma once
// Styling rules of INI-like text (chart text, exported charts): one line at a time.
#include <string>
#include <vector>

namespace qm {

enum IniStyle : int {
    IniDefault = 0,
    IniComment = 1,    // a line beginning with ";"
    IniSection = 2,    // "[" ... "]" at a line start
    IniParameter = 3,  // the text before "=" at a line start
    IniSymbol = 4,     // "="
    IniNumber = 5,     // an integer or decimal number ending the line
    IniValue = 6,      // the rest of the line
};

struct StyleRun {
    int length;  // bytes
    int style;
    bool operator==(const StyleRun& o) const { return length == o.length && style == o.style; }
};

// Runs covering the whole line (line breaks included, styled as the line's last run).
std::vector<StyleRun> StyleIniLine(const std::string& line);

bool IsIniSectionLine(const std::string& line);

}  // namespace qm
