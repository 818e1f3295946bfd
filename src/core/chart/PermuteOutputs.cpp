#include "chart/PermuteOutputs.h"

#include "canvas/LinkGeometry.h"
#include "canvas/LinkTrace.h"
#include "chart/EraseLink.h"
#include "chart/OBox.h"
#include "chart/SnapshotTable.h"

namespace qm {

bool PermuteOutputs(TOBox& box, int mode) {
    TFigure* m = box.CurrentModule;
    if (!m || !box.Owns(m) || m->Typ != TypDecision || mode < 0 || mode > 2) return false;
    SnapshotBefore(box, EditOp::PermuteOutputs);
    if (mode != PermuteArrowsOnly) m->Gauche ^= kGauchePermuted;
    if (mode != PermuteCircleOnly) {
        TFigure* d0 = m->DownStream[0];
        TFigure* d1 = m->DownStream[1];
        EraseLink(box, *m, 0);
        EraseLink(box, *m, 1);
        // An output that had a target but no link keeps none after the erase.
        m->DownStream[0] = m->DownStream[1] = nullptr;
        if (d0) TraceLink(box, m, d0, 1, false, 0);
        if (d1) TraceLink(box, m, d1, 0, false, 0);
    }
    // The permuted circle moves the side start by 4 pixels: a side arrow kept
    // as it was leaves from there too.
    RefreshSide(box, *m);
    box.Repaint();
    return true;
}

}  // namespace qm
