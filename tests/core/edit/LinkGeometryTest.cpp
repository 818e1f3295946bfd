/*
 * Checks how a chart's arrows are re-routed and checked when modules move: BougeLiens after a
 * move, RefreshSide for a decision's side output, UpdateCollapsed, PlaceIncomingHeads and
 * CheckLinkWhileDrawing. Each case builds a fresh EditFixture, or the three-module Chain loaded
 * from test data, and often sets link points by hand with Reset and Append. It then calls one
 * helper and compares the points as text through PointsOf, usually with IsWellFormed as a second
 * check. No state carries from one loop case to the next.
 */
#include <gtest/gtest.h>

#include "EditFixture.h"
#include "canvas/LinkFollow.h"
#include "canvas/LinkGeometry.h"

namespace qm::test {
namespace {

// Modules 0, 1 and 2 of the test chart; begin's output 0 enters a and a's output 0 enters end,
// which are the links the tests inspect.
struct Chain : EditFixture {
    TFigure *begin, *a, *end;
    Chain() {
        Load(ReadTestData("edit/chain.alt"));
        begin = Module(0);
        a = Module(1);
        end = Module(2);
    }
};

// Moving a so its top-left is 400,130 ends begin's arrow on a's new top centre, 448 (400 plus half
// width 48), and starts a's own arrow 38 below its top at 168, bending back to end's column at
// 248.
TEST(BougeLiens, MovedModuleDragsItsEndsAndKeepsTheRest) {
    Chain c;
    c.a->Left = 400;
    c.a->Top = 130;
    EXPECT_TRUE(BougeLiens(*c.box, *c.a, false));
    EXPECT_EQ(PointsOf(c.begin->Link[0].get()), "248,78 248,100 448,100 448,130");
    EXPECT_EQ(PointsOf(c.a->Link[0].get()), "448,168 448,180 248,180 248,200");
    EXPECT_TRUE(IsWellFormed(*c.begin, 0));
    EXPECT_TRUE(IsWellFormed(*c.a, 0));
}

TEST(BougeLiens, StraightLinksTakeABendToFollowASidewaysMove) {
    Chain c;
    // Straight arrows in and out of a, as charts written by hand often have.
    for (TFigure* s : {c.begin, c.a}) {
        // Rewrite each link as one segment from the output start straight to the downstream entry
        // point.
        TLien& l = *s->Link[0];
        const Point from = OutputStart(*s, 0), to = EntryPoint(*s->DownStream[0]);
        l.Reset();
        l.Append(from.x, from.y);
        l.Append(to.x, to.y);
    }
    // A 40-pixel sideways shift breaks the vertical line, so the link must gain a bend: four
    // points, with the head at coordinate 6, the last point's x.
    c.a->Left += 40;
    EXPECT_TRUE(BougeLiens(*c.box, *c.a, false));
    EXPECT_TRUE(IsWellFormed(*c.begin, 0)) << PointsOf(c.begin->Link[0].get());
    EXPECT_TRUE(IsWellFormed(*c.a, 0)) << PointsOf(c.a->Link[0].get());
    EXPECT_EQ(c.begin->Link[0]->PointCount(), 4);
    EXPECT_EQ(c.begin->Link[0]->HeadIndex(), 6);
    // A move straight down keeps a straight link straight.
    Chain d;
    TLien& l = *d.a->Link[0];
    const Point from = OutputStart(*d.a, 0), to = EntryPoint(*d.end);
    l.Reset();
    l.Append(from.x, from.y);
    l.Append(to.x, to.y);
    // Only Top changes, so both ends keep the same x and the link needs no bend.
    d.a->Top -= 8;
    BougeLiens(*d.box, *d.a, false);
    EXPECT_EQ(l.PointCount(), 2);
    EXPECT_TRUE(IsWellFormed(*d.a, 0));
}

// With NoSuperposition on and a's top at 105 or 112, the bend is raised from y 100 to 88; at 113,
// or with the option off, it stays at 100.
TEST(BougeLiens, SuperpositionOptionRaisesTheLastBend) {
    struct Case { bool option; int top; const char* points; };
    for (Case k : {Case{true, 105, "248,78 248,88 248,88 248,105"},
                   Case{true, 112, "248,78 248,88 248,88 248,112"},
                   Case{true, 113, "248,78 248,100 248,100 248,113"},
                   Case{false, 105, "248,78 248,100 248,100 248,105"}}) {
        Chain c;
        c.box->NoSuperposition = k.option;
        c.a->Top = k.top;
        BougeLiens(*c.box, *c.a, false);
        EXPECT_EQ(PointsOf(c.begin->Link[0].get()), k.points) << k.top << k.option;
    }
}

// Both an active link drawing (LinkSource set) and a preview chart make BougeLiens refuse. Left is
// put back to 200 before the text comparison, so any change left behind could only be in the
// links.
TEST(BougeLiens, NothingWhileDrawingOrInAPreview) {
    for (int which = 0; which < 2; ++which) {
        Chain c;
        const std::string before = c.Text();
        if (which == 0) c.box->LinkSource = c.end;
        else c.box->PreviewChart = true;
        c.a->Left = 400;
        EXPECT_FALSE(BougeLiens(*c.box, *c.a, false));
        c.a->Left = 200;
        EXPECT_EQ(c.Text(), before);
    }
}

// With true as the third argument the decision's links are rebuilt from their starts. Link 0
// started at x 230 and is moved to the centre, 248 (200 + 96/2), and its stray bend at x 300 falls
// back onto 248.
TEST(BougeLiens, RepairRebuildsStarts) {
    EditFixture f;
    TFigure* d = f.Add(TypDecision, 200, 100, "CA");  // 96 x 60
    TFigure* t = f.Add(TypSequence, 200, 400, "T");
    TLien& l0 = d->EnsureLink(0);
    for (Point p : {Point{230, 158}, Point{230, 200}, Point{300, 200}, Point{230, 300}}) l0.Append(p.x, p.y);
    d->DownStream[0] = t;
    d->Gauche = 0;
    TLien& l1 = d->EnsureLink(1);
    for (Point p : {Point{250, 130}, Point{350, 130}, Point{350, 300}, Point{248, 300}, Point{248, 399}})
        l1.Append(p.x, p.y);
    d->DownStream[1] = t;
    EXPECT_TRUE(BougeLiens(*f.box, *d, true));
    EXPECT_EQ(PointsOf(d->Link[0].get()), "248,158 248,200 248,200 248,300");
    // The side link started inside the module: out 20 pixels to the right, back under the centre.
    EXPECT_EQ(PointsOf(d->Link[1].get()), "316,130 316,130 316,300 248,300 248,399");
}

// RefreshSide sets kGaucheLeft when the second point lies left of the box (150 < 200) and clears
// it when it lies right (350 > 296); a point inside, at 250, keeps the current flag. The first
// point moves to that edge, 200 or 296. kGauchePermuted and kGaucheFixed keep their values,
// starting at 292 and 296.
TEST(SideRefresh, FollowsTheSecondPoint) {
    struct Case { std::uint8_t gauche; int x2; std::uint8_t after; int firstX; };
    // Decision box: x 200..296.
    for (Case k : {Case{0, 150, kGaucheLeft, 200}, Case{kGaucheLeft, 350, 0, 296},
                   Case{kGaucheLeft, 250, kGaucheLeft, 200}, Case{0, 250, 0, 296},
                   Case{kGauchePermuted, 350, kGauchePermuted, 292},
                   Case{kGaucheFixed, 150, kGaucheFixed, 296}}) {
        EditFixture f;
        TFigure* d = f.Add(TypDecision, 200, 100, "CA");
        d->Gauche = k.gauche;
        TLien& l = d->EnsureLink(1);
        l.Append(123, 130);
        l.Append(k.x2, 130);
        // Counts repaint requests: exactly one is expected when the flag changes, none otherwise.
        int repaints = 0;
        f.box->onRepaint = [&] { ++repaints; };
        RefreshSide(*f.box, *d);
        EXPECT_EQ(d->Gauche, k.after) << k.x2;
        EXPECT_EQ(l.Points[0], k.firstX) << k.x2;
        EXPECT_EQ(repaints, k.gauche != k.after ? 1 : 0);
    }
}

// The cases put the limits between a vertical gap of 5 (collapsed) and 7 (drawn), and between a
// horizontal gap of 47 and 48 from x 248. The head flag must be set exactly when collapsed, while
// the head index stays 2.
TEST(Collapsed, EndNearTheStartIsNotDrawn) {
    struct Case { int endX; int endY; bool collapsed; };
    // Zoom 2: arrow head 28 >> 2 = 7; half width 48.
    for (Case k : {Case{260, 83, true}, Case{260, 85, false}, Case{295, 80, true}, Case{296, 80, false}}) {
        EditFixture f;
        TFigure* s = f.Add(TypSequence, 200, 40, "S");
        TLien& l = s->EnsureLink(0);
        l.Append(248, 78);
        l.Append(k.endX, k.endY);
        l.Head = 2 | TLien::kHeadFlag;
        EXPECT_EQ(UpdateCollapsed(*f.box, *s, l), k.collapsed);
        EXPECT_EQ((l.Head & TLien::kHeadFlag) != 0, k.collapsed);
        EXPECT_EQ(l.HeadIndex(), 2);
    }
}

// Head values are coordinate indices: 10 in a six-point link is its last point, 6 in a four-point
// link is its last point.
TEST(IncomingHeads, LaterArrowsFromAfarShowTheirHeadEarlier) {
    EditFixture f;
    TFigure* t = f.Add(TypSequence, 400, 400, "T");
    TFigure* first = f.Add(TypSequence, 100, 40, "1");
    TFigure* many = f.Add(TypSequence, 300, 40, "2");
    TFigure* offset = f.Add(TypSequence, 500, 40, "3");
    TFigure* near = f.Add(TypSequence, 700, 40, "4");
    auto link = [&](TFigure* u, std::vector<Point> pts) {
        TLien& l = u->EnsureLink(0);
        for (Point p : pts) l.Append(p.x, p.y);
        u->DownStream[0] = t;
        t->AddUpStream(u);
    };
    link(first, {{148, 79}, {148, 90}, {148, 90}, {148, 200}, {448, 200}, {448, 399}});
    link(many, {{348, 79}, {348, 90}, {448, 90}, {448, 200}, {448, 300}, {448, 399}});
    link(offset, {{510, 79}, {510, 300}, {448, 300}, {448, 399}});
    link(near, {{748, 79}, {748, 300}, {448, 300}, {448, 399}});
    PlaceIncomingHeads(*t);
    EXPECT_EQ(first->Link[0]->Head, 10);   // the first upstream module keeps its head
    EXPECT_EQ(many->Link[0]->Head, 8);     // more than 4 points
    EXPECT_EQ(offset->Link[0]->Head, 4);   // starts 38 pixels off its centre
    EXPECT_EQ(near->Link[0]->Head, 6);     // 4 points leaving from its centre
}

// One coordinate of a four-point link (eight values) is overwritten with a bad value, and the
// check must report how many points can be drawn and whether the link was erased. Zoom 3 tolerates
// the value 3 that zoom 2 erases, an active drawing skips the check, and 45536 wraps to -20000
// when stored as int16.
TEST(LinkCheckWhileDrawing, ImpossibleCoordinates) {
    struct Case { int zoom; bool linked; bool drawing; int badIndex; int value; int drawable; bool erased; };
    for (Case k : {Case{2, true, false, 5, 3, 0, true}, Case{3, true, false, 5, 3, 2, false},
                   Case{2, false, false, 4, -2, 2, false}, Case{2, true, false, 1, 0, 0, false},
                   Case{2, true, false, 3, 45536, 0, true}, Case{2, true, true, 5, 3, 4, false},
                   Case{2, true, false, -1, 0, 4, false}}) {
        SCOPED_TRACE(k.badIndex);
        EditFixture f;
        f.box->Zoom = static_cast<std::uint8_t>(k.zoom);
        TFigure* s = f.Add(TypSequence, 200, 40, "S\r\n1");
        TFigure* t = f.Add(TypSequence, 200, 300, "T");
        TLien& l = s->EnsureLink(0);
        for (Point p : {Point{248, 78}, Point{248, 100}, Point{300, 100}, Point{300, 299}}) l.Append(p.x, p.y);
        // A badIndex of -1 leaves the link as traced.
        if (k.badIndex >= 0) l.Points[static_cast<std::size_t>(k.badIndex)] = static_cast<std::int16_t>(k.value);
        if (k.linked) {
            s->DownStream[0] = t;
            t->AddUpStream(s);
        }
        if (k.drawing) f.box->LinkSource = t;
        LinkDrawCheck r = CheckLinkWhileDrawing(*f.box, *s, 0);
        EXPECT_EQ(r.drawablePoints, k.drawable);
        EXPECT_EQ(r.erased, k.erased);
        EXPECT_EQ(s->Link[0] == nullptr, k.erased);
        if (k.erased) {
            // Even indices hold X and odd ones Y; the point number shown is badIndex/2 - 1, so
            // index 5 reports point 1 and index 3 point 0.
            std::string axis = k.badIndex % 2 ? "Y" : "X";
            std::string value = std::to_string(static_cast<std::int16_t>(k.value));
            std::string point = std::to_string(k.badIndex / 2 - 1);
            EXPECT_EQ(f.dialogs.lastMessage()->text,
                      "Bad coordinate : " + axis + " = " + value + "\rfor point " + point +
                          "/8 of downstream link 0 of\r\"S\r\n1\".\r\rThis link must be erased.");
            // Erasing the link also takes s out of t's upstream list.
            EXPECT_TRUE(t->UpStream.Vide());
        } else {
            EXPECT_TRUE(f.dialogs.messages().empty());
        }
    }
}

}  // namespace
}  // namespace qm::test
