#pragma once
// The rules of the options dialog: its check boxes are the program settings.
namespace qm {

class Dialogs;
class Settings;
class TOBox;

struct OptionsView {
    bool hints = false;
    bool messages = false;
    bool sound = false;
    bool openLast = false;
    bool backup = false;
    bool noSuperposition = false;
    bool useGrid = false;
    bool boldLines = false;
    bool showCoordinates = false;
};

OptionsView ReadOptions(const Settings& s);
// OK: every box into its field.
void StoreOptions(Settings& s, const OptionsView& v);

// "Bold lines" clicked: the current chart's bold option follows the box.
void BoldLinesClicked(TOBox* current, bool bold);

// "&By default": true when the user agreed and the defaults were applied.
bool ApplyDefaultOptions(Settings& s, Dialogs& dialogs);

// Whenever the dialog closes: the superposition and grid options are taken
// from their boxes and applied to the current chart.
void CloseOptions(Settings& s, const OptionsView& v, TOBox* current);

}  // namespace qm
