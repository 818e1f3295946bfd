// The overlays of the mouse work: the dotted red outline of the module being
// placed, by shape, and the rubber band.
#include <gtest/gtest.h>

#include "EditFixture.h"
#include "RecordingCanvas.h"
#include "canvas/Overlays.h"

namespace qm::test {
namespace {

// Start and end are drawn as two straight lines and two arcs. Other types draw one closed polyline
// whose last point repeats the first. The decision diamond takes the middle of each side: (100 +
// 195) / 2 = 147 and (50 + 89) / 2 = 69.
TEST(Overlays, OutlineOfTheModuleBeingPlacedHasItsShape) {
    struct Case {
        std::uint8_t typ;
        int lines, arcs, polylines;
        std::vector<Point> corners;  // of the polyline, when one
    };
    // Outline (100, 50) to (195, 89): width - 1 and height - 1 of a 96 x 40 module.
    const Case cases[] = {
        {TypSequence, 0, 0, 1, {{100, 50}, {195, 50}, {195, 89}, {100, 89}, {100, 50}}},
        {TypComment, 0, 0, 1, {{100, 50}, {195, 50}, {195, 89}, {100, 89}, {100, 50}}},
        {TypDecision, 0, 0, 1, {{147, 50}, {195, 69}, {147, 89}, {100, 69}, {147, 50}}},
        {TypStart, 2, 2, 0, {}},
        {TypEnd, 2, 2, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.typ));
        EditFixture f;
        TFigure* m = f.box->NewModule();
        m->SetTyp(c.typ);
        f.box->ModuleBeingPlaced = m;
        f.box->Pbx.OutlineShown = true;
        f.box->Pbx.Outline = {100, 50, 195, 89};
        RecordingCanvas canvas;
        PaintOverlays(*f.box, canvas);
        int lines = 0, arcs = 0, polylines = 0;
        for (const Drawn& d : canvas.ops) {
            // Every primitive of the outline uses the same dotted pen, one pixel wide.
            EXPECT_EQ(d.pen, (Pen{0x0000FF, 1, PenStyle::Dotted}));
            lines += d.op == Op::Line;
            arcs += d.op == Op::Arc;
            if (d.op == Op::Polyline) {
                ++polylines;
                EXPECT_EQ(d.points, c.corners);
            }
        }
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(arcs, c.arcs);
        EXPECT_EQ(polylines, c.polylines);
    }
}

// With no outline, band or flash set, nothing is painted. The band from (300, 200) to (100, 50) is
// normalised and drawn as a closed rectangle from the top-left corner, whichever way it was
// dragged.
TEST(Overlays, BandAndNothingWhenNothingRuns) {
    EditFixture f;
    RecordingCanvas idle;
    PaintOverlays(*f.box, idle);
    EXPECT_TRUE(idle.ops.empty());

    f.box->Pbx.BandShown = true;
    f.box->Pbx.BandStart = {300, 200};
    f.box->Pbx.BandEnd = {100, 50};
    RecordingCanvas band;
    PaintOverlays(*f.box, band);
    ASSERT_EQ(band.ops.size(), 1u);
    EXPECT_EQ(band.ops[0].op, Op::Polyline);
    EXPECT_EQ(band.ops[0].points,
              (std::vector<Point>{{100, 50}, {300, 50}, {300, 200}, {100, 200}, {100, 50}}));
    EXPECT_EQ(band.ops[0].pen.style, PenStyle::Dotted);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// Each flash entry names a module and an output. An output with no link is skipped, and an
// existing one is drawn as stored with a pen of FlashColour, two pixels wide.
TEST(Overlays, FlashedLinksInTheFlashColourTwoWide) {
    EditFixture f;
    TFigure* b = f.Add(TypSequence, 200, 100, "B");
    TLien& l = b->EnsureLink(0);
    l.Append(248, 138);
    l.Append(248, 300);
    f.box->Pbx.FlashLinks = {{b, 0}, {b, 1}};  // output 1 has no link: skipped
    f.box->Pbx.FlashColour = 0x00FF00;
    RecordingCanvas canvas;
    PaintOverlays(*f.box, canvas);
    ASSERT_EQ(canvas.ops.size(), 1u);
    EXPECT_EQ(canvas.ops[0].points, (std::vector<Point>{{248, 138}, {248, 300}}));
    EXPECT_EQ(canvas.ops[0].pen, (Pen{0x00FF00, 2}));
}

}  // namespace
}  // namespace qm::test
