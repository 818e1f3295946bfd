#include "macro/Route.h"

#include <array>

#include "chart/Macro.h"
#include "chart/OBox.h"
#include "macro/CodeTemplate.h"
#include "macro/Reindent.h"
#include "support/Text.h"

namespace qm {

namespace {

constexpr int kLetters = 26;
// Markers of missing members are cleaned for this many empty letters, counting from "A".
constexpr int kCleanedEmptyLetters = 4;
constexpr int kPaneIndentStep = 2;

std::string Marker(char first, char letter) { return std::string{first, letter}; }

void TrimTrailingLineBreaks(std::string& text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
}

// The head keeps the code it carries into the chart: a missing member's marker
// goes, and so does the line break ending its line. Anything else after the
// marker (a ")" or ";" of a marker inside a line) is code, and stays.
void RemoveMarkerLine(std::string& hint, const std::string& marker) {
    const std::size_t p = hint.find(marker);
    if (p == std::string::npos) return;
    const bool lineEnds = hint.compare(p + marker.size(), 2, "\r\n") == 0;
    hint.erase(p, marker.size() + (lineEnds ? 2 : 0));
}

void SubstituteMember(std::string& code, char letter, const std::string& text) {
    ReplaceAll(code, Marker(kLeadingNameMarker, letter), LeadingIdentifier(text));
    ReplaceAll(code, Marker(kLabelMarker, letter), TrailingIdentifier(text) + ":");
    ReplaceAll(code, Marker(kTextMarker, letter), text);
}

}  // namespace

RouteResult Route(TOBox& box, char group) {
    RouteResult result;
    std::array<TFigure*, kLetters> slots{};
    for (const auto& owned : box.Modules()) {
        TFigure& m = *owned;
        if (group == 'A' && m.Text.empty()) result.ClickRemoved.push_back(&m);
        const auto type = static_cast<unsigned char>(MacroType(box, m));
        if (type <= '0' || GroupLetter(m) != group) continue;
        TrimTrailingLineBreaks(m.Text);
        const char letter = MemberLetter(m);
        if (letter >= 'A' && letter <= 'Z') slots[letter - 'A'] = &m;
    }

    TFigure* head = slots[0];
    std::string code = head ? DropHeaderParagraph(head->Hint) : std::string();
    int empty = 0;
    for (int i = 0; i < kLetters; ++i) {
        const char letter = static_cast<char>('A' + i);
        if (slots[i]) {
            SubstituteMember(code, letter, MemberText(slots[i]->Text));
            continue;
        }
        if (++empty > kCleanedEmptyLetters) continue;
        const std::string marker = Marker(kTextMarker, letter);
        const std::size_t p = code.find(marker);
        if (p != std::string::npos) code.erase(p, marker.size());
        if (head) RemoveMarkerLine(head->Hint, marker);
    }
    result.CodeText = ApplyBackspaces(code);
    return result;
}

std::string CodePaneText(std::string& codeText) {
    if (codeText.empty()) codeText = "// Bad macro";
    return Reindent(codeText, kPaneIndentStep);
}

}  // namespace qm
