// The module buttons and the mouse on a chart view: a module is made by its
// button, follows the pointer, is dropped by a click and dragged on the grid;
// the pointer takes the shapes the mouse work asks for.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>

#include "ShellFixture.h"
#include "canvas/ChartView.h"
#include "canvas/Cursors.h"
#include "shell/Cursors.h"
#include "shell/MainActions.h"
#include "commands/ModuleCommand.h"

namespace qm::test {
namespace {

// Button finds a module-bar action by its data tag. Viewport needs an active tab, so it is only
// valid once a chart exists.
struct ChartMouseTest : ShellFixture {
    QAction* Button(int tag) {
        for (QAction* a : window->actions().moduleButtons)
            if (a->data().toInt() == tag) return a;
        return nullptr;
    }
    QWidget* Viewport() { return window->activeTab()->view()->viewport(); }
};

// TypeOfTag turns a module-button tag into a module type and a group letter, with 0 meaning no
// letter.
TEST(ModuleTags, TypeAndLetter) {
    struct Case {
        int tag, typ;
        char letter;
    };
    // Tags 16, 19 and 22 give sequences with a letter, while 23 gives a plain sequence.
    const Case cases[] = {{0, TypStart, 0},     {1, TypSequence, 0},  {2, TypDecision, 0}, {3, TypEnd, 0},
                          {4, TypComment, 0},   {16, TypSequence, 'I'}, {19, TypSequence, 'D'},
                          {22, TypSequence, 'M'}, {23, TypSequence, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // The starting values -1 and 'x' make sure both outputs are written for every tag.
        int typ = -1;
        char letter = 'x';
        ModuleCommand::TypeOfTag(c.tag, &typ, &letter);
        EXPECT_EQ(typ, c.typ);
        EXPECT_EQ(letter, c.letter);
    }
}

TEST_F(ChartMouseTest, AButtonWithoutChartOpensOneInAutoLinkAndTheClickPlacesTheModule) {
    MainWindow& w = StartReady();
    w.show();
    Button(18)->trigger();  // "Output"
    ASSERT_NE(w.current(), nullptr);
    TOBox& box = *w.current();
    EXPECT_TRUE(box.Pbx.AutoLink);
    EXPECT_TRUE(w.actions().autoLink->isChecked());
    TFigure* m = box.ModuleBeingPlaced;
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(Viewport()->cursor().shape(), Qt::BitmapCursor);  // the program's "SEQ"

    // Once the pointer is over the page, the module's outline follows it and the system pointer is
    // hidden.
    QTest::mouseMove(Viewport(), QPoint(150, 70));
    EXPECT_TRUE(box.Pbx.OutlineShown);
    EXPECT_EQ(Viewport()->cursor().shape(), Qt::BlankCursor);
    // The click places the module at (96, 48), not at the pointer, clears the module being placed
    // and marks the chart as modified.
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, QPoint(150, 70));
    EXPECT_EQ(box.ModuleBeingPlaced, nullptr);
    EXPECT_TRUE(m->Visible);
    EXPECT_EQ(m->Left, 96);
    EXPECT_EQ(m->Top, 48);
    EXPECT_EQ(m->Title, "Write..");
    EXPECT_TRUE(box.Pbx.Modified);

    // Dragged by its middle, 13 right and 20 down: on the grid.
    QTest::mouseMove(Viewport(), QPoint(140, 68));
    EXPECT_EQ(Viewport()->cursor().shape(), Qt::SizeAllCursor);
    // The press inside the placed module starts a move.
    QTest::mousePress(Viewport(), Qt::LeftButton, {}, QPoint(140, 68));
    // The drag goes through two moves before the release, and only the final position is checked.
    QTest::mouseMove(Viewport(), QPoint(147, 78));
    QTest::mouseMove(Viewport(), QPoint(153, 88));
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, QPoint(153, 88));
    EXPECT_EQ(m->Left, 104);
    EXPECT_EQ(m->Top, 64);
    // Each of the two changes adds its own undo step.
    EXPECT_EQ(box.UndoRing.UndoCount, 2);  // the drop, then the drag
}

// A right click throws away the module waiting to be placed and puts back the plain arrow.
TEST_F(ChartMouseTest, RightClickCancelsTheModuleBeingPlaced) {
    MainWindow& w = StartReady();
    w.show();
    w.NewClick();
    TOBox& box = *w.current();
    Button(2)->trigger();
    ASSERT_NE(box.ModuleBeingPlaced, nullptr);
    // A second button leaves no unseen module behind.
    Button(1)->trigger();
    // The second button replaces the first pending module, so only one module exists.
    EXPECT_EQ(box.ModuleCount(), 1);
    QTest::mouseMove(Viewport(), QPoint(200, 200));
    QTest::mouseClick(Viewport(), Qt::RightButton, {}, QPoint(200, 200));
    EXPECT_EQ(box.ModuleCount(), 0);
    EXPECT_EQ(Viewport()->cursor().shape(), Qt::ArrowCursor);
}

// Two sequences put straight into the chart: S at (96, 40), T at (296, 200).
TEST_F(ChartMouseTest, ALinkDrawnWithTheMouseAndABandSelection) {
    MainWindow& w = StartReady();
    w.show();
    w.NewClick();
    TOBox& box = *w.current();
    auto add = [&](int left, int top) {
        TFigure* m = box.NewModule();
        m->SetTyp(TypSequence);
        m->Left = left;
        m->Top = top;
        m->Visible = true;
        return m;
    };
    TFigure* s = add(96, 40);
    TFigure* t = add(296, 200);
    // Near the bottom of S the pointer becomes a cross, and a click there starts a link from S.
    QTest::mouseMove(Viewport(), QPoint(144, 76));
    EXPECT_EQ(Viewport()->cursor().shape(), Qt::CrossCursor);
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, QPoint(144, 76));
    ASSERT_EQ(box.LinkSource, s);
    QTest::mouseMove(Viewport(), QPoint(200, 150));
    QTest::mouseMove(Viewport(), QPoint(344, 203));
    // A click inside T ends the link. Its last point keeps the click's x and sits on T's top edge,
    // y 200.
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, QPoint(344, 203));
    EXPECT_EQ(box.LinkSource, nullptr);
    EXPECT_EQ(s->DownStream[0], t);
    ASSERT_NE(s->Link[0], nullptr);
    EXPECT_EQ(s->Link[0]->LastPoint(), (Point{344, 200}));

    QTest::mouseMove(Viewport(), QPoint(280, 170));  // clear of the link at y 194
    // A press on bare page starts a band selection.
    QTest::mousePress(Viewport(), Qt::LeftButton, {}, QPoint(280, 170));
    QTest::mouseMove(Viewport(), QPoint(350, 230));
    QTest::mouseMove(Viewport(), QPoint(400, 260));
    EXPECT_TRUE(box.Pbx.BandShown);
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, QPoint(400, 260));
    // The band from (280, 170) to (400, 260) contains T, which sits at (296, 200), but not S.
    EXPECT_TRUE(t->IsSelected());
    EXPECT_FALSE(s->IsSelected());
}

// Cursor numbers map to Qt's system shapes, except kCursorArrowDown, which is a bitmap cursor.
TEST(CursorShapes, SystemShapesByNumber) {
    CursorTable table;
    EXPECT_EQ(table.cursor(kCursorMove).shape(), Qt::SizeAllCursor);
    EXPECT_EQ(table.cursor(kCursorCross).shape(), Qt::CrossCursor);
    EXPECT_EQ(table.cursor(kCursorNo).shape(), Qt::ForbiddenCursor);
    EXPECT_EQ(table.cursor(kCursorHidden).shape(), Qt::BlankCursor);
    EXPECT_EQ(table.cursor(kCursorArrow).shape(), Qt::ArrowCursor);
    EXPECT_EQ(table.cursor(kCursorArrowDown).shape(), Qt::BitmapCursor);
}

}  // namespace
}  // namespace qm::test
