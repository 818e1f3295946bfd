#pragma once
// The macro window (TMacroForm): the library list, the structure drawn in a
// preview chart, its code, the subroutine name and the placing button. What
// it does lives in the core's MacroSession; the window shows it.
#include <QDialog>
#include <memory>

#include "macro/MacroSession.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class QWidget;
class QsciScintilla;

namespace qm {

class ChartView;
class Program;

class MacroWindow : public QDialog {
    Q_OBJECT
public:
    // folder: the library, RootFolder + "Macros/".
    MacroWindow(Program& program, const QString& folder, QWidget* parent = nullptr);
    ~MacroWindow() override;

    // Opens for one placing and returns when the window closes.
    void Go(int insertX, int insertY, char groupLetter);
    // Everything Go does before the modal loop (tests drive the window from here).
    void prepare(int insertX, int insertY, char groupLetter);

    void MacListClick();
    void edSPChange();
    void bZoomClick();
    void bImplanterClick();
    void bCancelClick();

    MacroSession& session() { return session_; }
    ChartView* sb() const { return sb_; }
    QListWidget* MacList() const { return MacList_; }
    QsciScintilla* sxEdit() const { return sxEdit_; }
    QLabel* AideLab() const { return AideLab_; }
    QToolButton* bZoom() const { return bZoom_; }
    QLineEdit* edSP() const { return edSP_; }
    QPushButton* bImplanter() const { return bImplanter_; }
    QPushButton* bCancel() const { return bCancel_; }

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormClose();
    void fillList();
    void showPreview();
    void dropPreview();
    void sync();
    void place();

    Program& program_;
    MacroSession session_;
    QWidget* sbHolder_ = nullptr;
    ChartView* sb_ = nullptr;
    QListWidget* MacList_ = nullptr;
    QsciScintilla* sxEdit_ = nullptr;
    QWidget* Panel1_ = nullptr;
    QLabel* AideLab_ = nullptr;
    QToolButton* bZoom_ = nullptr;
    QLabel* SPLab_ = nullptr;
    QLineEdit* edSP_ = nullptr;
    QPushButton* bImplanter_ = nullptr;
    QPushButton* bCancel_ = nullptr;
    bool filling_ = false;
    bool sized_ = false;
};

}  // namespace qm
