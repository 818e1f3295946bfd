// Pressing and dragging modules: the 8-pixel grid, the page edge, one undo
// snapshot per drag, links that follow, selection drags in steps of 8 and the
// drop onto a sequence.
#include <gtest/gtest.h>

#include "Mouse.h"
#include "canvas/DragModules.h"
#include "canvas/LinkTrace.h"
#include "chart/UndoRing.h"

namespace qm::test {
namespace {

// Sequences are 96 x 40 at zoom 2; grabbed in their middle (no hot zone).
TEST(DragModule, FollowsTheMouseOnTheGridAndNeverLeavesThePage) {
    struct Case {
        const char* name;
        int left, top;
        int dx, dy;
        int endLeft, endTop;
    };
    const Case cases[] = {
        {"13 right ends 8 right", 160, 160, 13, 0, 168, 160},
        {"7 right stays", 160, 160, 7, 0, 160, 160},
        {"16 down, 9 left", 160, 160, -9, 16, 144, 176},
        {"off grid start snaps on the first step", 163, 165, 1, 1, 160, 160},
        {"far left stops at 0", 40, 160, -200, 0, 0, 160},
        {"far up stops at 0", 160, 40, 0, -300, 160, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditFixture f;
        TFigure* m = f.Add(TypSequence, c.left, c.top, "M");
        Mouse mouse(*f.box);
        const Point grab{c.left + 30, c.top + 20};
        mouse.drag(grab, {{grab.x + c.dx / 2, grab.y + c.dy / 2}, {grab.x + c.dx, grab.y + c.dy}});
        EXPECT_EQ(m->Left, c.endLeft);
        EXPECT_EQ(m->Top, c.endTop);
        EXPECT_FALSE(f.box->ModulePressed);
        EXPECT_FALSE(f.box->ModuleDragging);
        EXPECT_EQ(m->PenColour, f.box->colours().ForegroundColour);
        EXPECT_EQ(f.box->Pbx.Modified, m->Left != c.left || m->Top != c.top);
    }
}

TEST(DragModule, LinksFollowTheDraggedModule) {
    EditFixture f;
    TFigure* a = f.Add(TypSequence, 96, 40, "A");
    TFigure* b = f.Add(TypSequence, 96, 200, "B");
    TFigure* c = f.Add(TypSequence, 96, 360, "C");
    TraceLink(*f.box, a, b, 0, false, 0);
    TraceLink(*f.box, b, c, 0, false, 0);
    Mouse mouse(*f.box);
    mouse.drag({126, 220}, {{190, 220}});  // 64 right
    EXPECT_EQ(b->Left, 160);
    // The arrow into B ends on its new top centre, its last segment vertical.
    EXPECT_EQ(PointsOf(a->Link[0].get()), "144,78 144,187 208,187 208,200");
    // B's own arrow leaves from its new bottom centre; the rest stays.
    EXPECT_EQ(PointsOf(b->Link[0].get()), "208,238 208,347 144,347 144,360");
}

TEST(DragModule, OneSnapshotPerDragAndUndoBringsTheStartBack) {
    EditFixture f;
    TFigure* m = f.Add(TypSequence, 160, 160, "M");
    Mouse mouse(*f.box);
    mouse.moveTo(190, 180);  // the hint takes the text as the pointer comes in
    const std::string before = f.Text();
    mouse.drag({190, 180}, {{200, 180}, {220, 190}, {260, 200}});
    EXPECT_EQ(f.box->UndoRing.UndoCount, 1);
    const std::string afterFirst = f.Text();
    mouse.drag({m->Left + 30, 200}, {{m->Left + 70, 200}});
    EXPECT_EQ(f.box->UndoRing.UndoCount, 2);
    ASSERT_TRUE(Undo(*f.box));
    EXPECT_EQ(f.Text(), afterFirst);
    ASSERT_TRUE(Undo(*f.box));
    EXPECT_EQ(f.Text(), before);
}

TEST(DragModule, ControlClickTogglesSelectionWithoutMoving) {
    EditFixture f;
    TFigure* m = f.Add(TypSequence, 160, 160, "M");
    Mouse mouse(*f.box);
    mouse.moveTo(190, 180);
    mouse.press(190, 180, MouseButton::Left, true);
    mouse.moveTo(230, 180, true);
    mouse.release(230, 180);
    EXPECT_TRUE(m->IsSelected());
    EXPECT_EQ(m->Left, 160);
    mouse.moveTo(190, 180);
    mouse.press(190, 180, MouseButton::Left, true);
    mouse.release(190, 180);
    EXPECT_FALSE(m->IsSelected());
    EXPECT_EQ(f.box->UndoRing.UndoCount, 0);
}

// A decision's side strips away from its "no" output are no hot zone for a
// drag: held there, it still follows the mouse.
TEST(DragModule, DecisionHeldByItsSideStripFollows) {
    EditFixture f;
    TFigure* d = f.Add(TypDecision, 160, 160, "D");
    Mouse mouse(*f.box);
    mouse.drag({165, 163}, {{205, 203}});
    EXPECT_EQ(d->Left, 200);
    EXPECT_EQ(d->Top, 200);
}

struct Selection {
    EditFixture f;
    TFigure *u, *a, *b;
    Selection() {
        u = f.Add(TypSequence, 400, 40, "U");
        a = f.Add(TypSequence, 96, 160, "A");
        b = f.Add(TypSequence, 96, 320, "B");
        TraceLink(*f.box, a, b, 0, false, 0);
        TraceLink(*f.box, u, b, 0, false, 0);
        a->DrawColour = b->DrawColour = f.box->colours().SelectionColour;
    }
};

TEST(SelectionDrag, MovesInStepsOfAtLeastEightAndEndsOnTheGrid) {
    struct Case {
        const char* name;
        std::vector<Point> path;  // mouse positions after the press at (126, 180)
        int aLeft, aTop;          // where A ends
    };
    const Case cases[] = {
        {"7 only: nothing moves", {{133, 180}}, 96, 160},
        {"steps of 7 add up to 14, the grid takes 6 back", {{133, 180}, {140, 180}, {147, 180}}, 104, 160},
        {"one step of 8", {{134, 180}}, 104, 160},
        {"11 right then 13 down: jumps as the mouse went, then the grid", {{137, 180}, {137, 193}}, 104, 168},
        {"back and forth", {{150, 180}, {126, 180}}, 96, 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Selection s;
        Mouse mouse(*s.f.box);
        mouse.moveTo(126, 180);
        mouse.press(126, 180);
        EXPECT_TRUE(s.f.box->Pbx.SelectionDrag);
        for (Point p : c.path) mouse.moveTo(p.x, p.y, true);
        mouse.release(c.path.back().x, c.path.back().y);
        EXPECT_EQ(s.a->Left, c.aLeft);
        EXPECT_EQ(s.a->Top, c.aTop);
        // The selection kept its shape; the unselected module stayed.
        EXPECT_EQ(s.b->Left - s.a->Left, 0);
        EXPECT_EQ(s.b->Top - s.a->Top, 160);
        EXPECT_EQ(s.u->Left, 400);
        EXPECT_FALSE(s.f.box->Pbx.SelectionDrag);
        EXPECT_EQ(s.f.box->Pbx.GroupAnchor, (Point{0, 0}));
    }
}

TEST(SelectionDrag, ArrowsFromOutsideFollowEverySelectedModule) {
    Selection s;
    Mouse mouse(*s.f.box);
    // Pressed on A; B moves with it and U's arrow into B must follow B.
    mouse.drag({126, 180}, {{126 + 40, 180 + 24}});
    EXPECT_EQ(s.b->Left, 136);
    EXPECT_EQ(s.b->Top, 344);
    const TLien* l = s.u->Link[0].get();
    EXPECT_EQ(l->LastPoint(), (Point{s.b->Left + s.b->Width / 2, s.b->Top}));
    EXPECT_EQ(l->Points[l->PointsNumber - 4], l->LastPoint().x);
    // A's arrow into B moved whole with both, its ends on the modules' edges.
    EXPECT_EQ(PointsOf(s.a->Link[0].get()), "184,222 184,331 184,331 184,344");
    EXPECT_EQ(s.f.box->UndoRing.UndoCount, 1);
    EXPECT_TRUE(s.f.box->Pbx.Modified);
}

// A -> B -> C with C left behind: every arrow still joins its two modules
// after the drag, including B's arrow into C, which must not move whole.
TEST(SelectionDrag, ArrowsIntoModulesLeftBehindStillEndOnThem) {
    EditFixture f;
    TFigure* a = f.Add(TypSequence, 96, 40, "A");
    TFigure* b = f.Add(TypSequence, 96, 160, "B");
    TFigure* c = f.Add(TypDecision, 96, 320, "C");
    TraceLink(*f.box, a, b, 0, false, 0);
    TraceLink(*f.box, b, c, 0, false, 0);
    a->DrawColour = b->DrawColour = f.box->colours().SelectionColour;
    Mouse mouse(*f.box);
    mouse.drag({126, 60}, {{200, 75}, {276, 90}});  // 150 right, 30 down
    ASSERT_EQ(b->Left, 96 + 144);
    EXPECT_EQ(c->Left, 96);
    EXPECT_EQ(LooseArrows(*f.box), std::vector<std::string>{});
    EXPECT_EQ(b->Link[0]->LastPoint(), (Point{144, 320}));
}

// A step the page edge refuses leaves the anchor where it was, so the
// selection stays with the mouse when it comes back.
TEST(SelectionDrag, ARefusedStepKeepsTheSelectionWithTheMouse) {
    EditFixture f;
    TFigure* a = f.Add(TypSequence, 8, 160, "A");
    TFigure* b = f.Add(TypSequence, 8, 320, "B");
    a->DrawColour = b->DrawColour = f.box->colours().SelectionColour;
    Mouse mouse(*f.box);
    mouse.moveTo(40, 180);
    mouse.press(40, 180);
    mouse.moveTo(24, 180, true);  // 16 left: A would leave the page
    EXPECT_EQ(a->Left, 8);
    mouse.moveTo(48, 180, true);  // 8 right of the press
    EXPECT_EQ(a->Left, 16);
    mouse.release(48, 180);
    EXPECT_EQ(a->Left, 16);
    EXPECT_EQ(b->Left, 16);
}

// Let go at zoom 1 with one arrow coming in, a module lands below the first
// other sequence whose left is within 2 pixels and whose lower part it overlaps
// (down to a quarter of the arrow head size below it).
TEST(DropOnSequence, WhenAModuleLandsBelowASequence) {
    struct Case {
        const char* name;
        int left, top;
        int zoom;
        bool upstream;
        bool lands;
    };
    // F is at (98, 200), 96 x 40.
    const Case cases[] = {
        {"2 left, overlapping the lower part", 96, 224, 2, true, true},
        {"level with F's top", 96, 200, 2, true, true},
        {"7 below F (28 / 4)", 96, 247, 2, true, true},
        {"8 below F", 96, 248, 2, true, false},
        {"above F's top", 96, 199, 2, true, false},
        {"3 left", 95, 224, 2, true, false},
        {"no arrow comes in", 96, 224, 2, false, false},
        {"F's arrow already leads on", 96, 224, 2, true, false},
        {"zoom 2x", 96, 224, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditFixture f;
        f.box->Zoom = static_cast<std::uint8_t>(c.zoom);
        TFigure* fSeq = f.Add(TypSequence, 98, 200, "F");
        fSeq->Width = 96;
        fSeq->Height = 40;
        TFigure* u = f.Add(TypStart, 600, 40, "U");
        TFigure* m = f.Add(TypSequence, c.left, c.top, "M");
        m->Width = 96;
        m->Height = 40;
        if (c.upstream) TraceLink(*f.box, u, m, 0, false, 0);
        TFigure* next = nullptr;
        if (std::string(c.name) == "F's arrow already leads on") {
            next = f.Add(TypEnd, 98, 400, "N");
            TraceLink(*f.box, fSeq, next, 0, false, 0);
        }
        EXPECT_EQ(SequenceToDropOn(*f.box, *m) == fSeq, c.lands);
        ReleaseModule(*f.box, *m);
        if (c.lands) {
            EXPECT_EQ(m->Top, 237);
            EXPECT_EQ(m->Left, 98);
            EXPECT_EQ(fSeq->DownStream[0], m);  // F had no arrow: it now enters M
            EXPECT_EQ(f.box->UndoRing.UndoCount, 1);
            if (c.upstream) {
                EXPECT_EQ(u->Link[0]->LastPoint(), (Point{146, 237}));
            }
        } else {
            EXPECT_EQ(m->Top, c.top);
            // F keeps its arrow, or has none.
            EXPECT_EQ(fSeq->DownStream[0], next);
            EXPECT_EQ(fSeq->Link[0] != nullptr, next != nullptr);
        }
    }
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

TEST(DoubleClick, OnAModuleEditsItAndMakesItCurrent) {
    EditFixture f;
    TFigure* a = f.Add(TypSequence, 96, 96, "A");
    TFigure* b = f.Add(TypSequence, 296, 96, "B");
    std::vector<TFigure*> edited;
    f.program.editModule = [&](TFigure& m) { edited.push_back(&m); };
    f.box->CurrentModule = a;
    Mouse mouse(*f.box);
    MouseInput e;
    e.button = MouseButton::Left;
    e.page = {320, 110};
    mouse.ui.doubleClick(e);
    EXPECT_EQ(edited, std::vector<TFigure*>{b});
    EXPECT_EQ(f.box->CurrentModule, b);
    e.page = {600, 600};  // on the page: a click, nothing edited
    mouse.ui.doubleClick(e);
    EXPECT_EQ(edited.size(), 1u);
    EXPECT_EQ(b->Left, 296);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// Grabbed just above its exit zone, the grid can bring the pointer into it:
// the module keeps following and no output gets armed.
TEST(DragModule, AGrabNearAZoneKeepsFollowing) {
    EditFixture f;
    TFigure* m = f.Add(TypSequence, 160, 160, "M");
    Mouse mouse(*f.box);
    mouse.drag({208, 190}, {{208, 195}, {208, 205}, {208, 221}});
    EXPECT_EQ(m->Left, 160);
    EXPECT_EQ(m->Top, 184);
    EXPECT_FALSE(f.box->OutputArmed);
    EXPECT_EQ(f.box->LinkSource, nullptr);
}

}  // namespace
}  // namespace qm::test
