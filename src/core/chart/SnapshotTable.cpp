#include "chart/SnapshotTable.h"

#include "chart/UndoRing.h"

namespace qm {

bool PushesSnapshot(EditOp op) {
    for (const auto& rule : kSnapshotTable)
        if (rule.op == op) return rule.pushes;
    return false;
}

void SnapshotBefore(TOBox& box, EditOp op) {
    if (PushesSnapshot(op)) PushUndo(box);
}

}  // namespace qm
