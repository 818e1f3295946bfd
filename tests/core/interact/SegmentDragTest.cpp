// Editing links with the mouse: the pointer over links, dragging a segment,
// the propagation to arrows sharing it, and the insertion offer.
#include <gtest/gtest.h>

#include "Mouse.h"
#include "canvas/Cursors.h"
#include "canvas/LinkTrace.h"
#include "canvas/SegmentDrag.h"

namespace qm::test {
namespace {

void SetPoints(TFigure& from, TFigure& to, std::initializer_list<Point> pts) {
    TLien& l = from.EnsureLink(0);
    l.Reset();
    for (Point p : pts) l.Append(p.x, p.y);
    from.DownStream[0] = &to;
    to.AddUpStream(&from);
}

// A at (96, 40) runs a Z into T at (296, 300): down x 144, across y 287, down x 344.
TEST(SegmentDrag, PointerShapesOverALink) {
    struct Case {
        const char* name;
        Point at;
        int cursor;
        bool linkMenu;
    };
    const Case cases[] = {
        {"the middle horizontal segment: vertical sizing", {250, 287}, kCursorVSize, true},
        {"a pixel off it, still snapped", {250, 291}, kCursorVSize, true},
        {"the first segment, leaving A: insert", {144, 150}, kCursorInsert, true},
        {"the last segment, entering T: insert", {344, 295}, kCursorInsert, true},
        {"the last segment within 7 of its corner: the horizontal before it", {344, 293}, kCursorHSize, true},
        {"empty page", {600, 600}, kCursorArrow, false},
        {"a crossing of two segments: neither", {144, 287}, kCursorArrow, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditFixture f;
        TFigure* a = f.Add(TypSequence, 96, 40, "A");
        TFigure* t = f.Add(TypSequence, 296, 300, "T");
        TraceLink(*f.box, a, t, 0, false, 0);
        EXPECT_EQ(PointerOverPage(*f.box, c.at), c.cursor);
        EXPECT_EQ(f.box->Pbx.LinkMenu, c.linkMenu);
    }
}

TEST(SegmentDrag, AHorizontalSegmentFollowsTheMouseUpAndDown) {
    EditFixture f;
    TFigure* a = f.Add(TypSequence, 96, 40, "A");
    TFigure* t = f.Add(TypSequence, 296, 300, "T");
    TraceLink(*f.box, a, t, 0, false, 0);
    Mouse mouse(*f.box);
    mouse.drag({250, 286}, {{250, 270}, {250, 250}});
    EXPECT_EQ(PointsOf(a->Link[0].get()), "144,78 144,250 344,250 344,300");
    EXPECT_EQ(f.box->UndoRing.UndoCount, 1);
    EXPECT_TRUE(f.box->Pbx.Modified);
    EXPECT_TRUE(f.box->SegmentSnapshotArmed);
    EXPECT_EQ(f.box->Pbx.DragAnchor, (Point{0, 0}));
    // A second drag pushes again.
    mouse.drag({250, 250}, {{250, 240}});
    EXPECT_EQ(f.box->UndoRing.UndoCount, 2);
}

// Two arrows run into T through the vertical at x 400.
struct Shared {
    EditFixture f;
    TFigure *a, *b, *t;
    explicit Shared(std::initializer_list<Point> bPoints) {
        a = f.Add(TypSequence, 96, 40, "A");
        b = f.Add(TypSequence, 452, 40, "B");
        t = f.Add(TypSequence, 296, 300, "T");
        SetPoints(*a, *t, {{144, 79}, {144, 120}, {400, 120}, {400, 250}, {344, 250}, {344, 299}});
        SetPoints(*b, *t, bPoints);
    }
};

TEST(SegmentDrag, AVerticalSegmentMovesSidewaysAndTakesTheSharedOneAlong) {
    Shared s({{500, 79}, {500, 100}, {400, 100}, {400, 250}, {344, 250}, {344, 299}});
    Mouse mouse(*s.f.box);
    mouse.moveTo(400, 180);
    EXPECT_EQ(mouse.ui.cursor(), kCursorHSize);
    mouse.drag({400, 180}, {{420, 180}, {440, 180}});
    EXPECT_EQ(PointsOf(s.a->Link[0].get()), "144,79 144,120 440,120 440,250 344,250 344,299");
    EXPECT_EQ(PointsOf(s.b->Link[0].get()), "500,79 500,100 440,100 440,250 344,250 344,299");
    EXPECT_EQ(s.f.box->UndoRing.UndoCount, 1);  // the drag and its propagation: one action
}

TEST(SegmentDrag, APropagationThatWouldBreakAnArrowIsUndone) {
    // B shares only the lower point of the segment: moving it alone would
    // leave B with a slanted segment.
    Shared s({{500, 79}, {500, 10}, {400, 10}, {400, 200}, {344, 200}, {344, 299}});
    Mouse mouse(*s.f.box);
    mouse.drag({400, 180}, {{440, 180}});
    // The chart was read back as it was at the release: its modules are new ones.
    EXPECT_EQ(PointsOf(s.f.Module(0)->Link[0].get()), "144,79 144,120 440,120 440,250 344,250 344,299");
    EXPECT_EQ(PointsOf(s.f.Module(1)->Link[0].get()), "500,79 500,10 400,10 400,200 344,200 344,299");
    EXPECT_EQ(s.f.box->UndoRing.UndoCount, 1);
    EXPECT_FALSE(s.f.box->UndoRing.RedoAvailable);
}

TEST(SegmentDrag, ReleasingOnTheInsertCursorOffersAnInsertion) {
    struct Case {
        const char* name;
        int choice;
        int modules;
    };
    const Case cases[] = {
        {"insert a sequence", 0, 3},
        {"do nothing", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditFixture f;
        TFigure* a = f.Add(TypSequence, 96, 40, "A");
        TFigure* t = f.Add(TypSequence, 96, 300, "T");
        TraceLink(*f.box, a, t, 0, false, 0);
        const std::string before = f.Text();
        f.dialogs.choices.push_back(c.choice);
        Mouse mouse(*f.box);
        mouse.moveTo(144, 150);
        ASSERT_EQ(mouse.ui.cursor(), kCursorInsert);
        mouse.press(144, 150);
        mouse.release(144, 150);
        ASSERT_FALSE(f.dialogs.shown.empty());
        EXPECT_EQ(f.dialogs.shown.front().what, "choose");
        EXPECT_EQ(f.dialogs.shown.front().text, "You can insert here a\rnew module.\r");
        EXPECT_EQ(f.dialogs.shown.front().extra, "Insert of module\nInsert sequence|Insert decision|Do nothing|");
        EXPECT_EQ(f.box->ModuleCount(), c.modules);
        if (c.choice == 2) {
            EXPECT_EQ(f.Text(), before);
        }
        EXPECT_EQ(mouse.ui.cursor(), kCursorArrow);
    }
}

// Held on the insert cursor, every third move replaces it: a drag goes on as a
// segment drag on a link of more than four points, else nothing happens.
TEST(SegmentDrag, HeldOnTheInsertCursorTheThirdMoveDecides) {
    EditFixture f;
    TFigure* a = f.Add(TypSequence, 96, 40, "A");
    TFigure* t = f.Add(TypSequence, 96, 300, "T");
    TraceLink(*f.box, a, t, 0, false, 0);
    const std::string before = f.Text();
    Mouse mouse(*f.box);
    mouse.moveTo(144, 150);
    mouse.press(144, 150);
    mouse.moveTo(150, 150, true);
    mouse.moveTo(160, 150, true);
    EXPECT_EQ(mouse.ui.cursor(), kCursorInsert);
    mouse.moveTo(170, 150, true);
    EXPECT_EQ(mouse.ui.cursor(), kCursorNo);
    mouse.release(170, 150);
    EXPECT_TRUE(f.dialogs.shown.empty());
    EXPECT_EQ(f.Text(), before);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

TEST(SegmentDrag, TheRightButtonDoesNotEndADrag) {
    EditFixture f;
    TFigure* a = f.Add(TypSequence, 96, 40, "A");
    TFigure* t = f.Add(TypSequence, 296, 300, "T");
    TraceLink(*f.box, a, t, 0, false, 0);
    Mouse mouse(*f.box);
    mouse.moveTo(250, 286);
    mouse.press(250, 286);
    mouse.moveTo(250, 270, true);
    mouse.press(250, 270, MouseButton::Right);
    mouse.moveTo(250, 250, true);
    mouse.release(250, 250);
    EXPECT_EQ(PointsOf(a->Link[0].get()), "144,78 144,250 344,250 344,300");
}

}  // namespace
}  // namespace qm::test
