/*
 * Routes the Edit menu, the Cut/Copy/Paste buttons, the chart toolbar toggles, key presses and
 * wheel events of the main window to core commands on the current chart. Keys and wheel arrive
 * through an application-wide event filter that keeps only events for this window's widgets;
 * keyDown and wheel then decide whether the core takes them. A wheel zoom sets a latch stamped
 * with the clock, which wheelLatch reads as held for 300 ms. The window's timer clears an expired
 * latch and resyncs the toolbar toggles with the chart's options, since other commands change them
 * too.
 */
#include "commands/EditCommands.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>

#include "canvas/ChartMouse.h"
#include "canvas/ChartView.h"
#include "canvas/WheelCommand.h"
#include "chart/CommandState.h"
#include "chart/FindModule.h"
#include "chart/KeyCommands.h"
#include "chart/OBox.h"
#include "chart/RemoveComments.h"
#include "chart/UndoRing.h"
#include "shell/ChartTab.h"
#include "shell/ChartTabs.h"
#include "commands/DirectEditCommand.h"
#include "shell/MainWindow.h"

namespace qm {

namespace {
constexpr qint64 kWheelLatchMs = 300;
}  // namespace

EditCommands::EditCommands(MainWindow& window) : QObject(&window), window_(window) {
    // Started first, so now() counts from construction whenever no test clock is set.
    steady_.start();
    MainActions& a = window.actions();
    connect(a.editMenu, &QMenu::aboutToShow, this, &EditCommands::editMenuOpening);
    connect(a.undo, &QAction::triggered, this, &EditCommands::UndoClick);
    connect(a.redo, &QAction::triggered, this, &EditCommands::RedoClick);
    connect(a.cut, &QAction::triggered, this, &EditCommands::CutClick);
    connect(a.cutButton, &QAction::triggered, this, &EditCommands::CutClick);
    connect(a.copy, &QAction::triggered, this, &EditCommands::CopyClick);
    connect(a.copyButton, &QAction::triggered, this, &EditCommands::CopyClick);
    connect(a.paste, &QAction::triggered, this, &EditCommands::PasteClick);
    connect(a.pasteButton, &QAction::triggered, this, &EditCommands::PasteClick);
    connect(a.selectAll, &QAction::triggered, this, [this] {
        if (TOBox* box = window_.current()) SelectAllCommand(*box);
    });
    connect(a.unselectAll, &QAction::triggered, this, [this] {
        if (TOBox* box = window_.current()) UnselectAllCommand(*box);
    });
    for (QAction* find : {a.captureModule, a.eraseModule})
        connect(find, &QAction::triggered, this, [this, find] {
            // Both actions share this handler; the action's data picks the flag, 1 giving true and
            // any other value false.
            if (TOBox* box = window_.current()) CaptureModuleCommand(*box, find->data().toInt() == 1);
            repaint();
        });
    connect(a.eraseComments, &QAction::triggered, this, [this] {
        if (TOBox* box = window_.current()) RemoveCommentsCommand(*box);
        repaint();
    });

    for (QAction* t : {a.blackWhite, a.shadow, a.bold, a.autoLink})
        connect(t, &QAction::triggered, this, [this, t](bool down) { chartToggle(t, down); });
    connect(window.tabs(), &ChartTabs::tabSelected, this, [this] { syncChartButtons(); });
    connect(window.timer(), &QTimer::timeout, this, &EditCommands::timerTick);

    // An application-wide filter sees events before their target does; eventFilter narrows them to
    // this window.
    qApp->installEventFilter(this);
}

// Zoomed at 1000 ms, the latch holds at 1299 and has gone at 1300.
bool EditCommands::wheelLatch() const { return latch_ && now() - latchedAt_ < kWheelLatchMs; }

void EditCommands::timerTick() {
    // An expired latch is cleared here; one still inside its 300 ms survives a tick that falls
    // between two notches.
    if (!wheelLatch()) latch_ = false;
    // Other commands change these too (a file opened black, the options' bold lines).
    syncChartButtons();
}

void EditCommands::repaint() {
    if (TOBox* box = window_.current()) box->Repaint();
}

void EditCommands::editMenuOpening() {
    const EditMenuState s = EditMenuEnabling(window_.current());
    MainActions& a = window_.actions();
    a.cut->setEnabled(s.cut);
    a.copy->setEnabled(s.copy);
    a.paste->setEnabled(s.paste);
    a.copyImageMenu->setEnabled(s.copyImage);
    // Enabled while the chart has a snapshot to go back to.
    const TOBox* box = window_.current();
    // Read only as the menu opens, like the other items above.
    a.undo->setEnabled(box && box->UndoRing.UndoCount > 0);
}

void EditCommands::UndoClick() {
    TOBox* box = window_.current();
    if (!box) return;
    Undo(*box);
    box->Repaint();
    // Any undo enables Redo and a redo disables it again, so the button offers one redo after each
    // undo.
    window_.actions().redo->setEnabled(true);
    syncChartButtons();
}

void EditCommands::RedoClick() {
    TOBox* box = window_.current();
    if (!box) return;
    Redo(*box);
    box->Repaint();
    window_.actions().redo->setEnabled(false);
    syncChartButtons();
}

void EditCommands::CutClick() {
    if (TOBox* box = window_.current()) CutFromMenu(*box);
}

void EditCommands::CopyClick() {
    if (TOBox* box = window_.current()) CopyCommand(*box);
}

void EditCommands::PasteClick() {
    if (TOBox* box = window_.current()) PasteCommand(*box);
}

void EditCommands::chartToggle(QAction* t, bool down) {
    MainActions& a = window_.actions();
    // Each button shows its own option: pressing B/W does not release a Bold
    // whose lines stay bold.
    TOBox* box = window_.current();
    if (!box) return;
    if (t == a.blackWhite) {
        BlackBackgroundButton(*box, down);
    } else if (t == a.shadow) {
        ShadowButton(*box, down);
    } else if (t == a.bold) {
        box->Pbx.Bold = down;
    } else if (t == a.autoLink) {
        box->Pbx.AutoLink = down;
    }
    box->Repaint();
    syncChartButtons();
}

void EditCommands::syncChartButtons() {
    TOBox* box = window_.current();
    if (!box) return;
    MainActions& a = window_.actions();
    // A disabled Auto link button keeps its state; only an enabled one follows the chart.
    if (a.autoLink->isEnabled()) a.autoLink->setChecked(box->Pbx.AutoLink);
    a.shadow->setChecked(box->Background & kBackgroundShadows);
    a.blackWhite->setChecked(box->Background & kBackgroundBlack);
    a.bold->setChecked(box->Pbx.Bold);
}

bool EditCommands::keyDown(QKeyEvent* event) {
    TOBox* box = window_.current();
    if (!box) return false;
    // What is typed in the direct-edit box is the box's text, never the chart's:
    // its Ctrl+A selects its text, its Ctrl+Z undoes its typing.
    QWidget* focus = QApplication::focusWidget();
    QTextEdit* editor = window_.dirEdit();
    // While the direct-edit editor or a child of it has focus, every key is left to it.
    if (focus && editor && (focus == editor || editor->isAncestorOf(focus))) return false;
    // Control characters, also while direct edit is on; they still reach the focused control.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    // Ctrl with Alt is AltGr on many keyboards: a character, not a command.
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && event->key() >= Qt::Key_A &&
        event->key() <= Qt::Key_Z) {
        // Ctrl+A gives 1 and Ctrl+Z gives 26; the key is still passed on (false) so the focused
        // control gets it too.
        const int code = event->key() - Qt::Key_A + 1;
        if (ChartControlChar(*box, code) == CharResult::Undone) {
            window_.actions().redo->setEnabled(true);
            syncChartButtons();
        }
        return false;
    }
    // With direct edit on, navigation keys are not taken for the chart.
    if (box->Pbx.DirectEdit) return false;
    ChartTabs* tabs = window_.tabs();
    // Navigation keys count only while focus is inside the visible tabs widget, not in a dialog or
    // editor elsewhere in the window.
    if (!tabs->isVisible() || !focus || !(focus == tabs || tabs->isAncestorOf(focus))) return false;
    ChartKey key;
    switch (event->key()) {
        case Qt::Key_Left: key = ChartKey::Left; break;
        case Qt::Key_Right: key = ChartKey::Right; break;
        case Qt::Key_Up: key = ChartKey::Up; break;
        case Qt::Key_Down: key = ChartKey::Down; break;
        case Qt::Key_Delete: key = ChartKey::Delete; break;
        case Qt::Key_I: key = ChartKey::ZoomIn; break;
        case Qt::Key_O: key = ChartKey::ZoomOut; break;
        case Qt::Key_Z: key = ChartKey::ZoomOne; break;
        default: return false;
    }
    // Shift alone counts as shifted; Shift with Ctrl or Alt does not.
    ChartKeyDown(*box, key, mods == Qt::ShiftModifier);
    box->Repaint();
    return true;
}

bool EditCommands::wheel(QWheelEvent* event) {
    TOBox* box = window_.current();
    ChartTab* tab = window_.activeTab();
    // Only the active tab's own box is driven, so the interaction passed below belongs to the same
    // chart.
    if (!box || !tab || &tab->Box() != box) return false;
    const int delta = event->angleDelta().y();
    bool latched = wheelLatch();
    const WheelResult result = ChartWheel(*box, tab->mouse()->interaction(), delta, latched);
    if (result == WheelResult::Zoomed) {
        // Each zoom renews the stamp, so continuous scrolling keeps the next notches latched; a
        // Latched result repaints without renewing.
        latch_ = true;
        latchedAt_ = now();
    }
    switch (result) {
        case WheelResult::ArrowHead:
        case WheelResult::Zoomed:
        case WheelResult::Latched:
            box->Repaint();
            event->accept();
            return true;
        case WheelResult::DirectEdit:
            directEditWheel(*box, *tab, delta);
            event->accept();
            return true;
        case WheelResult::None: return false;
    }
    // Reached only by a result not listed above.
    return false;
}

void EditCommands::directEditWheel(TOBox& box, ChartTab& tab, int delta) {
    // The direct-edit command's rules when it lent the editor (centring keeps 3 pixels off the edge).
    if (auto* command = window_.findChild<DirectEditCommand*>(); command && command->direct()) {
        command->direct()->Wheel(delta);
        return;
    }
    QTextEdit* editor = window_.dirEdit();
    const TFigure* m = box.CurrentModule;
    const EditorSize size =
        DirectEditorWheel({editor->width(), editor->height()}, delta, m && m->Typ == TypDecision);
    editor->resize(size.width, size.height);
    if (!m) return;
    // Centred again on the module, in the window's coordinates.
    QWidget* viewport = tab.view()->viewport();
    // Module Left 100, Width 60, Top 40, Height 20 gives page centre (130,50); subtracting the
    // scroll gives viewport coordinates, mapped to the window, and the editor's centre is put
    // there.
    const QPoint centre = QPoint(m->Left + m->Width / 2, m->Top + m->Height / 2) - tab.view()->toPage(QPoint(0, 0));
    const QPoint at = viewport->mapTo(&window_, centre);
    editor->move(at.x() - size.width / 2, at.y() - size.height / 2);
}

bool EditCommands::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses and wheel turns, and only on widgets of this main window.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::Wheel) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &window_) return false;
    if (event->type() == QEvent::KeyPress) {
        // A key climbs from the focused control to its parents: take it once.
        QWidget* focus = QApplication::focusWidget();
        // A key goes to the focused widget and then climbs to its parents; acting only at the
        // focus, or at the window when nothing has focus, runs keyDown once per press.
        if (focus ? widget != focus : !widget->isWindow()) return false;
        return keyDown(static_cast<QKeyEvent*>(event));
    }
    ChartTab* tab = window_.activeTab();
    // The wheel is taken only over the active view's viewport, not its scroll bars or other
    // widgets.
    if (!tab || widget != tab->view()->viewport()) return false;
    return wheel(static_cast<QWheelEvent*>(event));
}

}  // namespace qm
