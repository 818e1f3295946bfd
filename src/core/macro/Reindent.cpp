/*
 * Re-indents code lines by carrying one indent through them in order. A "{" line records its own
 * indent and indents the lines after it one step, and a "}" line goes back to the indent of the
 * brace it closes. An "if", "else" or "do" with no brace on the next line indents only that next
 * line. Reindent splits a text into lines and joins them again around ReindentLines.
 */
#include "macro/Reindent.h"

#include <algorithm>

#include "support/Text.h"
#include "support/Words.h"

namespace qm {

namespace {

constexpr int kMaxIndent = 80;

// A single word (no space) that starts with "_" or ends with ":"; an empty line never counts.
bool IsMarginLine(const std::string& trimmed) {
    return !trimmed.empty() && trimmed.find(' ') == std::string::npos &&
           (trimmed.front() == '_' || trimmed.back() == ':');
}

}  // namespace

std::vector<std::string> ReindentLines(std::vector<std::string> lines, int step) {
    int indent = 0;
    // Both flags act on the line after the one that sets them. Set together, open indents the next
    // line and close takes the step back on the line after: "if (a)", "b();", "c();" at step 2
    // give b two spaces and c none.
    bool open = false;
    bool close = false;
    std::vector<int> braces;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::string w = Trim(Word(1, lines[k], WordDot | WordParens));
        if (open) {
            indent += step;
            open = false;
        } else if (close) {
            indent = std::max(0, indent - step);
            close = false;
        }
        if (w == "{") {
            braces.push_back(indent);
            open = true;
        } else if (w == "if" || w == "else" || w == "do") {
            const std::string next = k + 1 < lines.size() ? Word(1, lines[k + 1], 0) : std::string();
            // A brace or a chained if/else on the next line leaves the step to the braces.
            if (WholeWordPos(next, "{ if else", false) == 0) open = close = true;
        } else if (w == "}") {
            // A brace that closes nothing goes back to the margin.
            indent = braces.empty() ? 0 : braces.back();
            if (!braces.empty()) braces.pop_back();
        }
        const std::string trimmed = Trim(lines[k]);
        // Only the spaces written stop at kMaxIndent; the tracked indent can go on growing.
        lines[k] = IsMarginLine(trimmed) ? trimmed
                                         : std::string(std::min(indent, kMaxIndent), ' ') + trimmed;
    }
    return lines;
}

std::string Reindent(const std::string& text, int step) {
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\r') {
            lines.push_back(line);
            line.clear();
        } else if (c != '\n') {
            line += c;
        }
    }
    // The last piece is kept even when empty, so a trailing CR gives an empty last line.
    lines.push_back(line);
    lines = ReindentLines(std::move(lines), step);
    std::string out;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k) out += "\r\n";
        out += lines[k];
    }
    return out;
}

}  // namespace qm
