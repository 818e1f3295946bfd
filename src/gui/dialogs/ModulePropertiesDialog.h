#pragma once
// The module properties dialog (TDescSeqForm): the title of a module and,
// for a sequence, its ISO 5807 aspect, previewed on the chart as it is chosen.
#include <QDialog>
#include <functional>

#include "props/ModuleProperties.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qm {

class TFigure;

class ModulePropertiesDialog : public QDialog {
    Q_OBJECT
public:
    explicit ModulePropertiesDialog(QWidget* parent = nullptr);

    // Help by context number ("&Help" and F1).
    std::function<void(int)> onHelp;

    // Opens on m with its kind letter; true when OK changed the module.
    bool Go(TFigure& m, char kind);

    static constexpr int kAspectHelpContext = 7;

    QPlainTextEdit* titleBox() const { return title_; }
    QLabel* guidance() const { return guidance_; }
    QGroupBox* aspectGroup() const { return aspect_; }
    QButtonGroup* aspectButtons() const { return aspects_; }
    QPushButton* helpButton() const { return help_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showHelp(int context);

    ModulePropertiesSession session_;
    QPlainTextEdit* title_;
    QLabel* guidance_;
    QGroupBox* aspect_;
    QButtonGroup* aspects_;
    QPushButton* help_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

}  // namespace qm
