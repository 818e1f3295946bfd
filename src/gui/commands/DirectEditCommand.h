#pragma once
// The shell's side of direct edit: the "Direct Edit Mode" button, the main
// window's DirEdit lent to the current chart, its popup menu ("&Enlarge" and
// the text commands) and its hint. The rules are the core's DirectText.
#include <QObject>
#include <QPointer>
#include <memory>

#include "canvas/DirectText.h"

class QAction;
class QMenu;
class QTextEdit;

namespace qm {

class ChartTab;
class MainWindow;

class DirectEditCommand : public QObject, private DirectEditor {
    Q_OBJECT
public:
    // Connects the window's Direct Edit Mode button; owned by the window.
    explicit DirectEditCommand(MainWindow& window);
    ~DirectEditCommand() override;

    // The button pressed or released: the switch on the current chart; the
    // button shows the result.
    void DirectEditClick(bool down);
    // Off on whichever chart has it, writing back what the editor holds.
    void switchOff();
    void EnlargeClick();

    DirectText* direct() const { return direct_.get(); }
    QMenu* popupMenu() const { return popup_; }
    // The text commands of the popup menu, and "&Erase", which is in no menu.
    QAction* cutAction() const { return cut_; }
    QAction* copyAction() const { return copy_; }
    QAction* selectAllAction() const { return selectAll_; }
    QAction* pasteAction() const { return paste_; }
    QAction* undoAction() const { return undo_; }
    QAction* eraseAction() const { return erase_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // DirectEditor, in page coordinates of the active chart.
    std::string text() const override;
    void setText(const std::string& text) override;
    EditorBox box() const override;
    void place(const EditorBox& b) override;
    void setColour(Colour c) override;
    bool shown() const override;
    void show() override;
    void hide() override;

    void buildMenu();
    void release();  // forgets the chart, without touching it
    QPoint pageOrigin() const;

    MainWindow& window_;
    // The width the editor's lines need to show without scrolling sideways.
    int textWidth() const;

    QTextEdit* editor_;
    QMenu* popup_ = nullptr;
    QAction *enlarge_ = nullptr, *cut_ = nullptr, *copy_ = nullptr, *selectAll_ = nullptr, *paste_ = nullptr,
            *undo_ = nullptr, *removeEmpty_ = nullptr, *erase_ = nullptr;
    std::unique_ptr<DirectText> direct_;
    QPointer<ChartTab> tab_;  // the chart the editor is lent to
    QList<QMetaObject::Connection> scrolls_;  // the chart's scroll bars move the editor along
};

}  // namespace qm
