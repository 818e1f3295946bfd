#include "macro/PlaceStructure.h"

#include <string>

#include "canvas/LinkFollow.h"
#include "canvas/SetZoom.h"
#include "chart/ChartClipboard.h"
#include "chart/Macro.h"
#include "chart/OBox.h"
#include "macro/CodeTemplate.h"

namespace qm {

namespace {

constexpr int kGapBelowModule = 25;
constexpr int kSubroutineDx = 500;
constexpr int kSubroutineDy = 20;

}  // namespace

MacroInsertion MacroCommandPoint(const TOBox& box) {
    MacroInsertion at;
    if (const TFigure* c = box.CurrentModule) {
        at.InsertX = static_cast<std::int16_t>(c->Left);
        at.InsertY = static_cast<std::int16_t>(c->Top + c->Height + kGapBelowModule);
    }
    at.GroupLetter = NextGroupLetter(box);
    return at;
}

bool NoGroupLetterLeft(TOBox& box, char group) {
    if (group >= 'A' && group <= 'Z') return false;
    box.dialogs().message("This chart holds 26 macro-structures, A to Z\rCannot place another one", MsgWarning);
    return true;
}

MacroInsertion RelabelForGroup(TOBox& preview, MacroInsertion at) {
    const char L = at.GroupLetter;
    for (const auto& owned : preview.Modules()) {
        TFigure& m = *owned;
        if (m.Typ != TypSequence && m.Typ != TypDecision) continue;
        // Without a member letter a label would take a NUL byte, and a module
        // titled so is left out of every file: such a module keeps its names.
        if (m.File.size() < 3) continue;
        const char member = m.File[2];
        if (m.Title.size() >= 2 && m.Title[1] == ':') m.Title = std::string{L, ':', member};
        if (m.Text.size() >= 2 && m.Text[1] == '_') m.Text = std::string{L, '_', member};
        m.File[1] = L;
        if (member == 'A') {
            // The group's header takes the place of the library's: kept, that
            // paragraph would be read as code by every later translation.
            m.Hint = std::string("Macro ") + L + " :\r\n\r\n" + DropHeaderParagraph(m.Hint);
            if (at.InsertX > m.Left) {
                const Rect bounds = preview.Bounds(3);
                at.InsertX = static_cast<std::int16_t>(at.InsertX - m.Left);
                at.InsertY = static_cast<std::int16_t>(at.InsertY - bounds.top);
            }
        } else {
            m.Hint = m.Hint.substr(0, 6) + L;
        }
    }
    return at;
}

bool PlaceStructure(TOBox& preview, TOBox& user, MacroInsertion at, bool subroutine) {
    // The offsets are measured on the preview at the zoom the copy is made at,
    // whatever zoom the preview was shown at.
    SetZoom(preview, 2);
    // The copy arrives at zoom 2 coordinates: a user's chart shown at another
    // zoom goes to 2 first (as cancelling leaves it), and the insertion point
    // taken on it follows, so the structure lands at one scale where aimed.
    if (user.Zoom != 2 && user.Zoom <= 4) {
        const int shift = user.Zoom - 2;
        auto scale = [shift](std::int16_t v) {
            return static_cast<std::int16_t>(shift > 0 ? v * (1 << shift) : v / (1 << -shift));
        };
        at.InsertX = scale(at.InsertX);
        at.InsertY = scale(at.InsertY);
        SetZoom(user, 2);
    }
    const MacroInsertion offsets = RelabelForGroup(preview, at);
    preview.SelectAll();
    if (!Copy(preview, false)) return false;

    user.program().current = &user;
    if (subroutine)
        Paste(user, kSubroutineDx, kSubroutineDy);
    else
        Paste(user, offsets.InsertX, offsets.InsertY);
    for (const auto& m : user.Modules())
        if (user.IsSelected(*m)) BougeLiens(user, *m, true);
    user.DanglingMacroLink = true;
    return true;
}

}  // namespace qm
