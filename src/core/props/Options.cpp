/*
 * Moves the options check boxes between the settings and the dialog. ReadOptions fills the boxes
 * and StoreOptions writes all nine back on OK. CloseOptions runs on every close, writes only the
 * superposition and grid boxes, and pushes them into the current chart.
 */
#include "props/Options.h"

#include "chart/OBox.h"
#include "support/Dialogs.h"
#include "support/Settings.h"

namespace qm {

OptionsView ReadOptions(const Settings& s) {
    OptionsView v;
    v.hints = s.Hints();
    v.messages = s.Messages();
    v.sound = s.Sound();
    v.openLast = s.OpenLast();
    v.backup = s.Backup();
    v.noSuperposition = s.NoSuperposition();
    v.useGrid = s.UseGrid();
    v.boldLines = s.BoldLines();
    v.showCoordinates = s.ShowCoordinates();
    return v;
}

void StoreOptions(Settings& s, const OptionsView& v) {
    s.setHints(v.hints);
    s.setMessages(v.messages);
    s.setSound(v.sound);
    s.setOpenLast(v.openLast);
    s.setBackup(v.backup);
    s.setNoSuperposition(v.noSuperposition);
    s.setUseGrid(v.useGrid);
    s.setBoldLines(v.boldLines);
    s.setShowCoordinates(v.showCoordinates);
}

void BoldLinesClicked(TOBox* current, bool bold) {
    if (!current) return;
    current->Pbx.Bold = bold;
    current->Repaint();
}

bool ApplyDefaultOptions(Settings& s, Dialogs& dialogs) {
    if (!dialogs.message("Configure all parameters ?\r", MsgQuestion)) return false;
    s.ApplyDefaults();
    return true;
}

void CloseOptions(Settings& s, const OptionsView& v, TOBox* current) {
    s.setNoSuperposition(v.noSuperposition);
    s.setUseGrid(v.useGrid);
    if (!current) return;
    current->NoSuperposition = v.noSuperposition;
    const Colour bg = current->colours().BackgroundColour;
    // With the grid on, its colour differs from the background by bit 4 of each channel: a
    // 0xFFFFFF background gives 0xEFEFEF. With the grid off it is the background colour itself and
    // so cannot be seen.
    current->Grid = v.useGrid ? (bg ^ 0x101010) : bg;
}

}  // namespace qm
