#pragma once
// The options dialog (TOptionsForm) "Options": the program settings as check
// boxes. OK stores them all; any close applies the grid and superposition
// options to the current chart.
#include <QDialog>
#include <functional>

#include "props/Options.h"

class QCheckBox;
class QPushButton;

namespace qm {

class Dialogs;
class Settings;
class TOBox;

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    OptionsDialog(Settings& settings, Dialogs& dialogs, QWidget* parent = nullptr);

    // The current chart, or none.
    std::function<TOBox*()> current = [] { return static_cast<TOBox*>(nullptr); };
    // After "&By default" applied the defaults (the main window's tool tips follow Hints).
    std::function<void()> onDefaults;
    // After OK stored the boxes (the "Mouse pointer" toolbar follows ShowCoordinates).
    std::function<void()> onStored;

    // Shows the dialog, modal unless it is already shown; true when closed by OK.
    bool Go();

    OptionsView boxes() const;
    QCheckBox* hintBox() const { return hints_; }
    QCheckBox* messagesBox() const { return messages_; }
    QCheckBox* soundBox() const { return sound_; }
    QCheckBox* openLastBox() const { return openLast_; }
    QCheckBox* backupBox() const { return backup_; }
    QCheckBox* superpositionBox() const { return superposition_; }
    QCheckBox* useGridBox() const { return useGrid_; }
    QCheckBox* boldBox() const { return bold_; }
    QCheckBox* coordinatesBox() const { return coordinates_; }
    QPushButton* defaultsButton() const { return defaults_; }
    QPushButton* okButton() const { return ok_; }

    void done(int result) override;

private:
    void fill();

    Settings& settings_;
    Dialogs& dialogs_;
    QCheckBox* hints_;
    QCheckBox* messages_;
    QCheckBox* sound_;
    QCheckBox* openLast_;
    QCheckBox* backup_;
    QCheckBox* superposition_;
    QCheckBox* useGrid_;
    QCheckBox* bold_;
    QCheckBox* coordinates_;
    QPushButton* defaults_;
    QPushButton* ok_;
};

}  // namespace qm
