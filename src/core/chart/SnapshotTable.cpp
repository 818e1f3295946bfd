/*
 * Looks up in the table whether an editing operation pushes an undo snapshot, and lets nested
 * UndoAction scopes share one snapshot; only the outermost scope resets the action flags and, on
 * closing, withdraws its snapshot if the chart still matches it.
 */
#include "chart/SnapshotTable.h"

#include "chart/ChartStream.h"
#include "chart/OBox.h"
#include "chart/UndoRing.h"

namespace qm {

bool PushesSnapshot(EditOp op) {
    for (const auto& rule : kSnapshotTable)
        if (rule.op == op) return rule.pushes;
    return false;
}

void SnapshotBefore(TOBox& box, EditOp op) {
    if (!PushesSnapshot(op)) return;
    TUndoRing& r = box.UndoRing;
    if (r.ActionDepth > 0) {
        // Only the action's first pushing operation snapshots.
        if (r.ActionPushed) return;
        r.ActionPushed = true;
        r.ActionOwnsSnapshot = true;
    }
    PushUndo(box);
}

UndoAction::UndoAction(TOBox& box, bool alreadyPushed) : box_(box), outer_(box.UndoRing.ActionDepth == 0) {
    TUndoRing& r = box.UndoRing;
    ++r.ActionDepth;
    if (outer_) {
        r.ActionPushed = alreadyPushed;
        r.ActionOwnsSnapshot = false;
    } else if (alreadyPushed) {
        r.ActionPushed = true;
    }
}

UndoAction::~UndoAction() {
    TUndoRing& r = box_.UndoRing;
    --r.ActionDepth;
    if (!outer_) return;
    const bool owns = r.ActionOwnsSnapshot;
    r.ActionPushed = r.ActionOwnsSnapshot = false;
    if (!owns || r.UndoCount == 0) return;
    // The byte cast wraps index 0 to slot 255, where the last push went.
    const std::string& last = r.Slots[static_cast<std::uint8_t>(r.UndoIndex - 1)];
    if (last == WriteChartStream(box_, false)) WithdrawUndo(box_);
}

}  // namespace qm
