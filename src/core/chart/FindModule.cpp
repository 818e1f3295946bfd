/*
 * Lets the user pick a module by title and either erase it or move it to the last mouse point.
 * TitleList fills the chooser, and FindModule matches the chosen text.
 */
#include "chart/FindModule.h"

#include "canvas/LinkFollow.h"
#include "chart/EraseModule.h"
#include "chart/OBox.h"
#include "support/Text.h"

namespace qm {

std::vector<std::string> TitleList(const TOBox& box) {
    std::vector<std::string> titles;
    for (const auto& m : box.Modules())
        if (m->Typ != TypComment && m->Typ != TypAnnotation) titles.push_back(Flatten(m->Title, " "));
    return titles;
}

bool FindModule(TOBox& box, const std::string& text, bool erase) {
    // Both sides are trimmed, and the first match in module order wins when titles repeat.
    const std::string wanted = Trim(text);
    TFigure* found = nullptr;
    for (const auto& m : box.Modules()) {
        if (Trim(Flatten(m->Title, " ")) == wanted) {
            found = m.get();
            break;
        }
    }
    if (!found) {
        box.dialogs().message("Module \"" + text + "\" not found", MsgWarning);
        return false;
    }
    // Erasing through a given module bridges the gap and takes no snapshot.
    if (erase) return EraseModule(box, found);
    box.dialogs().message("Module found at X=" + std::to_string(found->Left) +
                              "   Y=" + std::to_string(found->Top),
                          MsgInformation);
    // The old position is reported first; then the module moves to MousePoint and BougeLiens drags
    // its arrows along.
    found->Left = box.MousePoint.x;
    found->Top = box.MousePoint.y;
    BougeLiens(box, *found, false);  // its arrows come along
    box.Repaint();
    return true;
}

bool CaptureModuleCommand(TOBox& box, bool erase) {
    std::string list;
    for (const auto& t : TitleList(box)) list += t + "\r\n";
    // list carries the choices in and the chosen string out.
    if (!box.dialogs().chooseString("To capture a module", list, 200, false, 1 | 2)) return false;
    return FindModule(box, list, erase);
}

}  // namespace qm
