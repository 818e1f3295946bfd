/*
 * Removes every comment module as one undoable edit and reports the count. Pointers are gathered
 * first and destroyed in a second pass, so the module list is not walked while modules are
 * destroyed.
 */
#include "chart/RemoveComments.h"

#include <string>
#include <vector>

#include "chart/CreateModule.h"
#include "chart/OBox.h"
#include "chart/SnapshotTable.h"

namespace qm {

std::uint8_t RemoveComments(TOBox& box) {
    SnapshotBefore(box, EditOp::RemoveComments);
    std::vector<TFigure*> comments;
    for (const auto& m : box.Modules())
        if (m->Typ == TypComment) comments.push_back(m.get());
    for (TFigure* c : comments) DestroyModule(box, c);
    return static_cast<std::uint8_t>(comments.size());
}

void RemoveCommentsCommand(TOBox& box) {
    std::uint8_t n = RemoveComments(box);
    // Removing exactly one comment shows no message. The uint8_t count fits, because a chart holds
    // at most 255 modules.
    if (n == 0)
        box.dialogs().message("No comment found", MsgWarning);
    else if (n > 1)
        box.dialogs().message(std::to_string(n) + " comments has been removed\r\r" +
                                  "Use \"Undo\" (Ctrl-Z) for retrieve comments",
                              MsgInformation);
}

}  // namespace qm
