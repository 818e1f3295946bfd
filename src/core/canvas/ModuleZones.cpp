/*
 * Decides what the pointer means over a module. ZoneAt scales the pointer back to zoom-0 units and
 * tests it against the entry, exit and side strips. HoverModule acts on that zone: it picks the
 * cursor, arms an output for link drawing through box.OutputArmed and box.ArmedOutput, flips a
 * decision's side, or erases a help comment. It also counts moves made with a button held over the
 * red link source, and cancels the link after more than 20. Its result tells the caller whether
 * the rest of the module move is skipped and whether m still exists.
 */
#include "canvas/ModuleZones.h"

#include <cstdlib>

#include "canvas/Cursors.h"
#include "canvas/LinkDrawing.h"
#include "chart/CreateModule.h"
#include "chart/OBox.h"
#include "chart/SnapshotTable.h"

namespace qm {

namespace {

constexpr Colour kLinkSourcePen = 0x0000FF;  // red (255, 0, 0)
constexpr Colour kNavy = 0x800000;           // (0, 0, 128)

bool Within(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

// Zones are bands 40 units deep at zoom 0, centred within 39 of the middle. E.g. with ModuleWidth
// 320 and zoom shift 1, a pointer at x 70 becomes 140, inside 121 .. 199, so it counts as centred.
// A decision's height D is taken as 1.5 times ModuleHeight.
Zone ZoneAt(const TOBox& box, const TFigure& m, Point inside) {
    const int z = box.Zoom;
    // Multiplied, not shifted: a pressed module also gets moves from outside it.
    const int xu = inside.x * (1 << z);
    const int yu = inside.y * (1 << z);
    const int MW = box.ModuleWidth;
    const int MH = box.ModuleHeight;
    const int D = MH + MH / 2;
    const bool centred = Within(xu, MW / 2 - 39, MW / 2 + 39);
    switch (m.Typ) {
        case TypStart:
            if (centred && Within(yu, MH - 39, MH)) return Zone::Exit;
            break;
        case TypSequence:
            if (centred && Within(yu, 0, 39)) return Zone::Entry;
            if (centred && Within(yu, MH - 39, MH)) return Zone::Exit;
            break;
        case TypEnd:
            if (centred && yu < 40) return Zone::Entry;
            break;
        case TypDecision:
            // The 80-unit strips at both ends win over entry and exit. Within 20 of D / 2 the
            // pointer is on the side output; elsewhere it is only on the strip.
            if (Within(xu, 0, 80) || Within(xu, MW - 80, MW))
                return std::abs(yu - D / 2) < 20 ? Zone::SideExit : Zone::SideBand;
            if (centred && Within(yu, 0, 39)) return Zone::Entry;
            if (centred && Within(yu, D - 39, D)) return Zone::Exit;
            break;
        case TypComment:
            // A comment is an erase zone anywhere over it, as long as its text holds this phrase.
            if (m.Text.find("Place the mouse pointer") != std::string::npos) return Zone::EraseComment;
            break;
        default: break;
    }
    return Zone::None;
}

Hover HoverModule(TOBox& box, TFigure& m, Point inside, bool buttonHeld, bool pressed) {
    Hover h;
    // The hint falls back to the text only while it is empty.
    if (m.Hint.empty()) m.Hint = m.Text;
    // During direct edit the current module is left unchanged.
    if (!box.Pbx.DirectEdit) box.CurrentModule = &m;

    // Counts only while m is the link source and still has the red pen. On the 21st move the count
    // resets, the output is disarmed, the link is cancelled and the pen turns navy, so this branch
    // stops matching.
    if (buttonHeld && box.LinkSource == &m && m.PenColour == kLinkSourcePen) {
        if (++box.HoldCount > 20) {
            box.dialogs().message("Do not maintain mouse button\rdriven to draw link", MsgInformation);
            box.HoldCount = 0;
            box.OutputArmed = false;
            // The half-drawn link goes with the drawing, as any cancel does.
            CancelLinkDrawing(box);
            m.PenColour = kNavy;
        }
        // Each of these moves shows the no-entry cursor and ends the move.
        h.cursor = kCursorNo;
        h.endsMove = true;
        return h;
    }
    const bool drawing = box.LinkSource != nullptr;
    h.cursor = drawing ? kCursorNo : kCursorMove;
    // A module held down follows the mouse: the grid can bring the pointer into
    // a zone (or a decision's side strip) without that stopping the drag.
    if (pressed) return h;

    switch (ZoneAt(box, m, inside)) {
        case Zone::None: return h;
        case Zone::Entry:
            h.cursor = drawing ? kCursorCross : kCursorNo;
            break;
        case Zone::Exit:
            // Output 0 is armed only when it is free and no link is being drawn.
            if (!drawing && !m.Link[0]) {
                box.OutputArmed = true;
                box.ArmedOutput = 0;
                h.cursor = kCursorCross;
            } else {
                h.cursor = kCursorArrowDown;
                // A linked start still moves: the arrow cursor only tells the wheel's use.
                if (m.Typ == TypStart) return h;
            }
            break;
        case Zone::SideExit: {
            // The side is judged by the raw pointer x (under 11 pixels in), not by the zoom-0
            // value.
            const bool leftSide = inside.x < 11;
            if (!drawing && !m.Link[1]) {
                // Over a free side output, the decision's "no" side moves under the pointer, with
                // a repaint only when the flag really changed, and output 1 is armed.
                const std::uint8_t was = m.Gauche;
                if (leftSide)
                    m.Gauche |= kGaucheLeft;
                else
                    m.Gauche &= static_cast<std::uint8_t>(~kGaucheLeft);
                if (m.Gauche != was) box.Repaint();
                box.OutputArmed = true;
                box.ArmedOutput = 1;
                h.cursor = kCursorCross;
            } else {
                // With output 1 taken or a link being drawn, an arrow shows only on the side that
                // holds the output; the other side shows no-entry.
                const bool noOnLeft = m.Gauche & kGaucheLeft;
                if (leftSide && noOnLeft)
                    h.cursor = kCursorArrowLeft;
                else if (!leftSide && !noOnLeft)
                    h.cursor = kCursorArrowRight;
                else
                    h.cursor = kCursorNo;
            }
            break;
        }
        case Zone::SideBand: break;
        case Zone::EraseComment:
            // The snapshot is taken before DestroyModule, while m still exists. After this, m must
            // not be used, which moduleGone tells the caller.
            SnapshotBefore(box, EditOp::EraseModule);
            DestroyModule(box, &m);
            h.moduleGone = true;
            h.cursor = kCursorArrow;
            break;
    }
    // Every zone except None ends the move here. None, and a pressed module, let the move go on.
    h.endsMove = true;
    return h;
}

}  // namespace qm
