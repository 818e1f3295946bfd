/*
 * These are text helpers for drawing modules. FitTitleLine measures one line on the canvas and
 * shortens it when needed, SplitTitle cuts a title into at most two lines, and TextLines breaks
 * free text at any form of line end.
 */
#include "canvas/TitleText.h"

#include "canvas/Canvas.h"

namespace qm {

std::string FitTitleLine(Canvas& c, const std::string& line, int moduleWidth, TextSize* size) {
    TextSize sz = c.textSize(line);
    std::string drawn = line;
    if (moduleWidth < sz.cx + 4) {
        // The cut is taken even when the line is 16 characters or fewer, so a too-wide "abc"
        // becomes "abc..".
        drawn = line.substr(0, 16) + "..";
        sz = c.textSize(drawn);
    }
    if (size) *size = sz;
    return drawn;
}

TitleLines SplitTitle(const std::string& title) {
    TitleLines t;
    std::size_t cr = title.find('\r');
    if (cr == std::string::npos) {
        t.first = title;
        return t;
    }
    t.two = true;
    t.first = title.substr(0, cr);
    // "Read\r\nData\r\nX" gives "Read" and "Data"; a title ending in "A\r" keeps two true with an
    // empty second line.
    std::size_t start = cr + 2;  // the line feed is skipped
    if (start < title.size()) {
        std::size_t end = title.find('\r', start);
        t.second = title.substr(start, end == std::string::npos ? std::string::npos : end - start);
    }
    return t;
}

std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string cur;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        if (ch == '\r' || ch == '\n') {
            lines.push_back(cur);
            cur.clear();
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            cur += ch;
        }
    }
    // A trailing line end adds no empty line, but an empty line between breaks stays: "a\r\n\r\nb"
    // gives "a", "", "b".
    if (!cur.empty()) lines.push_back(cur);
    return lines;
}

}  // namespace qm
