// The chart properties dialog's rules: controls read from the chart, each
// control's effect, the centring move after a width change, position steps.
#include <gtest/gtest.h>

#include "EditFixture.h"
#include "chart/UndoRing.h"
#include "props/ChartProperties.h"
#include "props/WidthCentring.h"

namespace qm::test {
namespace {

// The expected positions fit width 300 + 80·position, height 160 + 20·position and arrow size 20 +
// 4·position, truncated toward zero. For example 384 gives (384−300)/80 = 1, and height 170 gives
// 0. The initializer order is grid contrast, width, height, arrow size, then the four flags.
TEST(ChartProperties, ControlsAreReadFromTheChart) {
    struct Case {
        std::uint16_t width, height;
        std::uint8_t arrow;
        Colour grid;
        std::uint16_t background;
        ChartPropertiesView want;
    };
    const Case cases[] = {
        // The defaults of a new chart: 384 shows as position 1 (380 only when moved).
        {384, 160, 28, 0x202020, 0, {1, 1, 0, 2, false, false, false, false}},
        {1580, 280, 60, 0xE0E0E0, kBackgroundMonochrome | kBackgroundShadows, {7, 16, 6, 10, false, false, true, true}},
        // Below the slider's start: toward zero, then within the range.
        {300, 170, 18, 0, 0, {0, 0, 0, 0, false, false, false, false}},
        // The grid option off on white keeps the background colour: 7 steps.
        {460, 200, 40, 0xFFFFFF, 0, {7, 2, 2, 5, false, false, false, false}},
        {460, 200, 40, kGridMaxi, 0, {8, 2, 2, 5, false, false, false, false}},
    };
    for (const Case& c : cases) {
        EditFixture f;
        TOBox& box = *f.box;
        box.ModuleWidth = c.width;
        box.ModuleHeight = c.height;
        box.ArrowHeadSize = c.arrow;
        box.Grid = c.grid;
        box.Background = c.background;
        const ChartPropertiesView v = ReadChartProperties(box);
        SCOPED_TRACE(c.width);
        EXPECT_EQ(v.gridContrast, c.want.gridContrast);
        EXPECT_EQ(v.width, c.want.width);
        EXPECT_EQ(v.height, c.want.height);
        EXPECT_EQ(v.arrowSize, c.want.arrowSize);
        EXPECT_EQ(v.noColour, c.want.noColour);
        EXPECT_EQ(v.shadows, c.want.shadows);
        EXPECT_FALSE(v.blackBackground);
    }
    // The full arrow head flag and the black scheme are read straight from the chart.
    EditFixture f;
    f.box->FullArrowHead = true;
    f.box->SetScheme(true);
    const ChartPropertiesView v = ReadChartProperties(*f.box);
    EXPECT_TRUE(v.fullArrowHead);
    EXPECT_TRUE(v.blackBackground);
}

// Opening only takes the undo snapshot: the chart text, width and modified flag are unchanged.
TEST(ChartProperties, OpeningPushesOneSnapshotAndChangesNothing) {
    EditFixture f;
    f.Add(TypSequence, 200, 100, "A");
    const std::string before = f.Text();
    OpenChartProperties(*f.box);
    EXPECT_EQ(f.box->UndoRing.UndoCount, 1);
    EXPECT_EQ(f.Text(), before);
    EXPECT_EQ(f.box->ModuleWidth, 384);
    EXPECT_FALSE(f.box->Pbx.Modified);
}

// Only the opening pushes a snapshot; the setters and PositionStep push none. So one Undo returns
// to the state before the dialog opened.
TEST(ChartProperties, EverythingChangedWhileOpenUndoesAtOnce) {
    EditFixture f;
    f.Add(TypSequence, 200, 100, "A");
    const std::string before = f.Text();
    OpenChartProperties(*f.box);
    SetModuleWidthPosition(*f.box, 10);
    SetModuleHeightPosition(*f.box, 4);
    SetArrowSizePosition(*f.box, 9);
    SetFullArrowHead(*f.box, true);
    SetGridContrast(*f.box, 3);
    SetShadows(*f.box, true);
    PositionStep(*f.box, ArrowKey::Down, false);
    EXPECT_NE(f.Text(), before);
    EXPECT_EQ(f.box->UndoRing.UndoCount, 1);
    ASSERT_TRUE(Undo(*f.box));
    EXPECT_EQ(f.Text(), before);
}

TEST(ChartProperties, SlidersSetTheirFields) {
    EditFixture f;
    TOBox& box = *f.box;
    TFigure* m = f.Add(TypSequence, 200, 100, "A");
    // Width 1 is off-standard; the width setter resizes every module to ModuleWidth >> 2.
    m->Width = 1;  // the silent check brings modules back to the standard size

    SetModuleWidthPosition(box, 16);
    EXPECT_EQ(box.ModuleWidth, 1580);
    // 1580 >> 2 = 395, the standard module width at the new chart width.
    EXPECT_EQ(m->Width, 1580 >> 2);
    EXPECT_TRUE(box.Pbx.Modified);

    box.Pbx.Modified = false;
    SetModuleHeightPosition(box, 6);
    EXPECT_EQ(box.ModuleHeight, 280);
    EXPECT_EQ(m->Height, 280 >> 2);
    EXPECT_TRUE(box.Pbx.Modified);

    box.Pbx.Modified = false;
    SetArrowSizePosition(box, 10);
    EXPECT_EQ(box.ArrowHeadSize, 60);
    // Position 0 is the bottom of the arrow range, 20.
    SetArrowSizePosition(box, 0);
    EXPECT_EQ(box.ArrowHeadSize, 20);
    EXPECT_TRUE(box.Pbx.Modified);

    box.Pbx.Modified = false;
    SetFullArrowHead(box, true);
    EXPECT_TRUE(box.FullArrowHead);
    EXPECT_TRUE(box.Pbx.Modified);
}

// Each contrast setting shows the grid until MakePendingRepaint hides it again. Four cases and
// eight repaints mean two repaints per case.
TEST(ChartProperties, GridContrastShowsTheGridUntilThePendingRepaint) {
    EditFixture f;
    TOBox& box = *f.box;
    int repaints = 0;
    box.onRepaint = [&] { ++repaints; };
    struct Case {
        int position;
        Colour grid;
        bool shown;
    };
    // Position 0 turns the grid off (colour 0, not shown); 8 is the maximum grid colour.
    for (Case c : {Case{0, 0, false}, Case{1, 0x202020, true}, Case{7, 0xE0E0E0, true}, Case{8, kGridMaxi, true}}) {
        box.Pbx.Modified = false;
        EXPECT_TRUE(SetGridContrast(box, c.position));
        EXPECT_EQ(box.Grid, c.grid) << c.position;
        EXPECT_EQ(box.Pbx.GridShown, c.shown) << c.position;
        EXPECT_TRUE(box.Pbx.Modified);
        // Reading the colour back gives the same position, so setting and reading agree.
        EXPECT_EQ(ReadChartProperties(box).gridContrast, c.position);
        MakePendingRepaint(box);
        EXPECT_FALSE(box.Pbx.GridShown);
    }
    EXPECT_EQ(repaints, 8);
}

TEST(ChartProperties, DisplayFlags) {
    EditFixture f;
    TOBox& box = *f.box;
    TFigure* m = f.Add(TypSequence, 200, 100, "A");
    // Giving a module the selection colour is how it counts as selected.
    m->DrawColour = box.colours().SelectionColour;

    SetBlackBackground(box, true);
    EXPECT_EQ(box.Background, kBackgroundBlack);
    EXPECT_EQ(box.Color, kBlackScheme.BackgroundColour);
    EXPECT_FALSE(box.IsSelected(*m));  // the scheme change deselects
    EXPECT_TRUE(box.Pbx.Modified);

    SetNoColour(box, true);
    SetShadows(box, true);
    EXPECT_EQ(box.Background, kBackgroundBlack | kBackgroundMonochrome | kBackgroundShadows);
    // Clearing black leaves the monochrome and shadow bits as they were.
    SetBlackBackground(box, false);
    EXPECT_EQ(box.Color, kWhiteScheme.BackgroundColour);
    EXPECT_EQ(box.Background, kBackgroundMonochrome | kBackgroundShadows);

    // On closing, the toolbar state reflects the monochrome bit as blackWhiteDown and the shadow
    // bit as shadowDown.
    ChartToolbarState t = CloseChartProperties(box);
    EXPECT_TRUE(t.blackWhiteDown);
    EXPECT_TRUE(t.shadowDown);
    SetNoColour(box, false);
    t = CloseChartProperties(box);
    EXPECT_FALSE(t.blackWhiteDown);
    EXPECT_TRUE(t.shadowDown);
    SetShadows(box, false);
    EXPECT_EQ(box.Background, 0);
    EXPECT_FALSE(CloseChartProperties(box).shadowDown);
}

// The shift is half the width change divided by 2^zoom, truncated toward zero. (460−380)/2 = 40
// gives 10 at zoom 2, 40 at zoom 0 and 2 at zoom 4. (300−384)/2 = −42 gives −10, not −11.
TEST(WidthCentring, ShiftIsHalfTheChangeAtTheZoomTowardZero) {
    EditFixture f;
    struct Case {
        int zoom, from, to, shift;
    };
    for (Case c : {Case{2, 460, 380, 10}, Case{2, 384, 300, 10}, Case{2, 300, 384, -10}, Case{0, 460, 380, 40},
                   Case{4, 460, 380, 2}, Case{2, 380, 380, 0}}) {
        f.box->Zoom = static_cast<std::uint8_t>(c.zoom);
        f.box->ModuleWidth = static_cast<std::uint16_t>(c.to);
        EXPECT_EQ(CentringShift(*f.box, c.from), c.shift) << c.zoom << " " << c.from << " " << c.to;
    }
}

// Narrowing from 460 to 380 at this zoom shifts by 10. Both modules move, while link points follow
// only where the inline comments say.
TEST(WidthCentring, ModulesAndTheirLinkPointsAtTheLeftMove) {
    EditFixture f;
    TOBox& box = *f.box;
    box.ModuleWidth = 460;
    TFigure* a = f.Add(TypSequence, 200, 100, "A");
    TFigure* b = f.Add(TypSequence, 600, 300, "B");
    // A module's width is the chart's ModuleWidth >> 2: 460 >> 2 = 115.
    ASSERT_EQ(a->Width, 115);
    TLien& l = a->EnsureLink(0);
    l.Append(250, 140);
    l.Append(400, 140);  // right of A's new right edge (325): stays
    l.Append(400, 300);
    l.Append(325, 300);  // exactly on the edge: moves

    box.ModuleWidth = 380;
    CentreAfterWidthChange(box, 460);
    EXPECT_EQ(a->Left, 210);
    EXPECT_EQ(b->Left, 610);
    EXPECT_EQ(PointsOf(&l), "260,140 400,140 400,300 335,300");
}

// Widening gives shift −10, and the second point would reach x 0. So the walk stops there: A and
// the first point move, everything after keeps its place, and B is never reached.
TEST(WidthCentring, StopsAtTheFirstCoordinateThatWouldLeaveThePage) {
    EditFixture f;
    TOBox& box = *f.box;
    box.ModuleWidth = 380;
    TFigure* a = f.Add(TypSequence, 100, 100, "A");
    TFigure* b = f.Add(TypSequence, 600, 300, "B");
    TLien& l = a->EnsureLink(0);
    l.Append(20, 140);
    l.Append(10, 140);  // would become 0, which ends a link's coordinates
    l.Append(60, 300);
    box.ModuleWidth = 460;
    CentreAfterWidthChange(box, 380);  // shift -10
    EXPECT_EQ(a->Left, 90);
    EXPECT_EQ(PointsOf(&l), "10,140 10,140 60,300");
    EXPECT_EQ(b->Left, 600);  // not reached

    // At the right: within a module width (at the zoom) of the page's end.
    EditFixture g;
    g.box->ModuleWidth = 460;
    TFigure* c = g.Add(TypSequence, 2300, 100, "C");
    TLien& m = c->EnsureLink(0);
    // The right-hand bound is the page width and the new module width, both at the zoom (>> 2).
    const int limit = (g.box->PageWidth >> 2) - (380 >> 2);
    // limit−10 + 10 lands exactly on the bound and moves; limit−9 would pass it and stays.
    m.Append(limit - 10, 140);
    m.Append(limit - 9, 300);
    g.box->ModuleWidth = 380;
    CentreAfterWidthChange(*g.box, 460);  // shift +10
    EXPECT_EQ(PointsOf(&m), std::to_string(limit) + ",140 " + std::to_string(limit - 9) + ",300");
}

// Position 1 is width 380. The slider also runs the centring move, so every module shifts right by
// (460−380)/2 >> 2 = 10 and takes the new width 95.
TEST(ChartProperties, WidthSliderAtZoomTwoMovesEveryModuleByTen) {
    EditFixture f;
    TOBox& box = *f.box;
    box.ModuleWidth = 460;
    TFigure* a = f.Add(TypSequence, 200, 104, "A");
    TFigure* b = f.Add(TypEnd, 800, 400, "EndA");
    SetModuleWidthPosition(box, 1);
    EXPECT_EQ(box.ModuleWidth, 380);
    EXPECT_EQ(a->Left, 210);
    EXPECT_EQ(b->Left, 810);
    EXPECT_EQ(a->Width, 95);
}

// Without a selection every module moves. A large step is (ModuleWidth + 128) >> (Zoom + 2); at
// width 384 and zoom 2 that is 512 >> 4 = 32.
TEST(ChartProperties, PositionStepsMoveTheSelectionOrAllWithoutSnapshot) {
    EditFixture f;
    TOBox& box = *f.box;
    TFigure* a = f.Add(TypSequence, 400, 200, "A");
    TFigure* b = f.Add(TypSequence, 800, 400, "B");
    const int big = (box.ModuleWidth + 128) >> (box.Zoom + 2);
    struct Case {
        ArrowKey key;
        bool large;
        int dx, dy;
    };
    // The six steps cancel out, so after the loop every module is back where it started.
    int ax = a->Left, ay = a->Top;
    for (Case c : {Case{ArrowKey::Up, false, 0, -1}, Case{ArrowKey::Down, false, 0, 1},
                   Case{ArrowKey::Left, false, -1, 0}, Case{ArrowKey::Right, false, 1, 0},
                   Case{ArrowKey::Left, true, -big, 0}, Case{ArrowKey::Right, true, big, 0}}) {
        EXPECT_TRUE(PositionStep(box, c.key, c.large));
        ax += c.dx;
        ay += c.dy;
        EXPECT_EQ(a->Left, ax);
        EXPECT_EQ(a->Top, ay);
    }
    EXPECT_EQ(b->Left, 800);  // all moved, and back
    // Once A has the selection colour, only the selection moves and B stays.
    a->DrawColour = box.colours().SelectionColour;
    EXPECT_TRUE(PositionStep(box, ArrowKey::Right, true));
    EXPECT_EQ(a->Left, ax + big);
    EXPECT_EQ(b->Left, 800);
    // Position steps never push a snapshot.
    EXPECT_EQ(box.UndoRing.UndoCount, 0);
    // Off the page: refused, nothing moves.
    a->Left = 0;
    EXPECT_FALSE(PositionStep(box, ArrowKey::Left, false));
    EXPECT_EQ(a->Left, 0);
}

}  // namespace
}  // namespace qm::test
