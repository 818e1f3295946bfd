/*
 * Builds an outline of INI-like text line by line, with the line styler deciding key lines so that
 * the outline matches the highlighting. Sections collect the key lines after them, and
 * IniOutlineItemAt searches that outline by line number.
 */
#include "support/IniOutline.h"

#include "support/IniStyles.h"

namespace qm {

namespace {

std::string WithoutBreaks(std::string s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n')) s.pop_back();
    return s;
}

// A key line in the lexer's terms: its runs hold the "=" symbol.
bool IsKeyLine(const std::string& line) {
    for (const StyleRun& r : StyleIniLine(line))
        if (r.style == IniSymbol) return true;
    return false;
}

}  // namespace

std::vector<IniOutlineItem> IniOutline(const std::string& text) {
    std::vector<IniOutlineItem> out;
    IniOutlineItem* section = nullptr;
    int line = 0;
    for (std::size_t start = 0; start < text.size(); ++line) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string bytes = text.substr(start, end - start);
        start = end;
        if (IsIniSectionLine(bytes)) {
            // The name lies between "[" and the first "]": "[Main] x" gives "Main".
            out.push_back({bytes.substr(1, bytes.find(']') - 1), line, true, {}});
            section = &out.back();
        } else if (IsKeyLine(bytes)) {
            const std::string plain = WithoutBreaks(bytes);
            const std::size_t eq = plain.find('=');
            // The split is at the first "=": "a=b=c" gives "a = b=c".
            IniOutlineItem key{plain.substr(0, eq) + " = " + plain.substr(eq + 1), line, false, {}};
            (section ? section->keys : out).push_back(std::move(key));
        }
    }
    return out;
}

const IniOutlineItem* IniOutlineItemAt(const std::vector<IniOutlineItem>& outline, int line) {
    const IniOutlineItem* found = nullptr;
    for (const IniOutlineItem& item : outline) {
        // The early breaks rely on items and their keys being in rising line order, as IniOutline
        // produces them.
        if (item.line > line) break;
        found = &item;
        for (const IniOutlineItem& key : item.keys) {
            if (key.line > line) break;
            found = &key;
        }
    }
    return found;
}

}  // namespace qm
