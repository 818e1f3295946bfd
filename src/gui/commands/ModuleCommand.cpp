/*
 * Maps each module button's tag to a module type and a look letter, then creates that module as
 * the one being placed on the current chart. If no chart is current, one is opened in auto link
 * first. Any module still waiting to be placed is cancelled before the new one is made.
 */
#include "commands/ModuleCommand.h"

#include <QAction>

#include "canvas/Placing.h"
#include "chart/CreateModule.h"
#include "chart/OBox.h"
#include "shell/MainWindow.h"

namespace qm {

ModuleCommand::ModuleCommand(MainWindow& window) : QObject(&window), window_(window) {
    for (QAction* a : window.actions().moduleButtons)
        connect(a, &QAction::triggered, this, [this, a] { bFigureClick(a->data().toInt()); });
}

// Tags 0..15 are the type itself with no letter. Every other tag gives TypSequence, with a letter
// only for 16..22; for example, tag 18 gives TypSequence and 'D', and tag 30 gives TypSequence
// with letter 0.
void ModuleCommand::TypeOfTag(int tag, int* typ, char* letter) {
    static constexpr char kLetters[] = {'I', 'E', 'S', 'D', 'F', 'A', 'M'};
    *letter = 0;
    if (tag >= 0 && tag <= 15) {
        *typ = tag;
        return;
    }
    *typ = TypSequence;
    if (tag >= 16 && tag <= 22) *letter = kLetters[tag - 16];
}

void ModuleCommand::bFigureClick(int tag) {
    MainActions& actions = window_.actions();
    if (!window_.current()) {
        window_.NewClick();
        actions.autoLink->setEnabled(true);
        actions.autoLink->setChecked(true);
        if (TOBox* box = window_.current()) box->Pbx.AutoLink = true;
    }
    TOBox* box = window_.current();
    if (!box) return;
    box->Pbx.Bold = false;
    int typ = 0;
    char letter = 0;
    TypeOfTag(tag, &typ, &letter);
    // Choosing a start module enables the auto link action again, even on a chart that already
    // existed.
    if (typ == TypStart) actions.autoLink->setEnabled(true);
    // A module still waiting to be placed would stay in the chart unseen.
    if (box->ModuleBeingPlaced) CancelPlacement(*box);
    box->PlacementLetter = letter;
    CreateModule(*box, static_cast<std::uint8_t>(typ), 0x8000);
    // If CreateModule left nothing being placed, the letter is cleared so it does not carry over
    // to a later placement.
    if (!box->ModuleBeingPlaced) box->PlacementLetter = 0;
    box->Repaint();
}

}  // namespace qm
