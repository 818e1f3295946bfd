// What the page shows while the mouse drags: arrows that move with modules in
// red, a dragged segment in the inverting red pen, no annotation connector
// trailing behind a held module.
#include <gtest/gtest.h>

#include "../interact/Mouse.h"
#include "RecordingCanvas.h"
#include "canvas/ChartPainter.h"
#include "canvas/Cursors.h"
#include "canvas/LinkPainter.h"
#include "canvas/LinkTrace.h"
#include "canvas/ModulePainter.h"

namespace qm::test {
namespace {

constexpr Colour kRed = 0x0000FF;

// A -> B -> C down the page, and D apart with its own arrow to E.
struct Chain {
    EditFixture f;
    Mouse mouse{*f.box};
    TFigure *a, *b, *c, *d, *e;
    Chain() {
        a = f.Add(TypSequence, 96, 40, "A");
        b = f.Add(TypSequence, 96, 200, "B");
        c = f.Add(TypSequence, 96, 360, "C");
        d = f.Add(TypSequence, 600, 40, "D");
        e = f.Add(TypSequence, 600, 200, "E");
        TraceLink(*f.box, a, b, 0, false, 0);
        TraceLink(*f.box, b, c, 0, false, 0);
        TraceLink(*f.box, d, e, 0, false, 0);
    }
    // The pen colour each module's link 0 was drawn with on the screen.
    std::vector<Colour> linkPens() {
        RecordingCanvas canvas;
        PaintChartBox(*f.box, canvas, {{0, 0, 1200, 900}, 0, 900});
        std::vector<Colour> pens;
        for (TFigure* m : {a, b, d}) {
            const Point first = m->Link[0]->PointAt(0);
            Colour pen = 0xABCDEF;
            for (const Drawn& op : canvas.of(Op::Polyline))
                if (!op.points.empty() && op.points[0] == first && op.pen.mode == PenMode::Copy) pen = op.pen.colour;
            pens.push_back(pen);
        }
        return pens;
    }
};

TEST(DragFeedback, ArrowsMovingWithADraggedModuleShowRed) {
    Chain s;
    const Colour link = LinkPenColour(*s.f.box);
    s.mouse.moveTo(140, 220);
    s.mouse.press(140, 220);
    EXPECT_EQ(s.linkPens(), (std::vector<Colour>{link, link, link}));  // nothing moved yet
    s.mouse.moveTo(180, 236, true);
    // B's arrow in (from A) and out (to C) moved with it; D's did not.
    EXPECT_EQ(s.linkPens(), (std::vector<Colour>{kRed, kRed, link}));
    // A picture taken meanwhile shows the chart as it is.
    RecordingCanvas picture;
    RenderChartOnTarget(*s.f.box, picture, false);
    for (const Drawn& op : picture.of(Op::Polyline)) EXPECT_NE(op.pen.colour, kRed);
    s.f.box->Background |= kBackgroundMonochrome;
    const Colour ink = s.f.box->colours().ForegroundColour;
    EXPECT_EQ(s.linkPens(), (std::vector<Colour>{ink, ink, ink}));
    s.f.box->Background &= ~kBackgroundMonochrome;
    s.mouse.release(180, 236);
    EXPECT_EQ(s.linkPens(), (std::vector<Colour>{link, link, link}));
}

TEST(DragFeedback, ASelectionDragReddensTheArrowsOfEverySelectedModule) {
    Chain s;
    const Colour link = LinkPenColour(*s.f.box);
    for (TFigure* m : {s.d, s.e}) m->DrawColour = s.f.box->colours().SelectionColour;
    s.mouse.moveTo(640, 60);
    s.mouse.press(640, 60);
    s.mouse.moveTo(680, 60, true);
    EXPECT_EQ(s.linkPens(), (std::vector<Colour>{link, link, kRed}));
}

TEST(DragFeedback, ADraggedSegmentShowsInTheInvertingRedPen) {
    EditFixture f;
    Mouse mouse(*f.box);
    TFigure* a = f.Add(TypSequence, 96, 40, "A");
    TFigure* t = f.Add(TypSequence, 296, 300, "T");
    TraceLink(*f.box, a, t, 0, false, 0);  // a Z: down, across at y 248, down
    const TLien& l = *a->Link[0];
    const int y = l.Points[3];
    mouse.moveTo(250, y);
    ASSERT_EQ(mouse.ui.cursor(), kCursorVSize);
    mouse.press(250, y);
    mouse.moveTo(250, y - 40, true);
    RecordingCanvas c;
    PaintChartBox(*f.box, c, {{0, 0, 800, 600}, 0, 600});
    std::vector<Drawn> merged, wiped;
    for (const Drawn& op : c.of(Op::Polyline)) {
        if (op.pen.mode == PenMode::MergeNotScreen) merged.push_back(op);
        if (op.pen.colour == f.box->Color && op.pen.mode == PenMode::Copy) wiped.push_back(op);
    }
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0].pen.colour, kRed);
    // The moved horizontal and the two verticals beside it: the whole Z.
    std::vector<Point> z;
    for (int k = 0; k < l.PointCount(); ++k) z.push_back(l.PointAt(k));
    EXPECT_EQ(merged[0].points, z);
    ASSERT_EQ(wiped.size(), 1u);
    EXPECT_EQ(wiped[0].points, z);
    mouse.release(250, y - 40);
    RecordingCanvas after;
    PaintChartBox(*f.box, after, {{0, 0, 800, 600}, 0, 600});
    for (const Drawn& op : after.ops) EXPECT_NE(op.pen.mode, PenMode::MergeNotScreen);
}

TEST(DragFeedback, TheAnnotationConnectorGoesWhileItsModuleIsHeld) {
    Chain s;
    TFigure* note = s.f.Add(TypAnnotation, 300, 200, "The annotation");
    note->Text = "x = 1;";
    note->Width = 60;
    note->Height = 30;
    note->DownStream[0] = s.b;
    auto connectors = [&] {
        RecordingCanvas c;
        PaintChartBox(*s.f.box, c, {{0, 0, 1200, 900}, 0, 900});
        int n = 0;
        for (const Drawn& op : c.of(Op::Line)) n += op.pen.style == PenStyle::Dotted && op.pen.colour == kAnnotationColour;
        return n;
    };
    EXPECT_EQ(connectors(), 1);
    s.mouse.moveTo(140, 220);
    s.mouse.press(140, 220);
    EXPECT_EQ(connectors(), 0);
    s.mouse.release(140, 220);
    EXPECT_EQ(connectors(), 1);
}

}  // namespace
}  // namespace qm::test
