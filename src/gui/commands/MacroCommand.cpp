/*
 * Opens the macro window on the current chart. If no chart is open, it first makes one in auto
 * link. It then turns shadows off and clears auto link before computing the insertion point and
 * group letter, and repaints the chart once the window returns.
 */
#include "commands/MacroCommand.h"

#include <QAction>

#include "chart/OBox.h"
#include "macro/PlaceStructure.h"
#include "macro/MacroWindow.h"
#include "shell/MainWindow.h"

namespace qm {

MacroCommand::MacroCommand(MainWindow& window) : QObject(&window), window_(window) {
    form_ = new MacroWindow(window.program(), window.rootFolder() + QStringLiteral("Macros/"), &window);
    connect(window.actions().macro, &QAction::triggered, this, [this] { bMacroClick(); });
}

void MacroCommand::bMacroClick() {
    MainActions& actions = window_.actions();
    if (!window_.current()) {
        // A new chart starts in auto link, as from the module buttons.
        window_.NewClick();
        actions.autoLink->setEnabled(true);
        actions.autoLink->setChecked(true);
        if (TOBox* made = window_.current()) made->Pbx.AutoLink = true;
    }
    TOBox* box = window_.current();
    if (!box) return;
    if (actions.shadow->isChecked()) {
        actions.shadow->setChecked(false);
        // Clears only the shadow bits of the background and leaves the other bits as they were.
        box->Background &= static_cast<std::uint16_t>(~kBackgroundShadows);
        box->Repaint();
    }
    box->Pbx.AutoLink = false;
    actions.autoLink->setChecked(false);
    const MacroInsertion at = MacroCommandPoint(*box);
    // The macro window is not opened when NoGroupLetterLeft reports that the chart has no letter
    // to give.
    if (NoGroupLetterLeft(*box, at.GroupLetter)) return;
    form_->Go(at.InsertX, at.InsertY, at.GroupLetter);
    // The chart is fetched again instead of reusing box, so only a chart that is still current
    // after the window closes gets repainted.
    if (TOBox* back = window_.current()) back->Repaint();
}

}  // namespace qm
