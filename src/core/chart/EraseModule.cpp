#include "chart/EraseModule.h"

#include "canvas/LinkTrace.h"
#include "chart/CreateModule.h"
#include "chart/EraseLink.h"
#include "chart/OBox.h"
#include "chart/SnapshotTable.h"

namespace qm {

namespace {

struct Gap {
    TFigure* up = nullptr;    // first upstream module
    TFigure* down = nullptr;  // downstream module of output 0
    int output = 0;           // the upstream module's output that entered the erased one
};

Gap GapOf(const TFigure& m) {
    Gap g;
    g.up = m.UpStream.Vide() ? nullptr : m.UpStream[0];
    g.down = m.DownStream[0];
    g.output = g.up && g.up->DownStream[1] == &m ? 1 : 0;
    return g;
}

void EraseAndBridge(TOBox& box, TFigure* m, bool bridge) {
    Gap g = GapOf(*m);
    DestroyModule(box, m);
    // Between a module and itself the bridge would be a loop onto that module,
    // which the chart check erases from a sequence: there is no gap to bridge.
    if (bridge && g.up && g.down && box.Owns(g.up) && box.Owns(g.down) && g.down != m && g.up != g.down) {
        TraceLink(box, g.up, g.down, g.output, false, 0);
        if (box.DanglingMacroLink && !HasDanglingMacroLink(box)) box.DanglingMacroLink = false;
    }
}

}  // namespace

bool EraseModule(TOBox& box, TFigure* given) {
    if (given) {
        if (!box.Owns(given)) return false;
        EraseAndBridge(box, given, true);
        return true;
    }
    TFigure* m = box.CurrentModule;
    if (!m || !box.Owns(m)) return false;
    if (m->Typ == TypSequence && m->UpStream.Count() == 1 && m->DownStream[0]) {
        int choice = 0;
        if (!IsMacroMember(*m)) {
            choice = box.dialogs().choose(
                "If the sequence includes only one\rincoming link, it is possible to\rreplace it by a simple link.",
                "Keep a link|Erase linl|Cancel|", "To erase module \"" + m->Title + "\"", false);
        }
        if (choice == 2) return false;
        SnapshotBefore(box, EditOp::EraseModule);
        EraseAndBridge(box, m, choice == 0);
        return true;
    }
    // A macro member erased without a bridge is the one interactive erase that does not push.
    if (!IsMacroMember(*m)) SnapshotBefore(box, EditOp::EraseModule);
    EraseAndBridge(box, m, false);
    return true;
}

bool EraseModuleCommand(TOBox& box) {
    TFigure* m = box.CurrentModule;
    if (!m || !box.Owns(m)) return false;
    if (m->Typ == TypDecision && IsMacroMember(*m) && !(m->File.size() >= 5 && m->File[4] == 'S')) {
        char group = GroupLetter(*m);
        if (!box.dialogs().message("To suppress the module \"" + m->Title + "\" would damage the macro " +
                                       std::string(1, group) + " :\r" +
                                       "So, it cannot be supressed alone.\r\r" + "Suppess entiere macro ?",
                                   MsgQuestion))
            return false;
        EraseWholeMacro(box, group);
        return true;
    }
    return EraseModule(box, nullptr);
}

void EraseWholeMacro(TOBox& box, char group) {
    SnapshotBefore(box, EditOp::EraseWholeMacro);
    // Each erase may take annotations along, so the walk starts over each time.
    for (bool found = true; found;) {
        found = false;
        for (const auto& m : box.Modules()) {
            if (IsMacroMember(*m) && GroupLetter(*m) == group) {
                EraseModule(box, m.get());
                found = true;
                break;
            }
        }
    }
}

}  // namespace qm
