/*
 * Exchanges the content fields of two distinct modules of the box after an undo snapshot; the
 * checks come first, so a refused swap pushes nothing.
 */
#include "chart/SwapContents.h"

#include <utility>

#include "chart/OBox.h"
#include "chart/SnapshotTable.h"

namespace qm {

bool SwapContents(TOBox& box, TFigure* a, TFigure* b) {
    if (!a || !b || a == b || !box.Owns(a) || !box.Owns(b)) return false;
    SnapshotBefore(box, EditOp::SwapContents);
    std::swap(a->Title, b->Title);
    std::swap(a->Text, b->Text);
    std::swap(a->Symbol, b->Symbol);
    std::swap(a->File, b->File);
    std::swap(a->Hint, b->Hint);
    std::swap(a->Look, b->Look);
    box.Repaint();
    return true;
}

}  // namespace qm
