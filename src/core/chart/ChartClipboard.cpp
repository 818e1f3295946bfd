#include "chart/ChartClipboard.h"

#include "canvas/LinkFollow.h"
#include "chart/ChartStream.h"
#include "chart/CreateModule.h"
#include "chart/OBox.h"
#include "chart/ShiftModules.h"
#include "chart/SnapshotTable.h"

namespace qm {

bool Copy(TOBox& box, bool refuseMembers) {
    if (box.CountSelected(false) == 0) {
        box.dialogs().message("No selected module found\r\rCannot continue..", MsgInformation);
        return false;
    }
    if (refuseMembers) {
        // Counted here rather than through the one-byte selection count, which
        // wraps to 0 when all 255 modules are selected members.
        int members = 0;
        for (const auto& m : box.Modules())
            if (box.IsSelected(*m) && IsMacroMember(*m)) ++members;
        if (members > 0) {
            box.dialogs().message("THe selection contains " + std::to_string(members) +
                                      " modules of macro-structure :\r" + "Cannot copy them..\r" +
                                      "Use \"Macro-Structure\" button\r\r" + "Command aborted",
                                  MsgWarning);
            return false;
        }
    }
    box.program().clipboard.Fill(WriteChartStream(box, true));
    return true;
}

bool Cut(TOBox& box) {
    if (!Copy(box, true)) return false;
    DeleteModules(box, true);
    return true;
}

bool CutCommand(TOBox& box) {
    UndoAction action(box);  // a refused cut leaves no snapshot behind
    SnapshotBefore(box, EditOp::Cut);
    return Cut(box);
}

bool Paste(TOBox& box, int dx, int dy) {
    const ChartClipboard& clip = box.program().clipboard;
    if (!clip.ClipboardFilled()) return false;
    box.DeselectAll();
    if (!ReadChartStream(box, clip.Stream(), true, nullptr)) return false;
    if (dx == 0) {
        Rect b = box.Bounds(0);
        dx = box.ClientWidth - b.right - 25;
        dy = -b.top;
    }
    ShiftModules(box, dx, 0);
    ShiftModules(box, 0, dy);
    // Ends kept off the page's edge on the way follow their modules again.
    SelectionLinksFollow(box);
    return true;
}

}  // namespace qm
