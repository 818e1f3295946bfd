#pragma once
// The Edit menu, the Cut / Copy / Paste buttons, the "Chart" toolbar toggles,
// the keyboard and the mouse wheel, acting on the current chart. The rules
// live in the core (CommandState, KeyCommands, WheelCommand); this class only
// connects the widgets to them.
#include <QObject>

class QAction;
class QKeyEvent;
class QWheelEvent;

namespace qm {

class ChartTab;
class MainWindow;
class TOBox;

class EditCommands : public QObject {
    Q_OBJECT
public:
    // Connects the window's edit and chart toolbar actions and watches keys
    // and the wheel; owned by the window.
    explicit EditCommands(MainWindow& window);

    // Enables the Edit menu's items for the current chart (also for the page menu).
    void editMenuOpening();

    void UndoClick();
    void RedoClick();
    void CutClick();
    void CopyClick();
    void PasteClick();

    // A key as the main window sees it before the focused control; true when taken.
    bool keyDown(QKeyEvent* event);
    // The wheel over the current chart's view; true when the event is spent.
    bool wheel(QWheelEvent* event);

    bool wheelLatch() const { return latch_; }
    // The 300 ms timer: the wheel may change the zoom again, and the Auto link
    // button shows the current chart's option (other commands switch it too).
    void timerTick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chartToggle(QAction* a, bool down);
    // The wheel while direct edit is on sizes the editor.
    void directEditWheel(TOBox& box, ChartTab& tab, int delta);
    void syncChartButtons();
    void repaint();

    MainWindow& window_;
    bool latch_ = false;  // the wheel changed the zoom in this timer period
};

}  // namespace qm
