/*
 * Checks route tracing and the commands built on it: TraceLink shapes and refusals, AutoLinkPlaced
 * choosing an output for a newly placed module, SimplifyLink, OptimizeLinkPoints with
 * OptimizeLink, and MoveArrowHead. Each case builds a fresh EditFixture with modules added by
 * their top-left corners and runs one call. It then compares the points through PointsOf, along
 * with the DownStream, UpStream and undo counts that the call must keep in step.
 */
#include <gtest/gtest.h>

#include "EditFixture.h"
#include "canvas/LinkGeometry.h"
#include "canvas/LinkTrace.h"

namespace qm::test {
namespace {

// Modules are 96 x 40 at zoom 2, decisions 96 x 60.
TEST(TraceLink, RouteShapes) {
    // Source type, corner and Gauche; target corner; then the output, direct and sideX arguments
    // passed straight to TraceLink.
    struct Case {
        const char* name;
        std::uint8_t sTyp; int sx, sy; std::uint8_t gauche;
        int tx, ty; int output; bool direct; int sideX;
        const char* points;
    };
    // Traced numbers: a sequence at 100,40 starts at 148,78 (centre, 38 down) and each route ends
    // on the target's top centre. A Z bends 13 above the target. A detour drops 20, runs 10 past
    // the rightmost edge (396 + 10 = 406) and climbs to 20 above the target. A decision's side
    // leaves at mid-height (40 + 30 = 70). A route above a target at y 0 is held at y 5.
    const Case cases[] = {
        {"Z into a lower module", TypSequence, 100, 40, 1, 300, 200, 0, false, 0,
         "148,78 148,187 348,187 348,200"},
        {"detour right of everything", TypSequence, 100, 300, 1, 300, 40, 0, false, 0,
         "148,338 148,358 406,358 406,20 348,20 348,40"},
        {"detour at the given x", TypSequence, 100, 300, 1, 300, 40, 0, false, 700,
         "148,338 148,358 700,358 700,20 348,20 348,40"},
        {"side out to the right, direct", TypDecision, 100, 40, 0, 300, 200, 1, true, 0,
         "196,70 348,70 348,200"},
        {"side out to the left, direct", TypDecision, 400, 40, 1, 100, 200, 1, true, 0,
         "400,70 148,70 148,200"},
        {"side route on the left", TypDecision, 400, 40, 1, 100, 200, 1, false, 0,
         "400,70 90,70 90,180 148,180 148,200"},
        {"side route on the right, target above", TypDecision, 100, 300, 0, 300, 40, 1, true, 0,
         "196,330 406,330 406,20 348,20 348,40"},
        {"output 1 of a sequence leaves at its bottom centre", TypSequence, 100, 40, 1, 300, 200, 1, true, 0,
         "148,78 348,78 348,200"},
        {"above a module at the top of the page", TypSequence, 100, 300, 1, 300, 0, 0, false, 0,
         "148,338 148,358 406,358 406,5 348,5 348,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditFixture f;
        TFigure* s = f.Add(c.sTyp, c.sx, c.sy, "S");
        s->Gauche = c.gauche;
        TFigure* t = f.Add(TypSequence, c.tx, c.ty, "T");
        ASSERT_TRUE(TraceLink(*f.box, s, t, c.output, c.direct, c.sideX));
        EXPECT_EQ(PointsOf(s->Link[c.output].get()), c.points);
        // Every fresh trace puts Head at PointsNumber - 2.
        EXPECT_EQ(s->Link[c.output]->Head, s->Link[c.output]->PointsNumber - 2);
        EXPECT_EQ(s->DownStream[c.output], t);
        EXPECT_EQ(t->UpStream.Count(), 1);
    }
}

// Output 2 on a decision, a null source and a null target are all refused, and the chart text must
// be left exactly as it was.
TEST(TraceLink, Refusals) {
    EditFixture f;
    TFigure* s = f.Add(TypDecision, 100, 40, "S");
    TFigure* t = f.Add(TypSequence, 300, 200, "T");
    const std::string before = f.Text();
    EXPECT_FALSE(TraceLink(*f.box, s, t, 2, false, 0));
    EXPECT_FALSE(TraceLink(*f.box, nullptr, t, 0, false, 0));
    EXPECT_FALSE(TraceLink(*f.box, s, nullptr, 0, false, 0));
    EXPECT_EQ(f.Text(), before);
}

// An existing link keeps its start and its route is taken from its old end;
// every traced link then ends on its target's top centre.
TEST(TraceLink, ExistingLinkKeepsItsStartAndEndsOnItsTargetsTopCentre) {
    EditFixture f;
    TFigure* s = f.Add(TypSequence, 100, 40, "S");
    TFigure* t = f.Add(TypSequence, 100, 200, "T");
    TFigure* u = f.Add(TypSequence, 400, 300, "U");
    TLien& l = s->EnsureLink(0);
    for (Point p : {Point{140, 79}, Point{140, 120}, Point{180, 120}, Point{180, 150}, Point{150, 150},
                    Point{150, 199}})
        l.Append(p.x, p.y);
    s->DownStream[0] = t;
    t->AddUpStream(s);
    // Retracing to the same target keeps the old start 140,79, drops the hand-made bends and makes
    // a Z bending at 186 onto 148,200.
    ASSERT_TRUE(TraceLink(*f.box, s, t, 0, true, 0));
    EXPECT_EQ(PointsOf(s->Link[0].get()), "140,79 140,186 148,186 148,200");
    // Retargeting to u moves the end to u's top centre 448,300, takes s out of t's upstream list
    // and adds it to u's.
    ASSERT_TRUE(TraceLink(*f.box, s, u, 0, true, 0));
    EXPECT_EQ(PointsOf(s->Link[0].get()), "140,79 140,287 448,287 448,300");
    EXPECT_TRUE(t->UpStream.Vide());
    EXPECT_EQ(u->UpStream.Count(), 1);
}

// A start or sequence links to a sequence or end below it, but never out of an end, into a start
// or into a comment. From a decision, a module whose left is 290 (10 off P's left 300) still takes
// output 0, while 289 (11 off) takes the side output leaving left. Likewise 406 (10 past 396)
// takes output 0 and 407 takes the side leaving right.
TEST(AutoLink, WhichOutputAndWhen) {
    struct Case { std::uint8_t p; std::uint8_t m; int mLeft; bool links; int output; bool left; };
    // P at x 300, 96 wide; "beside" means more than 10 pixels off its left or right edge.
    const Case cases[] = {
        {TypStart, TypSequence, 300, true, 0, false},
        {TypSequence, TypEnd, 300, true, 0, false},
        {TypSequence, TypStart, 300, false, 0, false},
        {TypEnd, TypSequence, 300, false, 0, false},
        {TypSequence, TypComment, 300, false, 0, false},
        {TypDecision, TypSequence, 290, true, 0, false},
        {TypDecision, TypSequence, 289, true, 1, true},
        {TypDecision, TypSequence, 406, true, 0, false},
        {TypDecision, TypSequence, 407, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mLeft);
        EditFixture f;
        TFigure* p = f.Add(c.p, 300, 40, "P");
        // Gauche starts as kGaucheLeft so the right-hand case shows the flag cleared.
        p->Gauche = kGaucheLeft;
        TFigure* m = f.Add(c.m, c.mLeft, 300, "M");
        f.box->AutoLinkSource = p;
        EXPECT_EQ(AutoLinkPlaced(*f.box, *m), c.links);
        // AutoLinkSource moves on to m whether or not a link was made, and exactly one undo
        // snapshot is pushed when it was.
        EXPECT_EQ(f.box->AutoLinkSource, m);
        EXPECT_EQ(f.box->UndoRing.UndoCount, c.links ? 1 : 0);
        if (!c.links) continue;
        EXPECT_EQ(p->DownStream[c.output], m);
        EXPECT_NE(p->Link[c.output], nullptr);
        if (c.p == TypDecision) {
            EXPECT_EQ((p->Gauche & kGaucheLeft) != 0, c.left);
        }
    }
}

// An arrow already leaving the output auto link would take is the user's.
TEST(AutoLink, NeverReplacesAnArrowAlreadyLeavingThatOutput) {
    // The output is first taken by a traced arrow to O. Placing M where auto link would aim must
    // then change nothing: links, Gauche, upstream lists and undo count stay as they were, and
    // only AutoLinkSource moves on to M.
    struct Case { const char* name; std::uint8_t p; int output; int mLeft; };
    const Case cases[] = {
        {"beside a decision with a side arrow", TypDecision, 1, 500},
        {"below a sequence that leads on", TypSequence, 0, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditFixture f;
        TFigure* p = f.Add(c.p, 300, 40, "P");
        p->Gauche = 0;
        TFigure* other = f.Add(TypEnd, 600, 400, "O");
        ASSERT_TRUE(TraceLink(*f.box, p, other, c.output, true, 0));
        const std::string before = PointsOf(p->Link[c.output].get());
        const std::uint8_t gauche = p->Gauche;
        TFigure* m = f.Add(TypSequence, c.mLeft, 200, "M");
        f.box->AutoLinkSource = p;
        EXPECT_FALSE(AutoLinkPlaced(*f.box, *m));
        EXPECT_EQ(f.box->AutoLinkSource, m);
        EXPECT_EQ(p->DownStream[c.output], other);
        EXPECT_EQ(PointsOf(p->Link[c.output].get()), before);
        EXPECT_EQ(p->Gauche, gauche);
        EXPECT_TRUE(m->UpStream.Vide());
        EXPECT_EQ(f.box->UndoRing.UndoCount, 0);
    }
}

TEST(SimplifyLink, RetracesTheSelectedLinkDirect) {
    EditFixture f;
    TFigure* s = f.Add(TypSequence, 100, 40, "S");
    TFigure* t = f.Add(TypSequence, 300, 200, "T");
    TLien& l = s->EnsureLink(0);
    for (Point p : {Point{148, 79}, Point{148, 100}, Point{500, 100}, Point{500, 150}, Point{348, 150},
                    Point{348, 199}})
        l.Append(p.x, p.y);
    s->DownStream[0] = t;
    t->AddUpStream(s);
    // With no LinkOwner set there is nothing to simplify.
    EXPECT_FALSE(SimplifyLink(*f.box));  // no link selected
    f.box->LinkOwner = s;
    f.box->LinkIndex = 0;
    ASSERT_TRUE(SimplifyLink(*f.box));
    // The start 148,79 is kept and the detour through x 500 becomes a Z bending 14 above T's top.
    EXPECT_EQ(PointsOf(s->Link[0].get()), "148,79 148,186 348,186 348,200");
}

TEST(OptimizeLink, PullsNearCoordinatesTogether) {
    struct Case { std::vector<Point> in; const char* out; };
    // In the first case x 150 is pulled to 148 and 305 to 300, and y 125 drops to 120.
    const Case cases[] = {
        // Last segment shorter than 20: the end drops onto the level of the point before.
        {{{148, 79}, {150, 120}, {300, 125}, {305, 135}}, "148,79 148,120 300,120 300,120"},
        // Fewer than 7 coordinates: unchanged.
        {{{148, 79}, {150, 120}, {160, 125}}, "148,79 150,120 160,125"},
        // Differences of 20 or more stay.
        {{{148, 79}, {168, 99}, {188, 119}, {208, 139}}, "148,79 168,99 188,119 208,139"},
    };
    for (const Case& c : cases) {
        TLien l;
        for (Point p : c.in) l.Append(p.x, p.y);
        OptimizeLinkPoints(l);
        EXPECT_EQ(PointsOf(&l), c.out);
    }
}

TEST(OptimizeLink, OnlyAMiddleSegmentIsHit) {
    EditFixture f;
    TFigure* s = f.Add(TypSequence, 100, 40, "S");
    TFigure* t = f.Add(TypSequence, 300, 300, "T");
    TLien& l = s->EnsureLink(0);
    for (Point p : {Point{148, 79}, Point{148, 150}, Point{340, 155}, Point{340, 250}, Point{348, 250},
                    Point{348, 299}})
        l.Append(p.x, p.y);
    s->DownStream[0] = t;
    // SnapPoint picks the segment to straighten.
    f.box->SnapPoint = {148, 120};  // the first segment: never hit
    EXPECT_FALSE(OptimizeLink(*f.box));
    f.box->SnapPoint = {340, 200};
    ASSERT_TRUE(OptimizeLink(*f.box));
    // Hitting the vertical run at x 340 squares the bend before it (155 to 150) and pulls the last
    // two points from 348 onto 340.
    EXPECT_EQ(PointsOf(&l), "148,79 148,150 340,150 340,250 340,250 340,299");
}

// The head moves one point, two coordinates, per step; it cannot pass the last point (6) or go
// below the second point's x (2), and a link that doesn't exist is refused.
TEST(MoveArrowHead, StaysBetweenSecondAndLastPoint) {
    EditFixture f;
    TFigure* s = f.Add(TypSequence, 100, 40, "S");
    TLien& l = s->EnsureLink(0);
    for (int p = 0; p < 4; ++p) l.Append(148, 79 + 10 * p);  // head 6, 8 coordinates
    EXPECT_FALSE(MoveArrowHead(*f.box, *s, 0, +1));
    EXPECT_EQ(l.Head, 6);
    EXPECT_TRUE(MoveArrowHead(*f.box, *s, 0, -1));
    EXPECT_TRUE(MoveArrowHead(*f.box, *s, 0, -1));
    EXPECT_EQ(l.Head, 2);
    EXPECT_FALSE(MoveArrowHead(*f.box, *s, 0, -1));
    EXPECT_EQ(l.Head, 2);
    EXPECT_FALSE(MoveArrowHead(*f.box, *s, 1, -1));  // no link 1
}

}  // namespace
}  // namespace qm::test
