#pragma once
// Brace-based re-indentation of the code pane.
#include <string>
#include <vector>

namespace qm {

// Lines indented by step per open brace, and one step for the single line that
// follows an "if", "else" or "do" without a brace. Labels (one word ending in
// ":") and one-word lines beginning with "_" stay at the left margin.
std::vector<std::string> ReindentLines(std::vector<std::string> lines, int step);

// The same on a whole text: line feeds are dropped, lines are split at CR and
// joined again with CR LF.
std::string Reindent(const std::string& text, int step);

}  // namespace qm
