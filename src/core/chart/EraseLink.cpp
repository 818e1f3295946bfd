/*
 * Removes arrows while keeping upstream lists and the DanglingMacroLink flag in step. Each command
 * checks its target, then takes a snapshot, then calls EraseLink; EraseAllLinks drops only the
 * drawn links.
 */
#include "chart/EraseLink.h"

#include "chart/OBox.h"
#include "chart/SnapshotTable.h"

namespace qm {

void EraseLink(TOBox& box, TFigure& a, int output) {
    if (output < 0 || output > 1) return;
    if (TFigure* d = a.DownStream[output]) {
        // A decision whose two outputs enter the same module stays upstream of it.
        if (a.DownStream[1 - output] != d) d->UpStream.Enleve(&a);
    }
    // The downstream pointer is cleared only together with an existing link; an output with a
    // target but no link keeps DownStream after leaving the upstream list.
    if (a.Link[output]) {
        a.DownStream[output] = nullptr;
        a.Link[output].reset();
    }
    // The flag is rechecked only while set, by scanning every macro member's outputs.
    if (box.DanglingMacroLink && !HasDanglingMacroLink(box)) box.DanglingMacroLink = false;
    box.Repaint();
}

bool EraseSelectedLink(TOBox& box) {
    TFigure* owner = box.LinkOwner;
    // The selection is validated before the snapshot, so a stale owner or an index outside 0..1
    // takes no snapshot.
    if (!owner || !box.Owns(owner) || box.LinkIndex < 0 || box.LinkIndex > 1 ||
        !owner->Link[box.LinkIndex])
        return false;
    SnapshotBefore(box, EditOp::EraseLink);
    EraseLink(box, *owner, box.LinkIndex);
    box.LinkOwner = nullptr;
    return true;
}

bool EraseModuleLink(TOBox& box, int tag) {
    TFigure* m = box.CurrentModule;
    if (!m || tag < 0 || tag > 1) return false;
    // For example, tag 0 on a permuted decision erases output 1.
    int output = (m->Gauche & kGauchePermuted) ? 1 - tag : tag;
    if (!m->Link[output] && !m->DownStream[output]) return false;
    SnapshotBefore(box, EditOp::EraseLink);
    EraseLink(box, *m, output);
    return true;
}

bool EraseAllLinks(TOBox& box) {
    if (!box.dialogs().message("Remove all arrows ?", MsgQuestion)) return false;
    SnapshotBefore(box, EditOp::EraseAllLinks);
    for (const auto& m : box.Modules()) {
        m->Link[0].reset();
        // Only a decision's second link is reset.
        if (m->Typ == TypDecision) m->Link[1].reset();
    }
    box.DanglingMacroLink = false;
    box.Repaint();
    return true;
}

bool HasDanglingMacroLink(const TOBox& box) {
    for (const auto& m : box.Modules()) {
        if (!IsMacroMember(*m)) continue;
        for (int o = 0; o < 2; ++o)
            if (m->Link[o] && !m->DownStream[o]) return true;
    }
    return false;
}

}  // namespace qm
