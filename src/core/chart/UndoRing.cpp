#include "chart/UndoRing.h"

#include "chart/ChartStream.h"
#include "chart/CreateModule.h"
#include "chart/EraseLink.h"
#include "chart/OBox.h"

namespace qm {

namespace {

// Replaces the chart's modules with a full stream. The dangling-arrow flag
// follows the chart brought back: an undo past the erase that left a macro
// member's arrow without target clears it, the redo of that erase sets it.
void Reload(TOBox& box, const std::string& stream) {
    DeleteModules(box, false);
    ReadChartStream(box, stream, false, nullptr);
    // The page takes the colours of the chart brought back (a chart properties
    // dialog undone takes its black background with it).
    box.SetScheme((box.Background & kBackgroundBlack) != 0);
    box.DanglingMacroLink = HasDanglingMacroLink(box);
    box.Pbx.Modified = true;
}

}  // namespace

void PushUndo(TOBox& box) {
    TUndoRing& r = box.UndoRing;
    r.Slots[r.UndoIndex] = WriteChartStream(box, false);
    r.UndoIndex = static_cast<std::uint8_t>(r.UndoIndex + 1);
    if (r.UndoCount < TUndoRing::kSlots) ++r.UndoCount;
    r.RedoAvailable = false;
}

void WithdrawUndo(TOBox& box) {
    TUndoRing& r = box.UndoRing;
    if (r.UndoCount == 0) return;
    r.UndoIndex = static_cast<std::uint8_t>(r.UndoIndex - 1);
    --r.UndoCount;
    r.Slots[r.UndoIndex].clear();
}

bool Undo(TOBox& box) {
    TUndoRing& r = box.UndoRing;
    if (r.UndoCount == 0) {
        box.dialogs().message("Cannot undo..", MsgWarning);
        return false;
    }
    r.RedoSnapshot = WriteChartStream(box, false);
    r.UndoIndex = static_cast<std::uint8_t>(r.UndoIndex - 1);
    --r.UndoCount;
    Reload(box, r.Slots[r.UndoIndex]);
    r.RedoAvailable = true;
    return true;
}

bool Redo(TOBox& box) {
    TUndoRing& r = box.UndoRing;
    if (!r.RedoAvailable) return false;
    r.RedoAvailable = false;
    r.UndoIndex = static_cast<std::uint8_t>(r.UndoIndex + 1);
    if (r.UndoCount < TUndoRing::kSlots) ++r.UndoCount;
    Reload(box, r.RedoSnapshot);
    return true;
}

}  // namespace qm
