#include "chart/KeyCommands.h"

#include "canvas/SetZoom.h"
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
        case 24: Changed(box, Cut(box)); return CharResult::Done;  // no snapshot from the keyboard
        case 26:
            Undo(box);
            box.Repaint();
            return CharResult::Undone;
        default: return CharResult::Ignored;
    }
}

bool CutFromMenu(TOBox& box) { return Changed(box, CutCommand(box)); }
bool CopyCommand(TOBox& box) { return Copy(box, true); }
bool PasteCommand(TOBox& box) { return Changed(box, Paste(box, 0, 0)); }

void SelectAllCommand(TOBox& box) {
    box.SelectAll();
    box.Repaint();
}

void UnselectAllCommand(TOBox& box) {
    box.DeselectAll();
    box.Repaint();
}

void ToggleSelection(TOBox& box, TFigure& m) {
    m.DrawColour = m.DrawColour == box.colours().ForegroundColour ? box.colours().SelectionColour
                                                                  : box.colours().ForegroundColour;
    box.Repaint();
}

}  // namespace qm
