/*
 * Checks how the main window's shell is laid out and what state it starts in: menu captions and
 * separators, each toolbar's title, hint, dock area and buttons, which items are enabled before
 * and after charts open, the window and direct-editor fonts, and tool tips that follow the hints
 * option on toolbar buttons and over modules on the canvas. Every test builds a fresh window
 * through the fixture's StartReady. Tests that change the hints option write the settings first,
 * start the window, and reset it at the end of each pass so that the next pass reads the new
 * value. The helpers Items and Buttons turn a menu or toolbar into a caption list that is compared
 * with an expected list.
 */
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QImage>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QMenu>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>

#include "ChartFixture.h"
#include "ShellFixture.h"
#include "canvas/ChartView.h"
#include "chart/Figure.h"
#include "shell/ChartTab.h"

using namespace qm;
using namespace qm::test;

using Layout = ShellFixture;

namespace {
// Menu captions in order, "-" for a separator.
QStringList Items(const QMenu* menu) {
    QStringList out;
    // Each separator is written as "-" so that the expected list shows where the groups split.
    for (const QAction* a : menu->actions()) out << (a->isSeparator() ? QString("-") : a->text());
    return out;
}
// Gives one caption per toolbar entry and skips separators. A tool button whose action has no text
// gives its own text, or its tool tip if that is empty. A label widget gives its label text. Every
// other entry gives its action's text.
QStringList Buttons(const QToolBar* bar) {
    QStringList out;
    for (QAction* a : bar->actions()) {
        if (a->isSeparator()) continue;
        // The button branch is taken only when the action's text is empty. Buttons whose actions
        // carry text fall through to the action text at the end.
        if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a)); b && a->text().isEmpty())
            out << (b->text().isEmpty() ? b->toolTip() : b->text());
        else if (auto* l = qobject_cast<QLabel*>(bar->widgetForAction(a)))
            out << l->text();
        else
            out << a->text();
    }
    return out;
}
}  // namespace

// The Files menu's fixed layout, then the enabled states it takes with no chart, one chart and two
// charts.
TEST_F(Layout, FilesMenuItemsSeparatorsAndEnabling) {
    MainWindow& w = StartReady();
    const MainActions& a = w.actions();
    EXPECT_EQ(Items(a.filesMenu), QStringList({"&New", "Op&en", "&Reopen", "-", "&Save", "Sa&ve as",
                                               "E&xport as text", "-", "Close", "&Close all others", "&Close all",
                                               "-", "&Print", "-", "&Quit"}));
    EXPECT_EQ(Items(a.printMenu), QStringList({"&Configure printer", "&Print flowchart"}));
    // Both recent-file lists hold ten actions right after start.
    EXPECT_EQ(a.reopenMenu->actions().size(), 10);
    EXPECT_EQ(a.recentDropDown->actions().size(), 10);
    EXPECT_EQ(a.exportText->toolTip(), "Format compatible .INI\nExtension .ALT");

    // No chart: the items of a chart are off, "Options" is on.
    for (QAction* item : {a.save, a.saveAs, a.exportText, a.close, a.closeAll}) EXPECT_FALSE(item->isEnabled());
    // The print submenu and the edit drop-down are switched off as a whole while no chart exists.
    EXPECT_FALSE(a.printMenu->isEnabled());
    EXPECT_FALSE(a.editDropDown->isEnabled());
    EXPECT_TRUE(a.options->isEnabled());

    // The close-all items need two charts; the others follow any open chart.
    w.NewClick();
    // The close items are only re-enabled by filesMenuOpening, so the test calls it the way
    // opening the menu would before it reads the states.
    w.files().filesMenuOpening();
    // With a single chart there is nothing to close besides it, so both multi-chart close items
    // stay off.
    EXPECT_FALSE(a.closeAll->isEnabled());
    EXPECT_FALSE(a.closeOthers->isEnabled());
    EXPECT_TRUE(a.printMenu->isEnabled());
    EXPECT_TRUE(a.editDropDown->isEnabled());
    // A second chart is what turns closeAll and closeOthers on.
    w.NewClick();
    w.files().filesMenuOpening();
    EXPECT_TRUE(a.closeAll->isEnabled());
    EXPECT_TRUE(a.closeOthers->isEnabled());
}

// Each toolbar's title, hint, dock area and captions, then the first state of its buttons and the
// colour of the pointer label.
TEST_F(Layout, ToolbarsTheirButtonsAndFirstStates) {
    MainWindow& w = StartReady();
    const MainActions& a = w.actions();
    // The expected description of one toolbar. An empty hint means the bar has no tool tip.
    struct Bar {
        QToolBar* bar;
        const char* title;
        const char* hint;
        Qt::ToolBarArea area;
        QStringList buttons;
    };
    const Bar bars[] = {
        {a.filesBar, "Files / Edit", "Default bar", Qt::TopToolBarArea,
         {"New chart", "Open / Reopen", "Save", "Print", "Cut", "Copy", "Paste", "Help"}},
        {a.menusBar, "Menus", "", Qt::TopToolBarArea, {"Files", "Edit", "Tools", "Help"}},
        {a.chartBar, "Chart", "", Qt::TopToolBarArea,
         {"B/W background", "Shadow", "Bold", "Auto link", "Direct Edit Mode"}},
        {a.mouseBar, "Mouse pointer", "", Qt::TopToolBarArea, {"X:0000 Y:0000"}},
        {a.moduleBar, "Module", "Module bar", Qt::LeftToolBarArea, {}},
    };
    for (const Bar& b : bars) {
        SCOPED_TRACE(b.title);
        EXPECT_EQ(b.bar->windowTitle(), b.title);
        EXPECT_EQ(b.bar->toolTip(), b.hint);
        EXPECT_EQ(w.toolBarArea(b.bar), b.area);
        // An empty expected list skips the caption comparison for that bar.
        if (!b.buttons.isEmpty()) {
            EXPECT_EQ(Buttons(b.bar), b.buttons);
        }
        EXPECT_TRUE(b.bar->isMovable());
    }
    // Open/Reopen is a split button: a click opens, and the arrow drops down the recent list.
    EXPECT_EQ(a.openReopen->popupMode(), QToolButton::MenuButtonPopup);
    // Save stays off until a chart is open.
    EXPECT_FALSE(a.saveButton->isEnabled());
    // The chart toggles can be checked but stay disabled until a chart exists.
    for (QAction* t : {a.blackWhite, a.shadow, a.bold, a.autoLink, a.directEdit}) {
        EXPECT_TRUE(t->isCheckable()) << t->text().toStdString();
        EXPECT_FALSE(t->isEnabled()) << t->text().toStdString();
    }
    EXPECT_EQ(a.xyLab->objectName(), "XYLab");
    // Red as drawn, not only as set.
    w.show();
    const QImage lab = a.xyLab->grab().toImage();
    int red = 0;
    for (int y = 0; y < lab.height(); ++y)
        for (int x = 0; x < lab.width(); ++x) {
            const QColor c = lab.pixelColor(x, y);
            // A pixel counts as red when red is above 150 and green and blue are below 100. For
            // example (200, 30, 30) counts and (200, 120, 0) does not. More than 20 such pixels
            // must appear.
            red += c.red() > 150 && c.green() < 100 && c.blue() < 100;
        }
    EXPECT_GT(red, 20);
    EXPECT_GE(a.moduleButtons.size(), 12);
}

// The window's base font and text colour, the direct editor's setup, and the tab widget's setup.
TEST_F(Layout, WindowFontAndDirectEditor) {
    MainWindow& w = StartReady();
    EXPECT_EQ(w.font().pixelSize(), 11);
    EXPECT_EQ(w.palette().color(QPalette::WindowText), QColor(0, 0, 128));
    QTextEdit* d = w.dirEdit();
    EXPECT_EQ(d->objectName(), "DirEdit");
    EXPECT_EQ(d->font().pixelSize(), 13);
    EXPECT_EQ(d->lineWrapMode(), QTextEdit::NoWrap);
    // The direct editor starts with zero size.
    EXPECT_EQ(d->size(), QSize(0, 0));
    EXPECT_EQ(w.tabs()->objectName(), "_Classeur");
    EXPECT_TRUE(w.tabs()->tabsClosable());
    EXPECT_TRUE(w.tabs()->tabBar()->toolTip().isEmpty());
}

// A toolbar button shows its tip only when the hints option is on.
TEST_F(Layout, ToolTipsFollowTheHintsOption) {
    // Each pass writes the option before StartReady so the new window reads it.
    for (const bool hints : {true, false}) {
        SCOPED_TRACE(hints);
        Settings s = Defaults();
        s.setHints(hints);
        WriteSettings(s);
        MainWindow& w = StartReady();
        w.show();
        // Any tip left from earlier is hidden first, so the text read below comes from this event
        // alone.
        QToolTip::hideText();
        QWidget* button = w.actions().filesBar->widgetForAction(w.actions().newChart);
        // A synthetic tool-tip request at (4, 4) inside the button, with the global position
        // worked out from the button.
        QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), button->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(button, &help);
        EXPECT_EQ(QToolTip::text(), hints ? QString("New chart") : QString());
        QToolTip::hideText();
        // Destroying the window lets the next pass's StartReady build one that reads the other
        // setting.
        window.reset();
    }
}

namespace {
// A hidden tip keeps its text while it fades out.
void HideTip() {
    QToolTip::hideText();
    // Waits at most 100 × 10 ms, about one second, for the tip to stop being visible.
    for (int i = 0; i < 100 && QToolTip::isVisible(); ++i) QTest::qWait(10);
}
// Text counts only while the tip is visible, because a fading tip still reports its old text.
QString ShownTip() { return QToolTip::isVisible() ? QToolTip::text() : QString(); }
}  // namespace

// Over a module the canvas tip shows the hint, or the module's text when there is no hint, and
// nothing when the option is off.
TEST_F(Layout, ModuleHintsShowOnTheCanvasAsTheHintsOptionSays) {
    struct Case {
        std::uint8_t typ;
        std::string hint, text;
        QString shown;
    };
    const Case cases[] = {
        {TypComment, "Double click to text edit", "a note", "Double click to text edit"},
        {TypSequence, "if(a)\r\n{\r\n  A_B;\r\n}", "A_A;", "if(a)\n{\n  A_B;\n}"},  // a macro head: its code
        {TypSequence, "", "x = 1;", "x = 1;"},  // no hint: the module's text
        {TypSequence, "", "", ""},
    };
    for (const bool hints : {true, false}) {
        Settings s = Defaults();
        s.setHints(hints);
        WriteSettings(s);
        MainWindow& w = StartReady();
        w.show();
        w.NewClick();
        ChartView* view = w.activeTab()->view();
        // Every case adds a new module at (200, 160) and hides it afterwards, so each request
        // lands on the newest module only.
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "hints " << hints << " " << c.shown.toStdString());
            TFigure* m = AddModule(*w.current(), c.typ, 200, 160, "M");
            m->Hint = c.hint;
            m->Text = c.text;
            HideTip();
            // Converts a page point five pixels inside the module to viewport coordinates by
            // subtracting the page point under the viewport's origin. With no scrolling that gives
            // (205, 165).
            const QPoint at = QPoint(m->Left + 5, m->Top + 5) - view->toPage(QPoint(0, 0));
            QHelpEvent help(QEvent::ToolTip, at, view->viewport()->mapToGlobal(at));
            QApplication::sendEvent(view->viewport(), &help);
            EXPECT_EQ(ShownTip(), hints ? c.shown : QString());
            m->Visible = false;  // out of the way of the next case
        }
        // Over the bare page nothing shows.
        HideTip();
        // (700, 500) is taken to be bare page, well away from the hidden modules.
        QHelpEvent page(QEvent::ToolTip, QPoint(700, 500), view->viewport()->mapToGlobal(QPoint(700, 500)));
        QApplication::sendEvent(view->viewport(), &page);
        EXPECT_EQ(ShownTip(), QString());
        window.reset();
    }
}

// After its menu closes with the pointer elsewhere, a menu button must be painted exactly as
// before the hover.
TEST_F(Layout, MenuButtonsDropTheirFrameOnceTheirMenuCloses) {
    MainWindow& w = StartReady();
    w.show();
    QApplication::processEvents();
    for (const char* caption : {"Files", "Edit"}) {
        SCOPED_TRACE(caption);
        QToolButton* button = nullptr;
        // The button is found by its text. If several match, the last one found is used.
        for (auto* b : w.actions().menusBar->findChildren<QToolButton*>())
            if (b->text() == caption) button = b;
        ASSERT_NE(button, nullptr);
        w.NewClick();  // "Edit" needs a chart
        // The reference picture is taken before any hover.
        const QImage plain = button->grab().toImage();
        // The pointer comes onto the button, opens its menu and leaves with the menu.
        QCursor::setPos(w.mapToGlobal(QPoint(w.width() / 2, w.height() - 20)));
        QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), button->mapToGlobal(QPointF(4, 4)));
        QApplication::sendEvent(button, &enter);
        // showMenu blocks until the menu closes, so this timer is what ends it after 50 ms and
        // lets the test go on.
        QTimer::singleShot(50, button->menu(), [button] { button->menu()->hide(); });
        button->showMenu();
        // Gives the button time to repaint before its state and picture are compared.
        QTest::qWait(20);
        EXPECT_FALSE(button->underMouse());
        EXPECT_EQ(button->grab().toImage(), plain);
    }
}
