// The view: zoom with its rescaling, the grid, the page frame, the paint
// order on screen and onto a target, and the picture copy.
#include <gtest/gtest.h>

#include "ChartFixture.h"
#include "RecordingCanvas.h"
#include "canvas/ChartPainter.h"
#include "canvas/GridAndPage.h"
#include "canvas/ImageCopy.h"
#include "canvas/SetZoom.h"
#include "chart/OBox.h"

namespace qm::test {
namespace {

using Pts = std::vector<Point>;

TEST(SetZoom, RescalesModulesLinksAndFont) {
    ChartFixture f;
    TFigure* a = f.Add(TypSequence, 101, 40, "A");
    TFigure* b = f.Add(TypSequence, 100, 200, "B");
    TLien& l = a->EnsureLink(0);
    l.Append(149, 78);
    l.Append(149, 199);
    a->DownStream[0] = b;
    b->AddUpStream(a);
    int repaints = 0;
    f.box->onRepaint = [&] { ++repaints; };

    ASSERT_TRUE(SetZoom(*f.box, 3));
    EXPECT_EQ(f.box->Pbx.FontSize, 4);
    EXPECT_EQ(a->Left, 50);
    EXPECT_EQ(a->Width, 48);
    EXPECT_EQ(l.PointAt(1), (Point{74, 99}));
    EXPECT_EQ(repaints, 1);  // at ½ no check, a repaint

    ASSERT_TRUE(SetZoom(*f.box, 2));
    EXPECT_EQ(f.box->Pbx.FontSize, 8);
    EXPECT_EQ(a->Left, 100);  // odd positions lose their last bit
    EXPECT_EQ(a->Top, 40);
    EXPECT_EQ(a->Height, 40);
    EXPECT_EQ(l.PointAt(0), (Point{148, 78}));

    ASSERT_TRUE(SetZoom(*f.box, 0));
    EXPECT_EQ(f.box->Pbx.FontSize, 28);
    EXPECT_EQ(a->Left, 400);
    EXPECT_EQ(a->Width, 384);
    EXPECT_FALSE(SetZoom(*f.box, 0));
}

TEST(SetZoom, RescalingStopsAtTheFirstZeroCoordinate) {
    ChartFixture f;
    TFigure* a = f.Add(TypSequence, 100, 40, "A");
    TLien& l = a->EnsureLink(0);
    l.Points = {};
    l.Points[0] = 100;
    l.Points[1] = 0;
    l.Points[2] = 300;  // after the 0: left alone
    l.PointsNumber = 4;
    SetZoom(*f.box, 3);  // no check at ½, which would erase such a link
    EXPECT_EQ(l.Points[0], 50);
    EXPECT_EQ(l.Points[2], 300);
}

// Positions and link coordinates are unsigned 16-bit: a value above 32767
// halves to a smaller positive one; a link coordinate the shift would push
// below 5 stays at 5, so the arrow is not lost as impossible.
TEST(SetZoom, RescalesSixteenBitValuesAsUnsignedAndKeepsLinksPossible) {
    ChartFixture f;
    f.box->Zoom = 0;
    TFigure* a = f.Add(TypSequence, 40000, 36000, "A");
    TLien& l = a->EnsureLink(0);
    l.Append(40000, 36000);
    l.Append(45535, 6);
    ASSERT_TRUE(SetZoom(*f.box, 3));  // x1/2: no check
    EXPECT_EQ(a->Left, 5000);
    EXPECT_EQ(a->Top, 4500);
    EXPECT_EQ(l.PointAt(0), (Point{5000, 4500}));
    EXPECT_EQ(l.PointAt(1), (Point{5691, 5}));
}

TEST(SetZoom, RefusedInDirectEditMode) {
    ChartFixture f;
    f.box->Pbx.DirectEdit = true;
    EXPECT_FALSE(SetZoom(*f.box, 1));
    EXPECT_EQ(f.box->Zoom, 2);
    EXPECT_EQ(f.dialogs.messages(), std::vector<std::string>{"Zoom impossible in direct edit mode"});
}

TEST(SetZoom, SilentCheckAfterZoomingIn) {
    ChartFixture f;
    f.box->Zoom = 3;
    TFigure* a = f.Add(TypSequence, 3000, 10, "Far");  // beyond the page once doubled
    SetZoom(*f.box, 2);
    EXPECT_EQ(a->Left, 10);  // the check put it back on the page
    ASSERT_EQ(f.dialogs.messages().size(), 1u);
}

TEST(SetZoom, SilentCheckOnlyDownToZoomOneAndNotOntoATarget) {
    // A link of a single point and an upstream entry with no arrow behind it:
    // what the check repairs, without a word.
    struct Case {
        int from, to;
        bool target;
        bool checked;
    } cases[] = {
        {3, 2, false, true}, {2, 1, false, true}, {2, 0, false, true}, {4, 2, false, true},
        {2, 3, false, false}, {2, 4, false, false}, {4, 5, false, false}, {2, 1, true, false},
    };
    for (const Case& k : cases) {
        ChartFixture f;
        f.box->Zoom = static_cast<std::uint8_t>(k.from);
        TFigure* a = f.Add(TypSequence, 40, 40, "A");
        TFigure* b = f.Add(TypSequence, 40, 120, "B");
        a->EnsureLink(0).Append(60, 60);
        b->AddUpStream(a);  // a's only link leads nowhere
        f.box->Pbx.RenderingToTarget = k.target;
        int repaints = 0;
        f.box->onRepaint = [&] { ++repaints; };
        ASSERT_TRUE(SetZoom(*f.box, k.to));
        EXPECT_EQ(a->Link[0] == nullptr, k.checked) << k.from << "->" << k.to << " target " << k.target;
        EXPECT_EQ(b->UpStream.Count() == 0, k.checked) << k.from << "->" << k.to;
        EXPECT_TRUE(f.dialogs.messages().empty()) << f.dialogs.messages().front();
        EXPECT_GE(repaints, 1);  // by the check or for the new zoom
    }
}

TEST(SetZoom, InAndOutStayWithinRange) {
    ChartFixture f;
    f.box->Zoom = 0;
    EXPECT_FALSE(ZoomIn(*f.box));
    f.box->Zoom = 4;
    EXPECT_FALSE(ZoomOut(*f.box));
    EXPECT_TRUE(ZoomIn(*f.box));
    EXPECT_EQ(f.box->Zoom, 3);
}

TEST(Grid, LinePositions) {
    EXPECT_EQ(GridRows(2, 40), (std::vector<int>{1, 17, 33}));
    EXPECT_EQ(GridRows(0, 130), (std::vector<int>{1, 65, 129}));
    // Module width 384: columns 93 apart, then on to the next multiple of 8.
    EXPECT_EQ(GridColumns(384, 300), (std::vector<int>{0, 33, 126, 153, 246, 273}));
    // A width whose step is 0 still ends.
    EXPECT_EQ(GridColumns(12, 60), (std::vector<int>{0, 33, 33}));
}

TEST(Grid, WhenAndHowItIsDrawn) {
    struct K {
        const char* name;
        bool black, mono, mask;
        int zoom;
        Colour grid;
        bool drawn;
        PenMode mode;
    } cases[] = {
        {"white", false, false, false, 2, 0x202020, true, PenMode::Copy},
        {"white mask", false, false, true, 2, 0x202020, true, PenMode::Mask},
        {"black mask", true, false, true, 2, 0x202020, true, PenMode::Copy},
        {"contrast 0", false, false, false, 2, 0, true, PenMode::Copy},
        {"off", false, false, false, 2, 0xFFFFFF, false, PenMode::Copy},
        {"monochrome", false, true, false, 2, 0x202020, false, PenMode::Copy},
        {"half", false, false, false, 3, 0x202020, false, PenMode::Copy},
    };
    for (const auto& k : cases) {
        ChartFixture f;
        f.box->SetScheme(k.black);
        if (k.mono) f.box->Background |= kBackgroundMonochrome;
        f.box->Zoom = static_cast<std::uint8_t>(k.zoom);
        f.box->Grid = k.grid;
        RecordingCanvas c;
        DrawGrid(*f.box, c, k.mask);
        EXPECT_EQ(!c.ops.empty(), k.drawn) << k.name;
        if (c.ops.empty()) continue;
        EXPECT_EQ(c.ops[0].pen.mode, k.mode) << k.name;
        EXPECT_EQ(c.ops[0].pen.style, PenStyle::Dotted);
        EXPECT_EQ(c.ops[0].pen.colour, (f.box->Color ^ k.grid) & 0xFFFFFF) << k.name;
        EXPECT_EQ(c.pen.style, PenStyle::Solid);
        EXPECT_EQ(c.pen.mode, PenMode::Copy);
    }
}

TEST(PageFrame, OutlineAndPrintLimits) {
    ChartFixture f;  // page 9900 x 14000
    RecordingCanvas c;
    DrawPageFrame(*f.box, c, 30, 500);
    ASSERT_EQ(c.ops.size(), 2u);
    EXPECT_EQ(c.ops[0].points, (Pts{{0, 0}, {2474, 0}, {2474, 3499}, {0, 3499}, {0, 0}}));
    EXPECT_EQ(c.ops[0].pen.colour, 0xFF0000u);
    EXPECT_EQ(c.ops[1].text, "Print Limits : 4950 x 7000 pixels");
    EXPECT_EQ(c.ops[1].points[0], (Point{2477, 480}));
    EXPECT_EQ(c.ops[1].font.points, 8);

    f.box->Zoom = 4;  // the text goes under the frame
    c.ops.clear();
    DrawPageFrame(*f.box, c, 30, 500);
    EXPECT_EQ(c.ops[1].points[0], (Point{123, 877}));

    f.box->Zoom = 3;  // the preview's shift keeps the page size
    f.box->Pbx.PrintShift = 1;
    c.ops.clear();
    DrawPageFrame(*f.box, c, 30, 500);
    EXPECT_EQ(c.ops[0].points[2], (Point{2474, 3499}));

    for (int z : {0, 1}) {
        f.box->Zoom = static_cast<std::uint8_t>(z);
        c.ops.clear();
        DrawPageFrame(*f.box, c, 30, 500);
        EXPECT_TRUE(c.ops.empty());
    }
}

struct Chain : ChartFixture {
    TFigure* a = Add(TypStart, 100, 40, "BeginA");
    TFigure* b = Add(TypSequence, 100, 120, "A");
    Chain() {
        TLien& l = a->EnsureLink(0);
        l.Append(148, 78);
        l.Append(148, 119);
        a->DownStream[0] = b;
        b->AddUpStream(a);
    }
};

// The index of the first primitive matching a test, or -1.
template <typename F>
int IndexOf(const RecordingCanvas& c, F f) {
    for (std::size_t i = 0; i < c.ops.size(); ++i)
        if (f(c.ops[i])) return static_cast<int>(i);
    return -1;
}

TEST(PaintOrder, ScreenPutsModulesOverLinksAndShadows) {
    Chain f;
    f.box->Background |= kBackgroundShadows;
    RecordingCanvas c;
    auto fault = PaintChartBox(*f.box, c, {{0, 0, 800, 600}, 0, 600});
    EXPECT_FALSE(fault);
    ASSERT_EQ(c.ops[0].op, Op::FillRect);
    const int shadow = IndexOf(c, [](const Drawn& d) { return d.brush.colour == 0xDDDDDD && d.op == Op::RoundRect; });
    const int link = IndexOf(c, [](const Drawn& d) { return d.op == Op::Polyline && d.pen.colour == 0x008000; });
    const int frame = IndexOf(c, [](const Drawn& d) { return d.text.rfind("Print Limits", 0) == 0; });
    const int module = IndexOf(c, [](const Drawn& d) { return d.op == Op::RoundRect && d.brush.colour == 0xFFE0E0; });
    EXPECT_LT(shadow, link);
    EXPECT_LT(link, frame);
    EXPECT_LT(frame, module);
}

TEST(PaintOrder, GridUnderAPressedModuleAndOverASelectionDrag) {
    Chain f;
    RecordingCanvas c;
    PaintChartBox(*f.box, c, {{0, 0, 800, 600}, 0, 600});
    EXPECT_EQ(IndexOf(c, [](const Drawn& d) { return d.pen.style == PenStyle::Dotted; }), -1);
    f.box->ModuleDragging = true;
    c.ops.clear();
    PaintChartBox(*f.box, c, {{0, 0, 800, 600}, 0, 600});
    EXPECT_EQ(c.ops[1].pen.style, PenStyle::Dotted);
    EXPECT_EQ(c.ops[1].pen.mode, PenMode::Mask);
    f.box->ModuleDragging = false;
    f.box->Pbx.SelectionDrag = true;
    c.ops.clear();
    PaintChartBox(*f.box, c, {{0, 0, 800, 600}, 0, 600});
    EXPECT_EQ(c.ops.back().pen.style, PenStyle::Dotted);
    EXPECT_EQ(c.ops[1].pen.style, PenStyle::Solid);
}

TEST(PaintOrder, TargetLayersAsTheScreenAndDrawsNoPageFrame) {
    Chain f;
    f.box->Background |= kBackgroundShadows;
    RecordingCanvas c;
    RenderChartOnTarget(*f.box, c, false);
    // Both shadows, then the link (its shadow and its line), then both modules:
    // the shadow of BeginA must not hide the start of its link.
    auto isShadow = [](const Drawn& d) { return d.brush.colour == 0xDDDDDD && d.op != Op::Polyline; };
    auto isLink = [](const Drawn& d) { return d.op == Op::Polyline && d.pen.colour == 0x008000; };
    auto isModule = [](const Drawn& d) {
        return (d.op == Op::RoundRect || d.op == Op::Rectangle) && d.brush.colour != 0xDDDDDD;
    };
    ASSERT_TRUE(isShadow(c.ops[0]));
    ASSERT_TRUE(isShadow(c.ops[1]));
    EXPECT_EQ(c.ops[2].op, Op::Polyline);  // the link's shadow
    EXPECT_EQ(c.ops[2].pen.colour, 0xDDDDDDu);
    const int link = IndexOf(c, isLink);
    ASSERT_GT(link, 2);
    EXPECT_LT(link, IndexOf(c, isModule));
    EXPECT_EQ(IndexOf(c, [](const Drawn& d) { return d.op == Op::FillRect; }), -1);
    EXPECT_EQ(IndexOf(c, [](const Drawn& d) { return d.text.rfind("Print Limits", 0) == 0; }), -1);
    EXPECT_FALSE(f.box->Pbx.RenderingToTarget);
}

class FakePicture : public PicturePort {
public:
    RecordingCanvas canvas;
    int width = 0, height = 0;
    Colour background = 1;
    std::uint16_t flagsWhileDrawing = 0;
    bool ended = false;
    TOBox* box = nullptr;
    Canvas* beginPicture(int w, int h, Colour bg) override {
        width = w;
        height = h;
        background = bg;
        flagsWhileDrawing = box->Background;
        return &canvas;
    }
    bool endPicture() override { return ended = true; }
};

TEST(ImageCopy, WholeChartWithLinkPointsGrownByFive) {
    Chain f;
    f.a->EnsureLink(0).Append(20, 119);  // a point left of every module
    FakePicture pic;
    pic.box = f.box.get();
    ASSERT_TRUE(CopyAsImage(*f.box, pic, {}));
    EXPECT_EQ(pic.width, 201 - 15);
    EXPECT_EQ(pic.height, 165 - 35);
    EXPECT_EQ(pic.background, 0xFFFFFFu);
    EXPECT_EQ(pic.canvas.origin, (Point{-15, -35}));
    // The red frame showed for a second, then went.
    EXPECT_EQ(f.dialogs.waits, std::vector<int>{1000});
    EXPECT_FALSE(f.box->Pbx.CopyFrameShown);
    // Modules did not move.
    EXPECT_EQ(f.a->Left, 100);
}

TEST(ImageCopy, SelectionOnlyAndBlackAndWhiteForTheTimeOfTheCopy) {
    Chain f;
    f.b->DrawColour = f.box->colours().SelectionColour;
    f.box->HorzPos = 40;
    FakePicture pic;
    pic.box = f.box.get();
    ImageCopyOptions o;
    o.blackAndWhite = true;
    ASSERT_TRUE(CopyAsImage(*f.box, pic, o));
    EXPECT_EQ(pic.width, 96 + 10);  // just the selected module and 5 pixels around
    EXPECT_EQ(pic.height, 40 + 10);
    EXPECT_TRUE(pic.flagsWhileDrawing & kBackgroundMonochrome);
    EXPECT_FALSE(f.box->Background & kBackgroundMonochrome);
    EXPECT_EQ(f.box->HorzPos, 40);
    // Only B: its outline and title, no link of A, no BeginA.
    for (const auto& d : pic.canvas.ops) {
        EXPECT_NE(d.op, Op::Polyline);
        EXPECT_NE(d.text, "BeginA");
    }
    EXPECT_EQ(pic.canvas.texts(), std::vector<std::string>{"A"});
}

}  // namespace
}  // namespace qm::test
