// Link drawing: pens, shadows, the collapsed test, heads, and links a file
// may hold broken.
#include <gtest/gtest.h>

#include "ChartFixture.h"
#include "RecordingCanvas.h"
#include "canvas/LinkPainter.h"
#include "chart/OBox.h"

namespace qm::test {
namespace {

using Pts = std::vector<Point>;

// Fixture with two sequence modules, A at (100, 50) and B at (100, 200), so tests can run a link
// from A's exit at x 148 down to B's top near y 199.
struct Links : ChartFixture {
    RecordingCanvas c;
    TFigure* a = Add(TypSequence, 100, 50, "A");
    TFigure* b = Add(TypSequence, 100, 200, "B");

    // Rebuilds the link of one output. Reset drops earlier points, so calling this again replaces
    // the link rather than extending it. With a target, both directions are wired, DownStream on
    // the source and the upstream entry on the target, as a linked chart holds them. Without a
    // target the link has no downstream module.
    TLien& Link(TFigure* from, int output, const Pts& pts, TFigure* to = nullptr) {
        TLien& l = from->EnsureLink(output);
        l.Reset();
        for (Point p : pts) l.Append(p.x, p.y);
        if (to) {
            from->DownStream[output] = to;
            to->AddUpStream(from);
        }
        return l;
    }
    // Clears the record first, so ops hold only this pass. Returns the faults the pass found. With
    // target true the painting is for a picture rather than the screen.
    std::vector<LinkFault> Draw(bool target = false) {
        c.ops.clear();
        return DrawAllLinks(*box, c, target);
    }
};

// Shadows on: ops[0] is the same polyline moved 2 right and 2 down in grey, ops[1] is the link in
// a green pen one pixel wide, and ops[2] is the head.
TEST(LinkPainter, PolylineWithShadowAndHead) {
    Links k;
    k.Link(k.a, 0, {{148, 88}, {148, 150}, {148, 199}}, k.b);
    k.box->Background |= kBackgroundShadows;
    k.Draw();
    ASSERT_EQ(k.c.ops.size(), 3u);
    EXPECT_EQ(k.c.ops[0].points, (Pts{{150, 90}, {150, 152}, {150, 201}}));
    EXPECT_EQ(k.c.ops[0].pen.colour, 0xDDDDDDu);
    EXPECT_EQ(k.c.ops[1].points, (Pts{{148, 88}, {148, 150}, {148, 199}}));
    EXPECT_EQ(k.c.ops[1].pen.colour, 0x008000u);
    EXPECT_EQ(k.c.ops[1].pen.width, 1);
    // Head size 28 at zoom 2 is 7; the segment goes down.
    EXPECT_EQ(k.c.ops[2].op, Op::Polygon);
    // The tip is the last point (148, 199). The base corners lie 7 back up the segment and 7 to
    // each side: 148 - 7 = 141, 148 + 7 = 155, 199 - 7 = 192.
    EXPECT_EQ(k.c.ops[2].points, (Pts{{148, 199}, {141, 192}, {155, 192}}));
    EXPECT_EQ(k.c.ops[2].brush.colour, 0xFFFFFFu);  // background, not left open
}

// Each row gives scheme, monochrome, bold and zoom with the expected pen. Monochrome uses the
// scheme's foreground: black on the white scheme, white on the black one. Bold doubles the width
// at zoom 2, and zoom 1 gives width 3 without bold.
TEST(LinkPainter, PenOfEveryScheme) {
    struct K {
        bool black, mono, bold;
        int zoom;
        Colour colour;
        int width;
    } cases[] = {{false, false, false, 2, 0x008000, 1}, {true, false, false, 2, 0x00FF00, 1},
                 {false, true, false, 2, 0x000000, 1},  {true, true, false, 2, 0xFFFFFF, 1},
                 {false, false, true, 2, 0x008000, 2},  {false, false, false, 1, 0x008000, 3}};
    for (const auto& k : cases) {
        Links l;
        l.box->SetScheme(k.black);
        if (k.mono) l.box->Background |= kBackgroundMonochrome;
        l.box->Pbx.Bold = k.bold;
        l.box->Zoom = static_cast<std::uint8_t>(k.zoom);
        l.Link(l.a, 0, {{148, 88}, {148, 199}}, l.b);
        l.Draw();
        ASSERT_FALSE(l.c.ops.empty());
        EXPECT_EQ(l.c.ops[0].pen.colour, k.colour);
        EXPECT_EQ(l.c.ops[0].pen.width, k.width);
    }
}

TEST(LinkPainter, HeadTriangleFollowsTheLastSegment) {
    struct K {
        Pts pts;
        Pts triangle;
    } cases[] = {
        {{{200, 50}, {200, 100}}, {{200, 100}, {193, 93}, {207, 93}}},     // down
        {{{200, 150}, {200, 100}}, {{200, 100}, {193, 107}, {207, 107}}},  // up
        {{{100, 100}, {200, 100}}, {{200, 100}, {193, 93}, {193, 107}}},   // right
        {{{300, 100}, {200, 100}}, {{200, 100}, {207, 93}, {207, 107}}},   // left
        {{{202, 50}, {200, 100}}, {{200, 100}, {193, 93}, {207, 93}}},     // within 15 >> 2: vertical
    };
    for (const auto& k : cases) {
        Links l;
        // No downstream module is given, because the triangle is computed from the link's points
        // alone, without drawing. Up and left mirror down and right, with the base on the side the
        // segment comes from.
        TLien& link = l.Link(l.a, 0, k.pts);
        EXPECT_EQ(ArrowHeadTriangle(*l.box, link), k.triangle);
    }
}

TEST(LinkPainter, FullHeadsTakeThePenColour) {
    Links k;
    k.box->FullArrowHead = true;
    k.Link(k.a, 0, {{148, 88}, {148, 199}}, k.b);
    k.Draw();
    // The head is filled with the link's own green instead of the background white.
    EXPECT_EQ(k.c.of(Op::Polygon).at(0).brush.colour, 0x008000u);
}

// One Draw both decides and records the collapse: nothing is drawn and kHeadFlag is set on the
// link. Moving the end point clears the flag on the next pass, which draws the polyline and the
// head (2 ops).
TEST(LinkPainter, CollapsedLinkIsNeitherDrawnNorHeaded) {
    Links k;
    // End within the head size (7) vertically and half a module (48) horizontally.
    TLien& l = k.Link(k.a, 0, {{148, 88}, {148, 92}, {190, 94}}, k.b);
    k.Draw();
    EXPECT_TRUE(k.c.ops.empty());
    EXPECT_TRUE(l.Head & TLien::kHeadFlag);
    l.SetPoint(2, {190, 150});  // the module moved away
    k.Draw();
    EXPECT_EQ(k.c.ops.size(), 2u);
    EXPECT_FALSE(l.Head & TLien::kHeadFlag);
}

// PointsNumber and Head are overwritten after Link appends three points, so the painter sees
// stored counts that disagree with the points. Expected ops: 0 is nothing drawn, 1 is a line
// without a head, 2 is a line with its head.
TEST(LinkPainter, LinksFromFilesThatMakeNoSense) {
    struct K {
        const char* name;
        std::uint8_t pointsNumber;
        std::uint8_t head;
        std::size_t ops;
    } cases[] = {
        {"no coordinates", 0, 0, 0},     {"odd count", 5, 2, 2},  {"head past the end", 4, 6, 1},
        {"odd head", 4, 3, 1},           {"head on the first point", 4, 0, 1},
        {"head index 1", 4, 1, 1},
    };
    for (const auto& k : cases) {
        Links l;
        TLien& link = l.Link(l.a, 0, {{148, 88}, {148, 199}, {300, 199}}, l.b);
        link.PointsNumber = k.pointsNumber;
        link.Head = k.head;
        l.Draw();
        EXPECT_EQ(l.c.ops.size(), k.ops) << k.name;
    }
}

// A sequence's output 1 is not drawn even though it holds points and a target. A decision's output
// 1 draws its polyline and head.
TEST(LinkPainter, OnlyADecisionDrawsItsSecondLink) {
    Links k;
    k.Link(k.a, 1, {{196, 70}, {300, 70}, {300, 199}}, k.b);
    k.Draw();
    EXPECT_TRUE(k.c.ops.empty());
    TFigure* d = k.Add(TypDecision, 400, 50, "C");
    k.Link(d, 1, {{496, 80}, {600, 80}, {600, 199}}, k.b);
    k.Draw();
    EXPECT_EQ(k.c.ops.size(), 2u);
}

TEST(LinkPainter, LinkBeingDrawnWithTheMouseIsLeftToTheMouse) {
    Links k;
    k.Link(k.a, 0, {{148, 88}, {148, 199}}, k.b);
    // While A is the LinkSource, its stored links are skipped entirely.
    k.box->LinkSource = k.a;
    k.Draw();
    EXPECT_TRUE(k.c.ops.empty());
}

TEST(LinkPainter, DanglingMacroLinkIsOrange) {
    Links k;
    // There is no target, so the link dangles; the flag makes it orange.
    k.Link(k.a, 0, {{148, 88}, {148, 199}});
    k.box->DanglingMacroLink = true;
    k.Draw();
    EXPECT_EQ(k.c.ops.at(0).pen.colour, kDanglingLinkColour);
}

TEST(LinkPainter, ImpossibleCoordinateStopsThePassOnScreenOnly) {
    Links k;
    TFigure* c = k.Add(TypSequence, 300, 50, "C");
    // A's third point has x 0, the coordinate the fault names. C is added after A, and its link is
    // the one cut off by the on-screen stop.
    k.Link(k.a, 0, {{148, 88}, {148, 150}, {0, 150}, {148, 199}}, k.b);
    k.Link(c, 0, {{348, 88}, {348, 199}, {148, 199}}, k.b);
    auto faults = k.Draw();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].module, k.a);
    // The bad link stops before the bad point; C's link is not drawn this time.
    ASSERT_EQ(k.c.ops.size(), 1u);
    EXPECT_EQ(k.c.ops[0].points, (Pts{{148, 88}, {148, 150}}));

    // For a picture the fault is still returned, but painting continues. Both polylines appear:
    // A's, cut before the bad point, and C's.
    faults = k.Draw(true);  // a picture goes on with the next module
    EXPECT_EQ(faults.size(), 1u);
    EXPECT_EQ(k.c.of(Op::Polyline).size(), 2u);

    // Reported after painting: the warning names the point and the link goes.
    ReportLinkFault(*k.box, faults[0]);
    ASSERT_NE(k.dialogs.lastMessage(), nullptr);
    EXPECT_EQ(k.dialogs.lastMessage()->text,
              "Bad coordinate : X = 0\rfor point 1/8 of downstream link 0 of\r\"A\".\r\rThis link must be erased.");
    EXPECT_EQ(k.a->Link[0], nullptr);
    // Reporting erased A's link 0, so the next pass finds no fault.
    EXPECT_TRUE(k.Draw().empty());
}

// An impossible x in the first point (3) is recorded as a fault and nothing is drawn. Reporting it
// shows no message and keeps the link.
TEST(LinkPainter, ImpossibleFirstPointStopsSilently) {
    Links k;
    k.Link(k.a, 0, {{3, 88}, {148, 199}}, k.b);
    auto faults = k.Draw();
    EXPECT_EQ(faults.size(), 1u);
    EXPECT_TRUE(k.c.ops.empty());
    ReportLinkFault(*k.box, faults[0]);
    EXPECT_TRUE(k.dialogs.messages().empty());
    EXPECT_NE(k.a->Link[0], nullptr);
}

}  // namespace
}  // namespace qm::test
