// Module drawing: the shape table, fills, pens, shadows, hover marks, the
// decision circle, comments, annotations and titles, checked primitive by primitive.
#include <gtest/gtest.h>

#include "ChartFixture.h"
#include "RecordingCanvas.h"
#include "canvas/ModulePainter.h"
#include "chart/OBox.h"

namespace qm::test {
namespace {

using Pts = std::vector<Point>;

// Fixture painting one module titled "A" at (100, 50). Module sets the zoom and an 8-point font
// before adding, then sizes the module from the box: DecisionH for a decision, ModuleH otherwise.
// At zoom 2 this gives 96 x 40, or 96 x 60 for a decision.
struct Painted : ChartFixture {
    RecordingCanvas c;
    TFigure* Module(std::uint8_t typ, std::uint8_t look = 0, int zoom = 2) {
        box->Zoom = static_cast<std::uint8_t>(zoom);
        box->Pbx.FontSize = 8;
        TFigure* m = Add(typ, 100, 50, "A");
        m->Look = look;
        m->Width = box->ModuleW();
        m->Height = typ == TypDecision ? box->DecisionH() : box->ModuleH();
        return m;
    }
    // Clears the record, then paints the shadow before the module. With shadows on, ops[0] is
    // therefore the shadow.
    void Paint(TFigure* m, bool target = false) {
        c.ops.clear();
        PaintModuleShadow(*box, *m, c);
        PaintModule(*box, *m, c, target);
    }
    // The outline: the first filled primitive.
    const Drawn& Outline() const {
        for (const auto& d : c.ops)
            if (d.op == Op::Rectangle || d.op == Op::RoundRect || d.op == Op::Polygon) return d;
        throw std::runtime_error("no outline");
    }
};

// One row of ShapeTable: the primitive that outlines a type and look at a zoom, with its rectangle
// or its polygon corners; the unused field stays empty.
struct ShapeCase {
    std::uint8_t typ, look;
    int zoom;
    Op op;
    Rect rect;  // rectangles
    Pts points; // polygons
};

class ShapeTable : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTable, OutlineHasTheCornersOfItsShape) {
    const ShapeCase& k = GetParam();
    Painted p;
    TFigure* m = p.Module(k.typ, k.look, k.zoom);
    p.Paint(m);
    const Drawn& d = p.Outline();
    EXPECT_EQ(d.op, k.op);
    if (k.op == Op::Polygon) {
        EXPECT_EQ(d.points, k.points);
    } else {
        EXPECT_EQ(d.rect, k.rect);
    }
    if (k.op == Op::RoundRect) {
        EXPECT_EQ(d.ellipseW, k.rect.height() + 2);  // h by h
        EXPECT_EQ(d.ellipseH, k.rect.height() + 2);
    }
}

// Module at (100, 50); zoom 2: w 96, h 40 (decision 60); zoom 0: pen 3, w 382, h 158 (238).
INSTANTIATE_TEST_SUITE_P(
    Render, ShapeTable,
    ::testing::Values(
        ShapeCase{TypStart, 0, 2, Op::RoundRect, {101, 51, 195, 89}, {}},
        ShapeCase{TypEnd, 0, 2, Op::RoundRect, {101, 51, 195, 89}, {}},
        ShapeCase{TypStart, 0, 0, Op::RoundRect, {101, 51, 481, 207}, {}},
        ShapeCase{TypSequence, LookGeneral, 2, Op::Rectangle, {101, 51, 195, 89}, {}},
        ShapeCase{TypSequence, LookGeneral, 1, Op::Rectangle, {101, 51, 289, 127}, {}},
        ShapeCase{TypSequence, LookCall, 2, Op::Rectangle, {101, 51, 195, 89}, {}},
        ShapeCase{TypSequence, LookInputOutput, 2, Op::Polygon, {}, {{106, 51}, {195, 51}, {190, 89}, {100, 89}}},
        ShapeCase{TypSequence, LookInputOutput, 4, Op::Polygon, {}, {{106, 51}, {123, 51}, {118, 59}, {100, 59}}},
        ShapeCase{TypSequence, LookManual, 2, Op::Polygon, {}, {{101, 51}, {195, 51}, {186, 89}, {110, 89}}},
        ShapeCase{TypSequence, LookPrepare, 2, Op::Polygon, {},
                  {{110, 51}, {186, 51}, {195, 70}, {186, 89}, {110, 89}, {101, 70}}},
        ShapeCase{TypSequence, LookLoopBegin, 2, Op::Polygon, {},
                  {{110, 51}, {186, 51}, {195, 70}, {195, 89}, {101, 89}, {101, 70}}},
        ShapeCase{TypSequence, LookLoopEnd, 2, Op::Polygon, {},
                  {{101, 51}, {195, 51}, {195, 70}, {186, 89}, {110, 89}, {101, 70}}},
        ShapeCase{TypDecision, 0, 2, Op::Polygon, {}, {{101, 80}, {148, 50}, {195, 80}, {148, 108}}},
        ShapeCase{TypDecision, 0, 0, Op::Polygon, {}, {{106, 169}, {291, 50}, {476, 169}, {291, 281}}},
        // Files can hold types and aspects this program lacks: a plain box.
        ShapeCase{9, 0, 2, Op::Rectangle, {101, 51, 195, 89}, {}},
        ShapeCase{TypSequence, 14, 2, Op::Rectangle, {101, 51, 195, 89}, {}}));

// The call look adds two vertical lines k pixels inside each side. At zoom 2: w = 96 - 1 + 1 = 96
// and h = 40, so the lines sit at x 104 and 100 + 96 - 4 - 1 = 191, from y 52 to 88. At zoom 1 the
// pen is 3 wide, w = 190 and k = 6.
TEST(ModulePainter, CallSubroutineHasTwoInnerLines) {
    for (int zoom : {1, 2}) {
        Painted p;
        p.Paint(p.Module(TypSequence, LookCall, zoom));
        auto lines = p.c.of(Op::Line);
        ASSERT_EQ(lines.size(), 2u);
        const int k = zoom < 2 ? 6 : 4;
        const int w = (384 >> zoom) - (zoom < 2 ? 3 : 1) + 1;
        const int h = (160 >> zoom) - (zoom < 2 ? 3 : 1) + 1;
        EXPECT_EQ(lines[0].points, (Pts{{100 + k, 52}, {100 + k, 50 + h - 2}}));
        EXPECT_EQ(lines[1].points, (Pts{{100 + w - k - 1, 52}, {100 + w - k - 1, 50 + h - 2}}));
    }
}

// Look 3 draws no outline and no shadow, even with shadows on, but still draws the title.
TEST(ModulePainter, OddLookDrawsNeitherShapeNorShadow) {
    Painted p;
    p.box->Background |= kBackgroundShadows;
    p.Paint(p.Module(TypSequence, 3));
    EXPECT_TRUE(p.c.of(Op::Rectangle).empty());
    EXPECT_TRUE(p.c.of(Op::Polygon).empty());
    EXPECT_EQ(p.c.texts(), std::vector<std::string>{"A"});
}

// One row: scheme, selection, monochrome and type, with the expected fill and outline pen.
struct FillCase {
    bool black, selected, mono;
    std::uint8_t typ;
    Colour fill;
    Colour pen;
};

// Each type has its own fill per scheme; the unknown type 9 gets one too. Selection replaces the
// type fill with grey: 0xC0C0C0 on white, 0x404040 on black. Monochrome fills with the scheme's
// background. The outline is black on the white scheme and white on the black one.
TEST(ModulePainter, FillAndOutlineColoursOfBothSchemes) {
    const FillCase cases[] = {
        {false, false, false, TypStart, 0xFFE0E0, 0x000000},
        {false, false, false, TypSequence, 0xE0FFFF, 0x000000},
        {false, false, false, TypDecision, 0xE0FFE0, 0x000000},
        {false, false, false, 9, 0xFDC8FD, 0x000000},
        {true, false, false, TypEnd, 0x708030, 0xFFFFFF},
        {true, false, false, TypSequence, 0x337372, 0xFFFFFF},
        {true, false, false, TypDecision, 0x10B010, 0xFFFFFF},
        {false, true, false, TypSequence, 0xC0C0C0, 0x000000},
        {true, true, false, TypDecision, 0x404040, 0xFFFFFF},
        {false, true, true, TypSequence, 0xFFFFFF, 0x000000},
        {true, false, true, TypStart, 0x000000, 0xFFFFFF},
    };
    for (const auto& k : cases) {
        Painted p;
        p.box->SetScheme(k.black);
        TFigure* m = p.Module(k.typ);
        // A module counts as selected when its DrawColour is the scheme's SelectionColour.
        if (k.selected) m->DrawColour = p.box->colours().SelectionColour;
        if (k.mono) p.box->Background |= kBackgroundMonochrome;
        p.Paint(m);
        const Drawn& d = p.Outline();
        EXPECT_EQ(d.brush.colour, k.fill) << int(k.typ) << " black " << k.black;
        EXPECT_EQ(d.pen.colour, k.pen);
        // The title sits on the fill, in the inverse of the background.
        const auto texts = p.c.of(Op::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].brush.colour, k.fill);
        EXPECT_EQ(texts[0].font.colour, k.black ? 0xFFFFFFu : 0u);
    }
}

// Zoom 0 and 1 give width 3 whatever else is set. At zoom 2 and 4, bold or membership of the
// highlighted group gives 2. Plain zoom 2 or 3 gives 1.
TEST(ModulePainter, PenWidthFollowsZoomBoldAndHighlightedGroup) {
    struct K {
        int zoom;
        bool bold;
        bool inHighlightedGroup;
        int width;
    } cases[] = {{0, false, false, 3}, {1, true, true, 3}, {2, false, false, 1}, {2, true, false, 2},
                 {2, false, true, 2},   {3, false, false, 1}, {4, true, false, 2}};
    for (const auto& k : cases) {
        Painted p;
        TFigure* m = p.Module(TypSequence, 0, k.zoom);
        p.box->Pbx.Bold = k.bold;
        // Per the rows, Highlighted 'B' puts this module, with this File, into the highlighted
        // group, and 'C' leaves it out.
        m->File = ">BA1P";
        p.box->Macro.Highlighted = k.inHighlightedGroup ? 'B' : 'C';
        p.Paint(m);
        EXPECT_EQ(p.Outline().pen.width, k.width) << k.zoom;
    }
}

TEST(ModulePainter, OutlineColourShowsStatusOnlyUnderThePointer) {
    Painted p;
    TFigure* m = p.Module(TypSequence);
    m->PenColour = 0x0000FF;
    p.Paint(m);
    // The status PenColour is ignored while the pointer is outside.
    EXPECT_EQ(p.Outline().pen.colour, 0u);
    m->PointerInside = true;
    p.Paint(m);
    EXPECT_EQ(p.Outline().pen.colour, 0x0000FFu);
    // The auto-link source is orange, except in monochrome drawing and on a target.
    p.box->Pbx.AutoLink = true;
    p.box->AutoLinkSource = m;
    p.Paint(m);
    EXPECT_EQ(p.Outline().pen.colour, kAutoLinkColour);
    // Painting for a target drops both the orange and the status colour.
    p.Paint(m, true);
    EXPECT_EQ(p.Outline().pen.colour, 0u);
    p.box->Background |= kBackgroundMonochrome;
    p.Paint(m);
    // The pointer is still inside, so monochrome falls back to the status colour rather than
    // orange.
    EXPECT_EQ(p.Outline().pen.colour, 0x0000FFu);
}

TEST(ModulePainter, ShadowRepeatsTheShapeOverTheWholeBox) {
    Painted p;
    p.box->Background |= kBackgroundShadows;
    TFigure* seq = p.Module(TypSequence);
    p.Paint(seq);
    ASSERT_GE(p.c.ops.size(), 2u);
    EXPECT_EQ(p.c.ops[0].op, Op::Rectangle);
    EXPECT_EQ(p.c.ops[0].rect, (Rect{108, 58, 204, 98}));
    EXPECT_EQ(p.c.ops[0].brush.colour, 0xDDDDDDu);
    EXPECT_EQ(p.c.ops[0].pen.colour, 0xDDDDDDu);

    TFigure* dec = p.Module(TypDecision);
    p.Paint(dec);
    EXPECT_EQ(p.c.ops[0].points, (Pts{{109, 88}, {156, 58}, {203, 88}, {156, 117}}));

    TFigure* start = p.Module(TypStart, 0, 0);
    p.Paint(start);
    EXPECT_EQ(p.c.ops[0].op, Op::RoundRect);
    EXPECT_EQ(p.c.ops[0].rect, (Rect{132, 82, 516, 242}));
    EXPECT_EQ(p.c.ops[0].ellipseH, 160);
}

// Dragging, scrolling or direct editing each suppresses the shadow alone. The single Rectangle
// left is the outline.
TEST(ModulePainter, NoShadowWhileDraggingScrollingOrEditing) {
    Painted p;
    p.box->Background |= kBackgroundShadows;
    TFigure* m = p.Module(TypSequence);
    for (int what = 0; what < 3; ++what) {
        p.box->ModuleDragging = what == 0;
        p.box->Pbx.Scrolling = what == 1;
        p.box->Pbx.DirectEdit = what == 2;
        p.Paint(m);
        EXPECT_EQ(p.c.of(Op::Rectangle).size(), 1u) << what;
    }
}

// One hover case. The flags set the link source, the existing outputs, permutation and preview;
// expected holds only op and coordinates.
struct MarkCase {
    const char* name;
    std::uint8_t typ;
    bool drawingLink, hasLink0, hasLink1, permuted, preview;
    std::vector<Drawn> expected;  // op and coordinates only
};

// Builds an expected rectangle. Pen, brush and font stay default because HoverMarks compares only
// op and geometry.
Drawn R(Rect r) {
    Drawn d;
    d.op = Op::Rectangle;
    d.rect = r;
    return d;
}
// Builds an expected line, compared by its two end points only.
Drawn L(Point a, Point b) {
    Drawn d;
    d.op = Op::Line;
    d.points = {a, b};
    return d;
}

// A free exit shows a square at the bottom when idle; while another module is LinkSource, an entry
// square shows at the top. End has only the entry and start only the exit. Decisions mark with
// lines, and a permuted decision marks both sides while output 1 is free. Marks vanish once the
// output is linked, and in a preview.
TEST(ModulePainter, HoverMarks) {
    // Sequence at (100, 50): c = 48, squares 20 wide and 10 high; decision h = 60.
    const MarkCase cases[] = {
        {"sequence exit", TypSequence, false, false, false, false, false, {R({138, 80, 158, 90})}},
        {"sequence entry", TypSequence, true, false, false, false, false, {R({138, 50, 158, 60})}},
        {"sequence linked", TypSequence, false, true, false, false, false, {}},
        {"preview", TypSequence, false, false, false, false, true, {}},
        {"end entry", TypEnd, true, false, false, false, false, {R({138, 50, 158, 60})}},
        {"end idle", TypEnd, false, false, false, false, false, {}},
        {"start exit", TypStart, false, false, false, false, false, {R({138, 80, 158, 90})}},
        {"start while linking", TypStart, true, false, false, false, false, {}},
        {"decision entry", TypDecision, true, false, false, false, false, {L({136, 60}, {160, 60})}},
        {"decision bottom", TypDecision, false, false, false, false, false, {L({136, 100}, {160, 100})}},
        {"decision permuted", TypDecision, false, false, false, true, false,
         {L({176, 70}, {176, 90}), L({120, 70}, {120, 90})}},
        {"decision permuted linked", TypDecision, false, false, true, true, false, {}},
    };
    for (const auto& k : cases) {
        Painted p;
        TFigure* m = p.Module(k.typ);
        TFigure* other = p.Add(TypSequence, 600, 600, "B");
        m->PointerInside = true;
        p.box->LinkSource = k.drawingLink ? other : nullptr;
        p.box->PreviewChart = k.preview;
        if (k.hasLink0) m->EnsureLink(0);
        if (k.hasLink1) m->EnsureLink(1);
        if (k.permuted) m->Gauche |= kGauchePermuted;
        p.Paint(m);
        std::vector<Drawn> marks;
        bool outlineSeen = false;
        // Marks are the primitives after the outline and before the first ellipse (a decision's
        // circle) or text (the title).
        for (const auto& d : p.c.ops) {
            if (d.op == Op::Ellipse || d.op == Op::Text) break;
            if (outlineSeen) marks.push_back(d);
            outlineSeen = outlineSeen || d.op == Op::RoundRect || d.op == Op::Rectangle || d.op == Op::Polygon;
        }
        ASSERT_EQ(marks.size(), k.expected.size()) << k.name;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            EXPECT_EQ(marks[i].op, k.expected[i].op) << k.name;
            if (marks[i].op == Op::Line)
                EXPECT_EQ(marks[i].points, k.expected[i].points) << k.name;
            else
                EXPECT_EQ(marks[i].rect, k.expected[i].rect) << k.name;
        }
        // Never on a picture.
        p.Paint(m, true);
        // On a target only the outline is left. A sequence's outline is its one Rectangle; a
        // decision's is a Polygon and start or end use a RoundRect, so those count 0.
        EXPECT_EQ(p.c.of(Op::Line).size() + p.c.of(Op::Rectangle).size(),
                  k.typ == TypSequence || k.typ == TypDecision ? (k.typ == TypSequence ? 1u : 0u) : 0u)
            << k.name;
    }
}

// A 12-pixel circle filled with the decision fill. It sits at the right end (184..196) by default,
// at the left end (100..112) with kGaucheLeft, and below the middle (y 98..110) when
// kGauchePermuted is added.
TEST(ModulePainter, DecisionCircleFollowsTheSideFlags) {
    struct K {
        std::uint8_t gauche;
        Rect circle;
    } cases[] = {{0, {184, 74, 196, 86}}, {kGaucheLeft, {100, 74, 112, 86}},
                 {kGauchePermuted | kGaucheLeft, {142, 98, 154, 110}}};
    for (const auto& k : cases) {
        Painted p;
        TFigure* m = p.Module(TypDecision);
        m->Gauche = k.gauche;
        p.Paint(m);
        auto circles = p.c.of(Op::Ellipse);
        ASSERT_EQ(circles.size(), 1u);
        EXPECT_EQ(circles[0].rect, k.circle);
        EXPECT_EQ(circles[0].brush.colour, 0xE0FFE0u);
    }
}

struct TitleCase {
    const char* name;
    std::uint8_t typ;
    int moduleWidth;
    std::string title;
    std::vector<std::pair<Point, std::string>> drawn;
};

// Worked example: "A" is 16 / 3 = 5 wide, so x = 100 + (96 - 5) / 2 = 145 and y = 50 + (40 - 12) /
// 2 = 64.
TEST(ModulePainter, TitlePlacementAndFitting) {
    // Headless text: 12 pixels high at 8 points, width = characters * 16 / 3.
    const TitleCase cases[] = {
        {"centred", TypSequence, 384, "A", {{{145, 64}, "A"}}},
        {"two lines", TypSequence, 384, "Hello\r\nWorld", {{{135, 57}, "Hello"}, {{135, 71}, "World"}}},
        // A decision's lines sit zoom (2) pixels further in: gap (60 - 24) / 3 + 2 + 2.
        {"two lines on a decision", TypDecision, 384, "Hello\r\nWorld",
         {{{135, 66}, "Hello"}, {{135, 82}, "World"}}},
        // Cut to 16 characters and ".." (96 wide): fits a module of 110.
        {"cut", TypSequence, 440, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", {{{107, 64}, "ABCDEFGHIJKLMNOP.."}}},
        // Still too wide after the cut: drawn as cut, no second try.
        {"cut, still wide", TypSequence, 384, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", {{{100, 64}, "ABCDEFGHIJKLMNOP.."}}},
    };
    for (const auto& k : cases) {
        Painted p;
        // ModuleWidth is the unzoomed width; 440 at zoom 2 gives a 110-pixel module.
        p.box->ModuleWidth = static_cast<std::uint16_t>(k.moduleWidth);
        TFigure* m = p.Module(k.typ);
        m->Title = k.title;
        p.Paint(m);
        auto texts = p.c.of(Op::Text);
        ASSERT_EQ(texts.size(), k.drawn.size()) << k.name;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].points[0], k.drawn[i].first) << k.name;
            EXPECT_EQ(texts[i].text, k.drawn[i].second) << k.name;
        }
    }
}

// Zoom 4 never shows titles. Zoom 3 with PrintShift 1 hides the title on screen, but the target
// pass draws it.
TEST(ModulePainter, NoTitleAtQuarterZoomNorInAReducedPreview) {
    Painted p;
    TFigure* m = p.Module(TypSequence, 0, 4);
    p.Paint(m);
    EXPECT_TRUE(p.c.texts().empty());
    m = p.Module(TypSequence, 0, 3);
    p.box->Pbx.PrintShift = 1;
    p.Paint(m);
    EXPECT_TRUE(p.c.texts().empty());
    p.Paint(m, true);  // the printed page has it
    EXPECT_EQ(p.c.texts().size(), 1u);
}

// A comment draws only its text lines, with no outline or shadow. Each line is one Text op, the
// empty one included, 12 pixels apart: y 50, 62, 74. The text background is the white background.
TEST(ModulePainter, CommentDrawsItsLinesOnly) {
    Painted p;
    TFigure* m = p.Module(TypComment);
    m->Text = Crlf("one\n\nthree");
    p.Paint(m);
    ASSERT_EQ(p.c.ops.size(), 3u);
    EXPECT_EQ(p.c.ops[0].points[0], (Point{100, 50}));
    EXPECT_EQ(p.c.ops[2].points[0], (Point{100, 74}));
    EXPECT_EQ(p.c.ops[2].text, "three");
    EXPECT_EQ(p.c.ops[0].brush.colour, 0xFFFFFFu);
    // A selected comment keeps the selection colour, even in monochrome drawing.
    m->DrawColour = p.box->colours().SelectionColour;
    p.box->Background |= kBackgroundMonochrome;
    p.Paint(m);
    EXPECT_EQ(p.c.ops[0].brush.colour, 0xC0C0C0u);
}

// The target's right edge is 20 + 96 = 116 at mid-height 30 + 20 = 50. The dotted connector runs
// from there to the annotation's left edge at mid-height (100, 60). Then comes a bracket open to
// the right, 20 wide and inset one pixel, then the text.
TEST(ModulePainter, AnnotationConnectorBracketAndText) {
    Painted p;
    TFigure* target = p.Add(TypSequence, 20, 30, "T");  // 96 x 40
    TFigure* a = p.Module(TypAnnotation);
    a->Text = "note";
    a->Width = 40;
    a->Height = 20;
    a->DownStream[0] = target;
    p.Paint(a);
    ASSERT_EQ(p.c.ops.size(), 3u);
    EXPECT_EQ(p.c.ops[0].op, Op::Line);
    EXPECT_EQ(p.c.ops[0].points, (Pts{{116, 50}, {100, 60}}));
    EXPECT_EQ(p.c.ops[0].pen.style, PenStyle::Dotted);
    EXPECT_EQ(p.c.ops[0].pen.colour, kAnnotationColour);
    EXPECT_EQ(p.c.ops[1].op, Op::Polyline);
    EXPECT_EQ(p.c.ops[1].points, (Pts{{120, 51}, {101, 51}, {101, 69}, {120, 69}}));
    EXPECT_EQ(p.c.ops[1].pen.style, PenStyle::Solid);
    EXPECT_EQ(p.c.ops[2].points[0], (Point{105, 55}));
    // On screen the module is cut to its box, but its connector lies on the page.
    EXPECT_FALSE(p.c.ops[0].clip);
    EXPECT_EQ(p.c.ops[1].clip, a->Bounds());
    EXPECT_EQ(p.c.ops[2].clip, a->Bounds());
    // Monochrome: foreground ink; pressed: no connector.
    p.box->Background |= kBackgroundMonochrome;
    p.box->ModuleDragging = true;
    p.box->CurrentModule = a;
    p.Paint(a);
    // While the annotation is the module being dragged, the connector is dropped, leaving the
    // bracket and the text.
    ASSERT_EQ(p.c.ops.size(), 2u);
    EXPECT_EQ(p.c.ops[0].pen.colour, 0u);
}

TEST(ModulePainter, OnScreenAModuleDrawsOnlyWithinItsBox) {
    // A thick decision outline reaches past its box; on screen the module's own
    // surface ends there, onto a target nothing is cut. Shadows are never cut.
    for (int zoom : {0, 2, 3}) {
        Painted p;
        p.box->Background |= kBackgroundShadows;
        TFigure* m = p.Module(TypDecision, 0, zoom);
        m->Title = "Why";
        for (bool target : {false, true}) {
            p.Paint(m, target);
            ASSERT_GT(p.c.ops.size(), 3u);
            // The shadow is painted before the module and is never clipped.
            EXPECT_FALSE(p.c.ops[0].clip) << "the shadow";
            for (std::size_t i = 1; i < p.c.ops.size(); ++i) {
                if (target)
                    EXPECT_FALSE(p.c.ops[i].clip) << zoom << " op " << i;
                else
                    EXPECT_EQ(p.c.ops[i].clip, m->Bounds()) << zoom << " op " << i;
            }
            // After the module, the clip is reset, so later painters start unclipped.
            EXPECT_FALSE(p.c.clip) << "the canvas is left without a clip";
        }
    }
}

}  // namespace
}  // namespace qm::test
