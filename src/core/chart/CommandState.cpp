/*
 * Turns chart state into menu enabling flags. Each function only reads the chart or a module and
 * fills a plain struct, so the shell can copy the result onto its menus as it stands.
 */
#include "chart/CommandState.h"

#include "canvas/Cursors.h"
#include "chart/Macro.h"
#include "chart/OBox.h"

namespace qm {

EditMenuState EditMenuEnabling(const TOBox* box) {
    EditMenuState s;
    // With no chart, selected is false, so cut, copy and paste stay off while copyImage is on.
    const bool selected = box && box->CountSelected(true) > 0;
    s.cut = s.copy = selected;
    s.paste = box && box->program().clipboard.ClipboardFilled();
    s.copyImage = !selected;
    return s;
}

ModuleMenuState ModuleMenuEnabling(const TOBox& box, const TFigure& m) {
    ModuleMenuState s;
    s.permute = m.Typ == TypDecision;
    if (s.permute) {
        // For a decision, any linked output enables circleAndArrows, and arrowsOnly also needs the
        // module to be outside a macro. circleOnly is off only for a linked macro member. For
        // other types all four flags stay false.
        const bool linked = m.DownStream[0] || m.DownStream[1];
        s.circleAndArrows = linked;
        s.arrowsOnly = s.circleAndArrows && !IsMacroMember(m);
        s.circleOnly = s.arrowsOnly || !linked;
    }
    s.annotate = m.Typ == TypSequence && !m.Text.empty();
    // Pointer comparison leaves m out, and the list follows the box's module order.
    for (const auto& other : box.Modules())
        if (other.get() != &m && other->Typ == m.Typ) s.swapTargets.push_back(other.get());
    return s;
}

std::string SwapCaption(const TFigure& m) {
    std::string out;
    const std::string& t = m.Title;
    for (std::size_t i = 0; i < t.size(); ++i) {
        // Only a CR LF pair becomes a space, and a lone CR or LF is copied as is; "A\r\nB" gives
        // "A B".
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') {
            out += ' ';
            ++i;
        } else {
            out += t[i];
        }
    }
    return out;
}

LinkMenuState LinkMenuEnabling(int surfaceCursor) {
    LinkMenuState s;
    s.insert = surfaceCursor == kCursorInsert;
    s.properties = !s.insert;
    return s;
}

// With the permuted bit set, tag 0 gives output 1 and tag 1 gives output 0.
int OutputOfTag(const TFigure& m, int tag) { return (m.Gauche & kGauchePermuted) ? 1 - tag : tag; }

}  // namespace qm
