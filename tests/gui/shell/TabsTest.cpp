/*
 * Tests the tab strip of the main window. New charts open as current tabs named NoName and take
 * grid and line options from the settings. Keys never switch tabs, while a mouse click does. The
 * timer tick does the delayed work: closing a tab whose close button was pressed, refreshing
 * toolbar states and showing the mouse position. It also checks that the chart view passes its
 * scroll offsets to the chart, and that the cursor table draws every numbered cursor.
 */
#include <QAction>
#include <QLabel>
#include <QTabBar>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "ShellFixture.h"
#include "canvas/ChartView.h"
#include "shell/Cursors.h"

using namespace qm;
using namespace qm::test;

using TabControl = ShellFixture;

// Each NewClick adds a NoName tab and makes it current. The save and colour actions are enabled at
// once, but the save button and macro action change only on the timer tick.
TEST_F(TabControl, NewChartsAreCurrentAndNamedNoName) {
    MainWindow& w = StartReady();
    w.NewClick();
    TOBox* first = w.current();
    w.NewClick();
    EXPECT_EQ(Captions(), QStringList({"NoName", "NoName"}));
    EXPECT_NE(w.current(), first);
    EXPECT_EQ(w.current(), &w.activeTab()->Box());
    EXPECT_TRUE(w.actions().save->isEnabled());
    EXPECT_TRUE(w.actions().blackWhite->isEnabled());
    EXPECT_EQ(Tabs()->tabToolTip(1), "");
    // The tick is what refreshes the toolbar button states.
    w.tick();
    EXPECT_TRUE(w.actions().saveButton->isEnabled());
    EXPECT_TRUE(w.actions().macro->isEnabled());
}

// With the grid option off, a new chart gets Grid 0xFFFFFF. The bold-lines option sets the chart's
// Bold flag.
TEST_F(TabControl, GridAndLinesFollowTheOptions) {
    Settings s = Defaults();
    s.setUseGrid(false);
    s.setBoldLines(true);
    WriteSettings(s);
    MainWindow& w = StartReady();
    w.NewClick();
    EXPECT_EQ(w.current()->Grid, 0xFFFFFFu);
    EXPECT_TRUE(w.current()->Pbx.Bold);
}

TEST_F(TabControl, KeysNeverSwitchTabsTheMouseDoes) {
    MainWindow& w = StartReady();
    w.show();
    w.NewClick();
    w.NewClick();
    ASSERT_EQ(Tabs()->currentIndex(), 1);
    TOBox* second = w.current();

    // Ctrl+Tab, Ctrl+PageUp and Left on the tab bar are the usual ways to switch tabs by key, and
    // none of them may move the tab.
    QTest::keyClick(Tabs(), Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(Tabs(), Qt::Key_PageUp, Qt::ControlModifier);
    QTest::keyClick(Tabs()->tabBar(), Qt::Key_Left);
    EXPECT_EQ(Tabs()->currentIndex(), 1);
    EXPECT_EQ(w.current(), second);

    // Even a change that follows a key press is refused.
    QTest::keyClick(&w, Qt::Key_A);
    Tabs()->setCurrentIndex(0);
    EXPECT_EQ(Tabs()->currentIndex(), 1);

    // A click on a tab goes through, whatever key came before.
    QTest::keyClick(&w, Qt::Key_A);
    // A click at the centre of tab 0 switches tabs, and the current chart follows the clicked tab.
    QTest::mouseClick(Tabs()->tabBar(), Qt::LeftButton, {}, Tabs()->tabBar()->tabRect(0).center());
    EXPECT_EQ(Tabs()->currentIndex(), 0);
    EXPECT_EQ(w.current(), &Tabs()->chartTab(0)->Box());
}

TEST_F(TabControl, CloseButtonClosesAtTheNextTick) {
    const QString a = Chart(tmp.filePath("A.alm"));
    const QString b = Chart(tmp.filePath("B.alm"));
    MainWindow& w = StartReady({a});
    w.files().ChargeSource(b, false);
    ASSERT_EQ(Captions(), QStringList({"A", "B"}));
    // The close request only marks the tab. The tick that follows does the closing, after which
    // the window title names the remaining chart.
    emit Tabs()->tabCloseRequested(0);
    EXPECT_EQ(Captions(), QStringList({"A", "B"}));  // not yet
    w.tick();
    EXPECT_EQ(Captions(), QStringList({"B"}));
    EXPECT_EQ(w.windowTitle(), "Quillmap - " + b);
    EXPECT_EQ(w.timer()->interval(), 300);
}

TEST_F(TabControl, TimerShowsTheMousePositionAndReleasesAutoLinkWithoutChart) {
    MainWindow& w = StartReady();
    // With no chart open, the tick disables and unchecks AutoLink, and the save button stays
    // disabled.
    w.actions().autoLink->setEnabled(true);
    w.actions().autoLink->setChecked(true);
    w.tick();
    EXPECT_FALSE(w.actions().autoLink->isEnabled());
    EXPECT_FALSE(w.actions().autoLink->isChecked());
    EXPECT_FALSE(w.actions().saveButton->isEnabled());

    w.show();
    w.NewClick();
    ChartView* view = w.activeTab()->view();
    view->resize(400, 300);
    // The mouse is at viewport point (37, 21), which shows as 37×2 = 74 and 21×2 = 42.
    QTest::mouseMove(view->viewport(), QPoint(37, 21));
    w.tick();
    // At zoom 1 the display doubles page pixels (shifted left by zoom - 1).
    EXPECT_EQ(w.actions().xyLab->text(), "X:74 Y:42");
}

// The scrollable surface is a third of the page in each direction. Scroll bar values are copied to
// HorzPos and VertPos, and toPage adds them: (5+120, 6+64) = (125, 70).
TEST_F(TabControl, ChartViewReportsScrollingToTheBox) {
    MainWindow& w = StartReady();
    w.show();
    w.NewClick();
    ChartView* view = w.activeTab()->view();
    view->resize(300, 200);
    EXPECT_EQ(view->surfaceSize(), QSize(w.current()->PageWidth / 3, w.current()->PageHeight / 3));
    view->horizontalScrollBar()->setValue(120);
    view->verticalScrollBar()->setValue(64);
    EXPECT_EQ(w.current()->HorzPos, 120);
    EXPECT_EQ(w.current()->VertPos, 64);
    EXPECT_EQ(view->toPage(QPoint(5, 6)), QPoint(125, 70));
}

// Cursors 1 to kCount each have a drawn image with more than 30 inked pixels and a hot spot inside
// 32×32. Number 14 is outside the table, cursor 0 is the standard arrow and the numbered ones are
// bitmaps.
TEST(Cursors, ThirteenDrawnAndNumbered) {
    CursorTable t;
    for (int n = 1; n <= CursorTable::kCount; ++n) {
        EXPECT_TRUE(t.has(n));
        QPoint hot;
        const QImage img = CursorTable::draw(n, &hot).toImage();
        int inked = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) inked += qAlpha(img.pixel(x, y)) > 0;
        EXPECT_GT(inked, 30) << n;
        EXPECT_TRUE(QRect(0, 0, 32, 32).contains(hot)) << n;
    }
    EXPECT_STREQ(CursorTable::resourceName(1), "DEBUT");
    EXPECT_STREQ(CursorTable::resourceName(6), "SP");
    EXPECT_STREQ(CursorTable::resourceName(13), "CIBLEB");
    EXPECT_FALSE(t.has(14));
    EXPECT_EQ(t.cursor(0).shape(), Qt::ArrowCursor);
    EXPECT_EQ(t.cursor(7).shape(), Qt::BitmapCursor);
}
