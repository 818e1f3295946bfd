/*
 * Maps chart keys, typed control characters and menu or toolbar commands onto chart operations,
 * taking an undo snapshot before each change and repainting afterwards. Changed is the shared
 * tail: it marks the chart modified only when the operation reports success, and repaints either
 * way. Paste and cleanup hold an UndoAction for the whole command around their snapshot.
 */
#include "chart/KeyCommands.h"

#include "canvas/SetZoom.h"
#include "chart/ChartCheck.h"
#include "chart/ChartClipboard.h"
#include "chart/CreateModule.h"
#include "chart/OBox.h"
#include "chart/ShiftModules.h"
#include "chart/SnapshotTable.h"
#include "chart/UndoRing.h"

namespace qm {

namespace {

// Cut and paste leave the chart changed: a close must offer to save it.
bool Changed(TOBox& box, bool done) {
    if (done) box.Pbx.Modified = true;
    box.Repaint();
    return done;
}

}  // namespace

bool DeleteSelection(TOBox& box) {
    if (box.CountSelected(false) == 0) return false;
    // A "no" answer leaves the chart untouched and takes no snapshot.
    if (!box.dialogs().message("Remove all modules and arrows ?", MsgQuestion)) return false;
    SnapshotBefore(box, EditOp::DeleteSelection);
    DeleteModules(box, true);
    return Changed(box, true);
}

bool ChartKeyDown(TOBox& box, ChartKey key, bool shiftOnly) {
    switch (key) {
        case ChartKey::Left:
        case ChartKey::Right:
        case ChartKey::Up:
        case ChartKey::Down: {
            // The table is indexed by the ChartKey value, so the four arrow keys must stay first
            // in ChartKey, in this order.
            static constexpr ArrowKey kArrow[] = {ArrowKey::Left, ArrowKey::Right, ArrowKey::Up, ArrowKey::Down};
            const bool moved = ArrowKeyShift(box, kArrow[static_cast<int>(key)], !shiftOnly);
            return Changed(box, moved);
        }
        case ChartKey::Delete: return DeleteSelection(box);
        case ChartKey::ZoomIn: return ZoomIn(box);
        case ChartKey::ZoomOut: return ZoomOut(box);
        case ChartKey::ZoomOne: return SetZoom(box, 2);
    }
    return false;
}

CharResult ChartControlChar(TOBox& box, int code) {
    switch (code) {
        case 1: SelectAllCommand(box); return CharResult::Done;
        case 3: CopyCommand(box); return CharResult::Done;
        case 22: PasteCommand(box); return CharResult::Done;
        case 24: Changed(box, CutCommand(box)); return CharResult::Done;  // undoable like the menu's
        case 26:
            // Undo is reported as Undone rather than Done, and it repaints without marking the
            // chart modified.
            Undo(box);
            box.Repaint();
            return CharResult::Undone;
        default: return CharResult::Ignored;
    }
}

bool CutFromMenu(TOBox& box) { return Changed(box, CutCommand(box)); }
bool CopyCommand(TOBox& box) { return Copy(box, true); }
bool PasteCommand(TOBox& box) {
    UndoAction action(box);
    SnapshotBefore(box, EditOp::PasteCommand);
    return Changed(box, Paste(box, 0, 0));
}

void CleanupCommand(TOBox& box) {
    UndoAction action(box);
    SnapshotBefore(box, EditOp::CleanupCommand);
    CheckChart(box, true, std::string());
}

void ShadowButton(TOBox& box, bool down) {
    // Pressing a button that is already in the requested state does nothing, so no snapshot is
    // taken.
    if (((box.Background & kBackgroundShadows) != 0) == down) return;
    SnapshotBefore(box, EditOp::ChartToggle);
    if (down)
        box.Background |= kBackgroundShadows;
    else
        box.Background &= static_cast<std::uint16_t>(~kBackgroundShadows);
    box.Pbx.Modified = true;
    box.Repaint();
}

void BlackBackgroundButton(TOBox& box, bool down) {
    if (((box.Background & kBackgroundBlack) != 0) == down) return;
    SnapshotBefore(box, EditOp::ChartToggle);
    // SetScheme both switches the colours and sets or clears the black flag, which the test above
    // reads on the next press.
    box.SetScheme(down);
    box.Pbx.Modified = true;
    box.Repaint();
}

void SelectAllCommand(TOBox& box) {
    box.SelectAll();
    box.Repaint();
}

void UnselectAllCommand(TOBox& box) {
    box.DeselectAll();
    box.Repaint();
}

void ToggleSelection(TOBox& box, TFigure& m) {
    // A module in any colour other than the foreground colour goes back to the foreground colour.
    m.DrawColour = m.DrawColour == box.colours().ForegroundColour ? box.colours().SelectionColour
                                                                  : box.colours().ForegroundColour;
    box.Repaint();
}

}  // namespace qm
