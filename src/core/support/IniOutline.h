#pragma once
// The structure of INI-like text as its lexer sees it: sections, and the
// key-and-value lines inside them, each with the line it stands on.
#include <string>
#include <vector>

namespace qm {

struct IniOutlineItem {
    std::string name;  // a section's name, or key + " = " + value
    int line = 0;      // 0-based
    bool section = false;
    std::vector<IniOutlineItem> keys;  // a section's key lines
};

// Key lines before the first section stand at the top, beside the sections.
std::vector<IniOutlineItem> IniOutline(const std::string& text);

// The item standing on line, or the nearest one above it (a section, or a key
// of it); none above the first item.
const IniOutlineItem* IniOutlineItemAt(const std::vector<IniOutlineItem>& outline, int line);

}  // namespace qm
