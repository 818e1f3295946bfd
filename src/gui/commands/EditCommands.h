#pragma once
// The Edit menu, the Cut / Copy / Paste buttons, the "Chart" toolbar toggles,
// the keyboard and the mouse wheel, acting on the current chart. The rules
// live in the core (CommandState, KeyCommands, WheelCommand); this class only
// connects the widgets to them.
#include <QElapsedTimer>
#include <QObject>
#include <functional>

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

    // The wheel zoomed less than 300 ms ago: it may not zoom again yet.
    bool wheelLatch() const;
    // The 300 ms timer: the Auto link button shows the current chart's option
    // (other commands switch it too), and a latch that has run its time goes.
    void timerTick();
    // Milliseconds of a steady clock; tests step their own.
    void setClock(std::function<qint64()> clock) { clock_ = std::move(clock); }
    // The "Chart" toolbar's buttons show the current chart's options as they are.
    void syncChartButtons();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chartToggle(QAction* a, bool down);
    // The wheel while direct edit is on sizes the editor.
    void directEditWheel(TOBox& box, ChartTab& tab, int delta);
    void repaint();

    qint64 now() const { return clock_ ? clock_() : steady_.elapsed(); }

    MainWindow& window_;
    // The latch is held for 300 ms from the step that set it: a timer period
    // that ends between two notches must not let the second one zoom too.
    bool latch_ = false;
    qint64 latchedAt_ = 0;
    QElapsedTimer steady_;
    std::function<qint64()> clock_;
};

}  // namespace qm
