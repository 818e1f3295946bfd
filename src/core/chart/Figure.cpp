/*
 * One module of a chart. Each module holds a pointer to its owning box and reads sizes, colours,
 * the font and text measurement from it. SetTyp and SetHW resize the module from those values, and
 * IsSelected asks the owner.
 */
#include "chart/Figure.h"

#include <algorithm>
#include <vector>

#include "chart/OBox.h"
#include "support/Text.h"

namespace qm {

TFigure::TFigure(TOBox& owner) : owner_(&owner) {
    Width = owner.ModuleW();
    Height = owner.ModuleH();
    DrawColour = owner.colours().ForegroundColour;
    PenColour = DrawColour;
}

void TFigure::SetTyp(std::uint8_t t) {
    Typ = t;
    // Only a decision is resized; other types keep their current size.
    if (t == TypDecision) {
        Width = owner_->ModuleW();
        Height = owner_->DecisionH();
    }
    owner_->Repaint();
}

namespace {

// Splits at CR LF, lone CR or lone LF; a final line break opens no new line.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string cur;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(cur);
            cur.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            cur += c;
        }
    }
    // For example, "a\r\nb\r\n" splits into "a","b", and "a\n\nb" into "a","","b".
    if (!cur.empty()) lines.push_back(cur);
    return lines;
}

}  // namespace

void TFigure::SetHW() {
    std::vector<std::string> lines = SplitLines(Text);
    const Program& prog = owner_->program();
    int points = owner_->Pbx.FontSize;
    int widest = 0;
    int lineHeight = 0;
    bool measured = false;
    for (auto& line : lines) {
        // Blank lines are skipped when measuring but still count toward Height.
        if (line.empty()) continue;
        line = TrimRight(line);
        TextSize sz = prog.measureText(line, points);
        widest = std::max(widest, sz.cx);
        // The height of the last measured line is used for every line.
        lineHeight = sz.cy;
        measured = true;
    }
    // With no non-empty line, the width is 1 and the line height is that of a space.
    if (!measured) {
        widest = 1;
        lineHeight = prog.measureText(" ", points).cy;
    }
    // A line of blanks measures nothing once trimmed; it still takes the
    // narrowest width a text can have.
    Width = std::max(widest, 1) + 10;
    Height = static_cast<int>(lines.size()) * lineHeight + 8;
    std::string rebuilt;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) rebuilt += "\r\n";
        rebuilt += lines[i];
    }
    // Text is written back with trimmed lines joined by CR LF, whatever breaks it had.
    Text = rebuilt;
}

bool TFigure::IsSelected() const { return owner_->IsSelected(*this); }

int TFigure::OutputCount() const {
    switch (Typ) {
        case TypDecision: return 2;
        case TypStart:
        case TypSequence: return 1;
        default: return 0;
    }
}

TLien& TFigure::EnsureLink(int i) {
    // The link is created only on first use and is owned by the module.
    if (!Link[i]) Link[i] = std::make_unique<TLien>();
    return *Link[i];
}

}  // namespace qm
