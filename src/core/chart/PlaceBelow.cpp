/*
 * Drops module m under module t as one undoable edit and joins them when t's first output is free.
 */
#include "chart/PlaceBelow.h"

#include "canvas/LinkTrace.h"
#include "chart/OBox.h"
#include "chart/SnapshotTable.h"

namespace qm {

bool PlaceBelow(TOBox& box, TFigure* m, TFigure* t) {
    if (!m || !t || m == t || !box.Owns(m) || !box.Owns(t)) return false;
    SnapshotBefore(box, EditOp::PlaceBelow);
    // m sits 3 pixels into t's bottom: t with Top 100 and Height 40 puts m's Top at 137.
    m->Top = t->Top + t->Height - 3;
    m->Left = t->Left;
    // A trace is made only when t has an output and output 0 has no link yet. An existing arrow is
    // kept.
    if (!t->Link[0] && t->OutputCount() > 0) TraceLink(box, t, m, 0, false, 0);
    box.Repaint();
    return true;
}

}  // namespace qm
