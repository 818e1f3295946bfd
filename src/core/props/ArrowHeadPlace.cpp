/*
 * Converts between an arrow head's point on its link and a slider position. Position p stands for
 * head index 2p + 2, running from 0 up to the points in use minus 2.
 */
#include "props/ArrowHeadPlace.h"

#include <algorithm>

#include "chart/OBox.h"
#include "chart/SnapshotTable.h"

namespace qm {

namespace {

TLien* SelectedLink(TOBox& box) {
    // Null unless the owner belongs to the box, the index is 0 or 1, and that output holds a link.
    if (!box.LinkOwner || !box.Owns(box.LinkOwner)) return nullptr;
    if (box.LinkIndex < 0 || box.LinkIndex > 1) return nullptr;
    return box.LinkOwner->Link[box.LinkIndex].get();
}

// Points up to the first one whose x is 0.
int PointsInUse(const TLien& link) {
    int p = 0;
    while (p < link.PointCount() && link.Points[2 * p] != 0) ++p;
    return p;
}

}  // namespace

std::optional<ArrowHeadRange> OpenArrowHead(TOBox& box) {
    if (!box.LinkOwner) return std::nullopt;
    TLien* link = SelectedLink(box);
    if (!link) {
        box.dialogs().message("No arrow found", MsgWarning);
        return std::nullopt;
    }
    ArrowHeadRange r;
    // A link of one point has nowhere to move its head: the slider stays at 0.
    r.maximum = std::max(0, PointsInUse(*link) - 2);
    // For example, with five points in use the maximum is 3, and a head index of 6 gives position
    // 2.
    r.position = std::max(0, std::min(r.maximum, (link->HeadIndex() - 2) / 2));
    return r;
}

void SetArrowHeadPosition(TOBox& box, int position, bool& firstMove) {
    TLien* link = SelectedLink(box);
    if (!link) return;
    const int max = std::max(0, PointsInUse(*link) - 2);
    position = std::max(0, std::min(max, position));
    const int head = 2 * position + 2;
    // An unchanged position returns before the snapshot, so firstMove stays set until a real move.
    if (head == link->HeadIndex()) return;
    if (firstMove) {
        SnapshotBefore(box, EditOp::ArrowHeadPlace);
        firstMove = false;
    }
    link->Head = static_cast<std::uint8_t>(head);
    box.Pbx.Modified = true;
    box.Repaint();
}

}  // namespace qm
