// The Edit menu, the keyboard, the wheel and the "Chart" toolbar on the
// current chart, driven through the main window's widgets.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>

#include "ChartFixture.h"
#include "ShellFixture.h"
#include "canvas/ChartView.h"
#include "canvas/LinkTrace.h"
#include "chart/ChartClipboard.h"
#include "chart/KeyCommands.h"
#include "chart/UndoRing.h"
#include "commands/EditCommands.h"
#include "shell/MainActions.h"

namespace qm::test {
namespace {

struct EditCommandsTest : ShellFixture {
    TOBox* box = nullptr;
    TFigure *a = nullptr, *b = nullptr;

    // A shown window with one chart of two sequences, its view focused.
    MainWindow& Open() {
        MainWindow& w = StartReady();
        w.show();
        w.NewClick();
        box = w.current();
        a = Add(100, 40, "A");
        b = Add(100, 200, "B");
        FocusView();
        return w;
    }
    TFigure* Add(int left, int top, const std::string& title) {
        return AddModule(*box, TypSequence, left, top, title);
    }
    QWidget* Viewport() { return window->activeTab()->view()->viewport(); }
    void FocusView() {
        QApplication::setActiveWindow(window.get());
        window->activeTab()->view()->setFocus();
    }
    void Key(int key, Qt::KeyboardModifiers mods = {}) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
    }
    void Wheel(int delta) {
        QWheelEvent e(QPointF(300, 300), Viewport()->mapToGlobal(QPointF(300, 300)), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Viewport(), &e);
    }
    void Select(TFigure* m) { m->DrawColour = box->colours().SelectionColour; }
};

// With nothing selected, Cut, Copy and Paste start disabled and Copy image enabled; a selection
// flips Cut and Copy on and Copy image off, and a filled clipboard enables Paste. Each check
// follows an aboutToShow emit because the enabling is only worked out when the menu opens.
TEST_F(EditCommandsTest, EditMenuEnablingWhenItOpens) {
    MainWindow& w = Open();
    MainActions& act = w.actions();
    emit act.editMenu->aboutToShow();
    EXPECT_FALSE(act.cut->isEnabled());
    EXPECT_FALSE(act.copy->isEnabled());
    EXPECT_FALSE(act.paste->isEnabled());
    EXPECT_TRUE(act.copyImageMenu->isEnabled());
    EXPECT_FALSE(act.undo->isEnabled());
    EXPECT_FALSE(act.redo->isEnabled());

    act.selectAll->trigger();
    EXPECT_TRUE(box->IsSelected(*a) && box->IsSelected(*b));
    emit act.editMenu->aboutToShow();
    EXPECT_TRUE(act.cut->isEnabled());
    EXPECT_TRUE(act.copy->isEnabled());
    EXPECT_FALSE(act.copyImageMenu->isEnabled());

    act.copy->trigger();
    act.unselectAll->trigger();
    EXPECT_FALSE(box->IsSelected(*a));
    emit act.editMenu->aboutToShow();
    EXPECT_TRUE(act.paste->isEnabled());
    act.paste->trigger();
    // The two copied modules are pasted beside the two originals: 2 + 2 = 4.
    EXPECT_EQ(box->ModuleCount(), 4);
    EXPECT_TRUE(box->Pbx.Modified);
}

// Undo and redo share one ring, whether they come from Ctrl+Z or from the actions.
TEST_F(EditCommandsTest, MenuCutCanBeUndoneAndRedoFollowsUndo) {
    MainWindow& w = Open();
    MainActions& act = w.actions();
    Select(b);
    act.cut->trigger();
    ASSERT_EQ(box->ModuleCount(), 1);
    EXPECT_TRUE(dialogs.messages().empty());
    // A single cut leaves a single snapshot.
    EXPECT_EQ(box->UndoRing.UndoCount, 1);

    // Ctrl+Z goes through the focused view, so this checks the keyboard route to the same undo
    // ring the menu uses.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->ModuleCount(), 2);
    EXPECT_TRUE(act.redo->isEnabled());
    act.redo->trigger();
    EXPECT_EQ(box->ModuleCount(), 1);
    // After the one redo there is nothing left to redo.
    EXPECT_FALSE(act.redo->isEnabled());

    // "U&ndo" is enabled while there is a snapshot to go back to.
    ASSERT_EQ(box->UndoRing.UndoCount, 1);
    emit act.editMenu->aboutToShow();
    ASSERT_TRUE(act.undo->isEnabled());
    act.undo->trigger();
    EXPECT_EQ(box->ModuleCount(), 2);
    EXPECT_TRUE(act.redo->isEnabled());
    emit act.editMenu->aboutToShow();
    // With the only snapshot used up, Undo is disabled again.
    EXPECT_FALSE(act.undo->isEnabled());
}

TEST_F(EditCommandsTest, ToolbarCutCopyPaste) {
    MainWindow& w = Open();
    Select(a);
    // Copy leaves the chart as it is and fills the program-wide clipboard, not the chart's.
    w.actions().copyButton->trigger();
    EXPECT_TRUE(w.program().clipboard.ClipboardFilled());
    w.actions().pasteButton->trigger();
    EXPECT_EQ(box->ModuleCount(), 3);
    w.actions().cutButton->trigger();  // the pasted copy is the selection now
    EXPECT_EQ(box->ModuleCount(), 2);
    EXPECT_EQ(box->UndoRing.UndoCount, 2);  // the paste and the cut, each undone by itself
}

// The Ctrl keys reach the chart because Open gave the view the focus.
TEST_F(EditCommandsTest, ControlKeysActOnTheChart) {
    Open();
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(box->IsSelected(*a) && box->IsSelected(*b));
    Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(window->program().clipboard.ClipboardFilled());
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->ModuleCount(), 4);
    Key(Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);  // AltGr+V types a character
    EXPECT_EQ(box->ModuleCount(), 4);
    Key(Qt::Key_X, Qt::ControlModifier);
    // Only the two pasted copies are selected after the paste, so the cut takes 4 down to 2.
    EXPECT_EQ(box->ModuleCount(), 2);
    // Ctrl+X is undone by itself, bringing back what it cut; then the paste.
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->ModuleCount(), 4);
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->ModuleCount(), 2);
}

// With the direct edit box focused, Ctrl+A, Z, X and V belong to the QTextEdit: no module gets
// selected, no module is cut or pasted, and the chart's undo ring keeps only the snapshot pushed
// here.
TEST_F(EditCommandsTest, TextKeysInTheDirectEditBoxAreTheEditorsOnly) {
    MainWindow& w = Open();
    box->Pbx.DirectEdit = true;
    QTextEdit* editor = w.dirEdit();
    editor->setGeometry(10, 10, 200, 60);
    editor->show();
    editor->setPlainText(QStringLiteral("typed"));
    // The snapshot is pushed before the title changes, so a Ctrl+Z that reached the chart would
    // bring the old title back; "Edited" staying proves it did not.
    PushUndo(*box);
    a->Title = "Edited";
    editor->setFocus();
    // If the focus had not moved, the keys below would go to the chart and the checks would fail
    // for the wrong reason.
    ASSERT_EQ(QApplication::focusWidget(), editor);
    Key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(box->IsSelected(*a) || box->IsSelected(*b));
    EXPECT_TRUE(editor->textCursor().hasSelection());
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_X, Qt::ControlModifier);
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->ModuleCount(), 2);
    EXPECT_EQ(a->Title, "Edited");
    EXPECT_EQ(box->UndoRing.UndoCount, 1);
    EXPECT_FALSE(w.actions().redo->isEnabled());
    editor->hide();
}

TEST_F(EditCommandsTest, APasteLandsAtTheRightEdgeOfTheViewWhateverItsWidth) {
    MainWindow& w = Open();
    // Two widths in turn show the paste position follows the current viewport width rather than
    // one kept from the first resize.
    for (int width : {1500, 900}) {
        SCOPED_TRACE(width);
        w.resize(width, 700);
        // The pending resize and layout events are processed so the viewport and ClientWidth
        // already hold the new width.
        QApplication::processEvents();
        const int shown = Viewport()->width();
        EXPECT_EQ(box->ClientWidth, shown);
        box->DeselectAll();
        Select(a);
        ASSERT_TRUE(CopyCommand(*box));
        Key(Qt::Key_V, Qt::ControlModifier);
        const TFigure& pasted = *box->Modules().back();
        // The pasted modules' bounds (5 pixels around them) end 25 pixels before the edge.
        EXPECT_EQ(pasted.Left + pasted.Width + 5, shown - 25);
    }
}

TEST_F(EditCommandsTest, ZoomArrowAndDeleteKeysNeedTheTabsFocused) {
    MainWindow& w = Open();
    ASSERT_TRUE(w.tabs()->isAncestorOf(QApplication::focusWidget()));
    Key(Qt::Key_I);
    EXPECT_EQ(box->Zoom, 1);
    Key(Qt::Key_Z);
    EXPECT_EQ(box->Zoom, 2);
    Key(Qt::Key_O);
    EXPECT_EQ(box->Zoom, 3);
    Key(Qt::Key_Z);

    Select(a);
    const int left = a->Left;
    Key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(a->Left, left + 1);
    Key(Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
    // The Ctrl step is (ModuleWidth + 128) shifted right by Zoom + 2; at Zoom 2 and a ModuleWidth
    // of 112 that is 240 >> 4 = 15 pixels.
    EXPECT_EQ(a->Left, left + 1 + ((box->ModuleWidth + 128) >> (box->Zoom + 2)));

    // The queued yes answers the confirmation; only a, the selected module, goes, leaving b.
    dialogs.yesAnswers = {true};
    Key(Qt::Key_Delete);
    EXPECT_EQ(dialogs.lastMessage()->text, "Remove all modules and arrows ?");
    EXPECT_EQ(box->ModuleCount(), 1);

    // With the focus elsewhere the keys are not the chart's.
    w.dirEdit()->show();
    w.dirEdit()->setFocus();
    Key(Qt::Key_I);
    EXPECT_EQ(box->Zoom, 2);
    w.dirEdit()->hide();
}

// The clock lambda reads the local now, so the test sets the times EditCommands sees, and
// timerTick stands in for the window's timer; notches at 1000, 1100 and 1290 ms give one zoom
// step, to 1.
TEST_F(EditCommandsTest, ThreeWheelNotchesInOneTimerPeriodZoomOneStep) {
    Open();
    EditCommands* commands = window->findChild<EditCommands*>();
    qint64 now = 1000;
    commands->setClock([&now] { return now; });
    box->CurrentModule = a;
    Wheel(120);
    now += 100;
    Wheel(120);
    // The window's timer fires between the notches: the latch still holds.
    now += 190;
    commands->timerTick();
    Wheel(120);
    EXPECT_EQ(box->Zoom, 1);
    now += 20;  // 300 ms after the step
    commands->timerTick();
    Wheel(-120);
    EXPECT_EQ(box->Zoom, 2);
    // The latch is still set after the step back to 2.
    EXPECT_TRUE(commands->wheelLatch());

    // Without a current module or a selected link the wheel is the view's.
    now += 300;
    commands->timerTick();
    box->CurrentModule = nullptr;
    box->LinkOwner = nullptr;
    Wheel(120);
    EXPECT_EQ(box->Zoom, 2);
}

// A link from a to b is traced, and the mouse sits over a's exit, so the wheel moves the link's
// arrow head instead of zooming or setting the latch; the opposite notch puts the head back where
// it was.
TEST_F(EditCommandsTest, TheWheelOverALinkedOutputMovesItsArrowHead) {
    Open();
    ASSERT_TRUE(TraceLink(*box, a, b, 0, false, 0));
    box->CurrentModule = a;
    const int head = a->Link[0]->Head;
    QTest::mouseMove(Viewport(), QPoint(148, 76));  // a's exit: the down arrow
    Wheel(120);  // away from the user: back along the link
    EXPECT_LT(a->Link[0]->Head, head);
    EXPECT_EQ(box->Zoom, 2);
    EXPECT_FALSE(window->findChild<EditCommands*>()->wheelLatch());
    Wheel(-120);
    EXPECT_EQ(a->Link[0]->Head, head);
}

// With direct edit on, one notch takes 24 pixels off each side of the editor, 400 x 300 to 376 x
// 276, and centres it on the current module; a 1-pixel slack allows for rounding.
TEST_F(EditCommandsTest, TheWheelSizesTheDirectEditorAndCentresItOnTheModule) {
    MainWindow& w = Open();
    box->Pbx.DirectEdit = true;
    box->CurrentModule = a;
    QTextEdit* editor = w.dirEdit();
    editor->setGeometry(0, 0, 400, 300);
    Wheel(120);
    EXPECT_EQ(editor->size(), QSize(376, 276));
    // The module centre is mapped from viewport coordinates into the window's, where the editor's
    // geometry is compared.
    const QPoint centre = Viewport()->mapTo(&w, QPoint(a->Left + a->Width / 2, a->Top + a->Height / 2));
    EXPECT_LE(std::abs(editor->geometry().center().x() - centre.x()), 1);
    EXPECT_LE(std::abs(editor->geometry().center().y() - centre.y()), 1);
    EXPECT_EQ(box->Zoom, 2);  // no zoom while direct edit is on
}

TEST_F(EditCommandsTest, ChartToolbarToggles) {
    MainWindow& w = Open();
    MainActions& act = w.actions();
    act.shadow->trigger();
    EXPECT_TRUE(box->Background & kBackgroundShadows);
    act.shadow->trigger();
    EXPECT_FALSE(box->Background & kBackgroundShadows);

    // A disabled QAction ignores trigger(), so the auto link button is enabled by hand first.
    act.autoLink->setEnabled(true);
    act.autoLink->trigger();
    EXPECT_TRUE(box->Pbx.AutoLink);

    act.bold->trigger();
    EXPECT_TRUE(box->Pbx.Bold);
    act.blackWhite->trigger();  // Bold stays down: the lines are still bold
    EXPECT_TRUE(act.blackWhite->isChecked());
    EXPECT_TRUE(act.bold->isChecked());
    EXPECT_TRUE(box->Pbx.Bold);
    box->Pbx.Bold = false;  // switched off by another command (placing a module)
    // The buttons' checked states are refreshed from the chart on the timer tick, so a change made
    // elsewhere shows only after a tick.
    window->findChild<EditCommands*>()->timerTick();
    EXPECT_FALSE(act.bold->isChecked());
    // Black-and-white on switches the program's colours to the black scheme; a second trigger
    // brings back the white one.
    EXPECT_EQ(w.program().colours.BackgroundColour, kBlackScheme.BackgroundColour);
    act.blackWhite->trigger();
    EXPECT_EQ(w.program().colours.BackgroundColour, kWhiteScheme.BackgroundColour);

    box->Pbx.AutoLink = false;  // switched off by another command
    window->findChild<EditCommands*>()->timerTick();
    EXPECT_FALSE(act.autoLink->isChecked());
    box->Pbx.AutoLink = true;
    window->findChild<EditCommands*>()->timerTick();
    EXPECT_TRUE(act.autoLink->isChecked());

    // A second chart without auto link: the button follows the chart shown.
    w.NewClick();
    EXPECT_FALSE(act.autoLink->isChecked());
    w.tabs()->activate(0);
    EXPECT_TRUE(act.autoLink->isChecked());
    EXPECT_TRUE(act.shadow->isChecked() == bool(box->Background & kBackgroundShadows));
}

}  // namespace
}  // namespace qm::test
