// Direct edit in the main window: the button, the editor over the module
// under the pointer, its popup menu, and the "asc" lexer.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QWheelEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <Qsci/qsciscintilla.h>

#include "ChartFixture.h"
#include "ShellFixture.h"
#include "canvas/ChartView.h"
#include "chart/ChartCheck.h"
#include "chart/UndoRing.h"
#include "text/AscLexer.h"
#include "commands/DirectEditCommand.h"
#include "commands/EditCommands.h"
#include "shell/MainActions.h"
#include "commands/PopupMenus.h"
#include "support/CodeTokens.h"

namespace qm::test {
namespace {

// Fixture for the main window with one new chart; until Open runs, box, a and c are null and Add
// must not be called, since Add writes into box.
struct DirectEditTest : ShellFixture {
    TOBox* box = nullptr;
    TFigure *a = nullptr, *c = nullptr;

    // Builds the chart every test starts from: sequence module A at page (200, 120) titled "A",
    // and a comment at (500, 120) whose text has three CRLF-separated lines.
    MainWindow& Open() {
        MainWindow& w = StartReady();
        w.show();
        w.NewClick();
        // Read after NewClick so that box is the chart of the tab just opened, which Add then
        // fills.
        box = w.current();
        a = Add(TypSequence, 200, 120, "A");
        c = Add(TypComment, 500, 120, "");
        c->Text = "first\r\nsecond\r\nthird";
        return w;
    }
    TFigure* Add(std::uint8_t typ, int left, int top, const std::string& title) {
        return AddModule(*box, typ, left, top, title);
    }
    QWidget* Viewport() { return window->activeTab()->view()->viewport(); }
    // Subtracts the page point under the viewport's origin, so page coordinates become viewport
    // coordinates; if that origin shows page (0, 40), page (210, 130) lands at (210, 90).
    QPoint OnScreen(int x, int y) { return QPoint(x, y) - window->activeTab()->view()->toPage(QPoint(0, 0)); }
    // Sent, not simulated: a simulated move to where the pointer already is gets lost.
    void MoveTo(int x, int y) {
        const QPointF at(OnScreen(x, y));
        // Neither a button nor held buttons: a plain hover, which is what opens the editor over a
        // module or closes it elsewhere.
        QMouseEvent e(QEvent::MouseMove, at, Viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Viewport(), &e);
    }
    DirectEditCommand* Command() { return window->findChild<DirectEditCommand*>(); }
    QTextEdit* Editor() { return window->dirEdit(); }
    // The editor's rectangle in the viewport's coordinates.
    QRect EditorOnViewport() {
        // Treats the editor's position as coordinates in the window and maps them into the
        // viewport, so the tests compare it with OnScreen points.
        return QRect(Viewport()->mapFrom(window.get(), Editor()->pos()), Editor()->size());
    }
};

TEST_F(DirectEditTest, ButtonRefusedAwayFromZoomOneAndTheZoomStaysWhileOn) {
    MainWindow& w = Open();
    // Zoom 3 is refused with a message, the button stays up and the mode stays off.
    box->Zoom = 3;
    w.actions().directEdit->trigger();
    EXPECT_FALSE(w.actions().directEdit->isChecked());
    EXPECT_FALSE(box->Pbx.DirectEdit);
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), "Direct text mode must\rbe used with zoom 1");

    // Zoom 2 is accepted, and the test expects it to be left as it is.
    box->Zoom = 2;
    w.actions().bold->trigger();
    w.actions().directEdit->trigger();
    EXPECT_TRUE(w.actions().directEdit->isChecked());
    // Bold stays down: the chart's lines are still bold.
    EXPECT_TRUE(w.actions().bold->isChecked());
    EXPECT_TRUE(box->Pbx.Bold);
    EXPECT_TRUE(box->Pbx.DirectEdit);
    // The tooltip exists only while the mode is on; switching off empties it again.
    EXPECT_EQ(Editor()->toolTip(), "Mouse wheel to enlarge editor");
    w.actions().directEdit->trigger();
    EXPECT_FALSE(box->Pbx.DirectEdit);
    EXPECT_TRUE(Editor()->toolTip().isEmpty());
}

TEST_F(DirectEditTest, TheEditorShowsItsHintEvenWithHintsOff) {
    MainWindow& w = Open();
    // Hints off must not hide the editor's own tooltip, which the sent ToolTip event shows.
    w.setHintsShown(false);
    w.actions().directEdit->trigger();
    MoveTo(a->Left + 10, a->Top + 10);
    QWidget* inside = Editor()->viewport();
    QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), inside->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(inside, &tip);
    EXPECT_EQ(QToolTip::text(), "Mouse wheel to enlarge editor");
    QToolTip::hideText();
}

TEST_F(DirectEditTest, TheEditorFloatsOverTheModuleAndWritesBackOnThePage) {
    MainWindow& w = Open();
    w.actions().directEdit->trigger();
    MoveTo(a->Left + 10, a->Top + 10);
    ASSERT_TRUE(Editor()->isVisible());
    EXPECT_EQ(Editor()->toPlainText(), "A");
    // The editor is the module plus 30 wide and four thirds of its height plus 18 high; a module
    // 96 by 40 would give 126 by 71.
    EXPECT_EQ(Editor()->size(), QSize(a->Width + 30, a->Height * 4 / 3 + 18));
    const QPoint centre = OnScreen(a->Left + a->Width / 2, a->Top + a->Height / 2);
    // One pixel of slack absorbs the halving of odd sizes when centring.
    EXPECT_LE(std::abs(EditorOnViewport().center().x() - centre.x()), 1);
    EXPECT_LE(std::abs(EditorOnViewport().center().y() - centre.y()), 1);
    EXPECT_EQ(Editor()->palette().color(QPalette::Base), QColor(255, 255, 245));

    // Three lines are typed but the title keeps two: "lost" is dropped, the accented letter is
    // stored as a single byte and the line break as CRLF.
    Editor()->setPlainText(QString::fromUtf8("Caf\u00e9\nau lait\nlost"));
    // Leaving the module hides the editor and writes its text back as one undoable change that
    // marks the chart modified.
    MoveTo(50, 500);
    EXPECT_FALSE(Editor()->isVisible());
    EXPECT_EQ(a->Title, "Caf\xe9\r\nau lait");
    EXPECT_TRUE(box->Pbx.Modified);
    EXPECT_EQ(box->UndoRing.UndoCount, 1);

    // A comment shows all its text, in its own size.
    MoveTo(c->Left + 3, c->Top + 3);
    EXPECT_EQ(Editor()->toPlainText(), "first\nsecond\nthird");
    // A comment's editor does not follow the module formula above: it holds every line at its own
    // size.
    EXPECT_EQ(Editor()->size(), QSize(200, 55));
}

TEST_F(DirectEditTest, WhatIsTypedIsInTheChartBeforeThePointerLeaves) {
    MainWindow& w = Open();
    w.actions().directEdit->trigger();
    MoveTo(a->Left + 10, a->Top + 10);
    // The window is made active and the editor focused so that the key clicks reach it.
    QApplication::setActiveWindow(&w);
    Editor()->setFocus();
    Editor()->moveCursor(QTextCursor::End);
    QTest::keyClicks(Editor(), "BC");
    // Each keystroke reaches the title at once, yet two keys count as one undo step.
    EXPECT_EQ(a->Title, "ABC");
    EXPECT_TRUE(box->Pbx.Modified);
    EXPECT_EQ(box->UndoRing.UndoCount, 1);
}

TEST_F(DirectEditTest, AScrollTakesTheEditorAlong) {
    MainWindow& w = Open();
    w.resize(500, 400);
    // A small window and a module far down leave room to scroll.
    a->Left = 300;
    a->Top = 300;
    w.actions().directEdit->trigger();
    MoveTo(a->Left + 10, a->Top + 10);
    const QRect before = EditorOnViewport();
    QScrollBar* bar = w.activeTab()->view()->verticalScrollBar();
    // More than 40 of range keeps the scroll below from being clamped, so the full 40-pixel shift
    // can be expected.
    ASSERT_GT(bar->maximum(), 40);
    bar->setValue(bar->value() + 40);
    EXPECT_EQ(EditorOnViewport(), before.translated(0, -40));
}

TEST_F(DirectEditTest, TheChartCheckClosesALeftoverEditor) {
    MainWindow& w = Open();
    w.actions().directEdit->trigger();
    MoveTo(a->Left + 10, a->Top + 10);
    ASSERT_TRUE(Editor()->isVisible());
    // The check hides the editor but leaves the mode on; hovering the comment opens it again.
    CheckChart(*box, false, "");
    EXPECT_FALSE(Editor()->isVisible());
    EXPECT_TRUE(box->Pbx.DirectEdit);  // the mode stays: the next module fills it again
    MoveTo(c->Left + 3, c->Top + 3);
    EXPECT_TRUE(Editor()->isVisible());
    // Switched off, the chart no longer calls back.
    w.actions().directEdit->trigger();
    // Switching the mode off clears the chart's callback, so later checks reach no editor.
    EXPECT_FALSE(static_cast<bool>(box->discardDirectEdit));
}

TEST_F(DirectEditTest, EnlargeAndTheWheel) {
    MainWindow& w = Open();
    w.actions().directEdit->trigger();
    MoveTo(a->Left + 10, a->Top + 10);
    Editor()->resize(200, 100);
    // Enlarge scales by one and a half, 200 by 100 becoming 300 by 150, and centres the editor on
    // the module again.
    Command()->EnlargeClick();
    EXPECT_EQ(Editor()->size(), QSize(300, 150));
    const QRect r = EditorOnViewport();
    const QPoint centre = OnScreen(a->Left + a->Width / 2, a->Top + a->Height / 2);
    EXPECT_LE(std::abs(r.center().x() - centre.x()), 1);
    EXPECT_LE(std::abs(r.center().y() - centre.y()), 1);
}

TEST_F(DirectEditTest, TheWheelKeepsTheEditorThreePixelsFromThePageEdge) {
    MainWindow& w = Open();
    a->Left = 8;
    a->Top = 8;
    w.actions().directEdit->trigger();
    MoveTo(a->Left + 10, a->Top + 10);
    // A delta of -240 is two standard wheel notches of 120 each.
    QWheelEvent e(QPointF(20, 20), Viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -240),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Viewport(), &e);
    // 48 pixels more each way, never below 200 by 100.
    EXPECT_EQ(Editor()->size(), QSize(std::max(200, a->Width + 30 + 48), std::max(100, a->Height * 4 / 3 + 18 + 48)));
    // Centred on a module near the page corner, the grown editor would stick out, so it is pushed
    // to three pixels from both edges.
    EXPECT_EQ(EditorOnViewport().topLeft(), OnScreen(3, 3));
    // The zoom is still 2 afterwards: with the editor up, the wheel resized it instead.
    EXPECT_EQ(box->Zoom, 2);
}

TEST_F(DirectEditTest, ACommentCopiedFromItsMenuKeepsItsLineBreaks) {
    Open();
    auto* menus = window->findChild<PopupMenus*>();
    // menuAt takes a page point; over the comment it must pick the comment menu.
    ASSERT_EQ(menus->menuAt({c->Left + 5, c->Top + 5}), menus->commentMenu());
    PopupMenus::Item(menus->commentMenu(), "&Copy")->trigger();
    // The copy keeps the comment's CRLF breaks rather than the editor's plain newlines.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "first\r\nsecond\r\nthird");
}

TEST_F(DirectEditTest, PopupMenuInOrderWithItsHints) {
    Open();
    QMenu* menu = Command()->popupMenu();
    QStringList texts;
    for (QAction* act : menu->actions()) texts << (act->isSeparator() ? QString("-") : act->text());
    // Separators are listed as "-" so that their positions are checked too.
    EXPECT_EQ(texts, QStringList({"&Enlarge", "-", "Cu&t", "C&opy", "&Select all", "&Paste", "&Undo", "-",
                                  "&Remove empty lines"}));
    struct Hint {
        QAction* action;
        const char *tip, *status, *key;
    };
    const Hint hints[] = {
        {Command()->cutAction(), "Cut", "Cut selected items", "Ctrl+X"},
        {Command()->copyAction(), "Copy", "Copy selected items", "Ctrl+C"},
        {Command()->selectAllAction(), "Select all", "Select all the document", "Ctrl+A"},
        {Command()->pasteAction(), "Paste", "Insert from clipboard", "Ctrl+V"},
        {Command()->undoAction(), "Undo", "Undo last action", "Ctrl+Z"},
        {Command()->eraseAction(), "Erase", "Remove selected items", "Del"},
    };
    for (const Hint& h : hints) {
        // Labels each failing expectation with the tip of the action being checked.
        SCOPED_TRACE(h.tip);
        EXPECT_EQ(h.action->toolTip(), h.tip);
        EXPECT_EQ(h.action->statusTip(), h.status);
        EXPECT_EQ(h.action->shortcut().toString(), h.key);
    }
    // Erase carries hints and a shortcut but is kept out of the popup menu.
    EXPECT_FALSE(menu->actions().contains(Command()->eraseAction()));
}

TEST_F(DirectEditTest, TextCommandsActOnTheFocusedEditor) {
    MainWindow& w = Open();
    w.actions().directEdit->trigger();
    MoveTo(a->Left + 10, a->Top + 10);
    QApplication::setActiveWindow(&w);
    Editor()->setFocus();
    Editor()->setPlainText("hello");
    // Select all then erase empties the focused editor, and undo brings "hello" back, so the
    // commands act on the editor's text rather than the chart.
    Command()->selectAllAction()->trigger();
    Command()->eraseAction()->trigger();
    EXPECT_EQ(Editor()->toPlainText(), "");
    Command()->undoAction()->trigger();
    EXPECT_EQ(Editor()->toPlainText(), "hello");
}

TEST_F(DirectEditTest, ChangingTabKeepsTheTextAndReleasesTheButton) {
    MainWindow& w = Open();
    TOBox* first = box;
    w.actions().directEdit->trigger();
    MoveTo(a->Left + 10, a->Top + 10);
    Editor()->setPlainText("Typed");
    // Opening another tab writes the typed text into A, switches the first chart's mode off and
    // releases the button.
    w.NewClick();
    EXPECT_EQ(a->Title, "Typed");
    EXPECT_FALSE(first->Pbx.DirectEdit);
    EXPECT_FALSE(w.actions().directEdit->isChecked());
    EXPECT_FALSE(Editor()->isVisible());
}

TEST_F(DirectEditTest, TheTimerReachesTheCommands) {
    MainWindow& w = Open();
    w.actions().directEdit->trigger();
    MoveTo(a->Left + 10, a->Top + 10);
    // Printing switches the mode off behind the button's back.
    box->Pbx.DirectEdit = false;
    // The timer finds the flag cleared and brings the button, the editor and the command's direct
    // pointer in line; waiting 400 ms lets it run.
    w.timer()->start();
    QTest::qWait(400);
    EXPECT_FALSE(w.actions().directEdit->isChecked());
    EXPECT_FALSE(Editor()->isVisible());
    EXPECT_EQ(Command()->direct(), nullptr);
    // The wheel may zoom again once a period has passed.
    MoveTo(50, 500);  // the standard cursor again
    box->CurrentModule = a;
    QWheelEvent e(QPointF(300, 300), Viewport()->mapToGlobal(QPointF(300, 300)), QPoint(), QPoint(0, 120),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Viewport(), &e);
    // The wheel sets the latch at once, and it is released again within the next 400 ms.
    EXPECT_TRUE(w.findChild<EditCommands*>()->wheelLatch());
    QTest::qWait(400);
    EXPECT_FALSE(w.findChild<EditCommands*>()->wheelLatch());
}

TEST(AscLexer, NamesStylesAndColoursTheCode) {
    AscLexer lexer;
    EXPECT_STREQ(lexer.language(), "asc");
    EXPECT_EQ(AscLexer::extensions(), QStringList({"c", "cpp", "cxx", "h", "hpp"}));
    EXPECT_EQ(AscLexer::lineComment(), "//");
    EXPECT_EQ(lexer.description(CodeKeyword), QString::fromUtf8("mot reserv\u00e9"));
    EXPECT_EQ(lexer.defaultColor(CodeString), QColor(255, 128, 64));
    EXPECT_TRUE(lexer.defaultFont(CodePreprocessor).italic());
    EXPECT_TRUE(lexer.defaultFont(CodeKeyword).bold());
    EXPECT_FALSE(lexer.defaultFont(CodeIdentifier).bold());
    // 13 pixels, given in points: the editor reads a pixel size as a point size of -1.
    const QFont code = lexer.defaultFont(CodeDefault);
    EXPECT_EQ(code.pixelSize(), -1);
    // Points times dots per inch over 72 give pixels; at 96 dots per inch, 9.75 points make 13
    // pixels, and half a pixel of slack is allowed.
    EXPECT_NEAR(code.pointSizeF() * QGuiApplication::primaryScreen()->logicalDotsPerInchY() / 72, 13, 0.5);

    QsciScintilla editor;
    editor.setLexer(&lexer);
    AscLexer::applyEditorLook(editor);
    editor.setText(AscLexer::sampleText());
    // Styles the whole text so that SCI_GETSTYLEAT returns the lexer's styles.
    lexer.styleText(0, editor.length());
    auto styleAt = [&](const char* piece) {
        // The offset is counted in UTF-8 bytes, as Scintilla counts positions, and only the first
        // occurrence of each piece is looked at.
        const int pos = AscLexer::sampleText().toUtf8().indexOf(piece);
        EXPECT_GE(pos, 0) << piece;
        return static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, pos));
    };
    EXPECT_EQ(styleAt("/* Sample"), CodeComment);
    EXPECT_EQ(styleAt("((a)"), CodePreprocessor);  // the #define's second line
    EXPECT_EQ(styleAt("int main"), CodeKeyword);
    EXPECT_EQ(styleAt("main"), CodeIdentifier);
    EXPECT_EQ(styleAt("1.5e-3"), CodeNumber);
    EXPECT_EQ(styleAt("\"text\""), CodeString);
    EXPECT_EQ(styleAt("0b101"), CodeNumber);
    EXPECT_EQ(styleAt("'c'"), CodeString);
    EXPECT_EQ(styleAt("= 10"), CodeSymbol);
    // The function body folds.
    const int braceLine = 4;
    // The zero-based line with the function's opening brace must be a fold header, with the line
    // below it one level above the base.
    const int level = static_cast<int>(editor.SendScintilla(QsciScintillaBase::SCI_GETFOLDLEVEL, braceLine));
    EXPECT_TRUE(level & QsciScintillaBase::SC_FOLDLEVELHEADERFLAG);
    EXPECT_EQ(editor.SendScintilla(QsciScintillaBase::SCI_GETFOLDLEVEL, braceLine + 1) &
                  QsciScintillaBase::SC_FOLDLEVELNUMBERMASK,
              QsciScintillaBase::SC_FOLDLEVELBASE + 1);
    // Detaches the lexer, a local object, from the editor before both go out of scope.
    editor.setLexer(nullptr);
}

TEST_F(DirectEditTest, ALongTitleWidensTheEditorAboutItsModuleSoNothingScrolls) {
    MainWindow& w = Open();
    a->Title = "Start the pump motor\r\nthen open valve";
    w.actions().directEdit->trigger();
    MoveTo(a->Left + 10, a->Top + 10);
    ASSERT_TRUE(Editor()->isVisible());
    // Pending events are processed so that the editor's layout and scroll bar are settled before
    // they are read.
    QApplication::processEvents();
    EXPECT_GT(Editor()->width(), a->Width + 30);
    // A scroll bar maximum of 0 means the widened editor shows the longest line whole.
    EXPECT_EQ(Editor()->horizontalScrollBar()->maximum(), 0);
    const QPoint centre = OnScreen(a->Left + a->Width / 2, a->Top + a->Height / 2);
    EXPECT_LE(std::abs(EditorOnViewport().center().x() - centre.x()), 1);
}

}  // namespace
}  // namespace qm::test
