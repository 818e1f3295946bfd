// The print window's rules on a chart: opening it into the preview, the
// scales, the position buttons and their repeat, printing one page, and the
// two ways of closing.
#include <gtest/gtest.h>

#include <algorithm>

#include "ChartFixture.h"
#include "FakePrintPort.h"
#include "canvas/GridAndPage.h"
#include "chart/OBox.h"
#include "print/PrintPreview.h"

namespace qm::test {
namespace {

// Two sequence modules at zoom 2, Alpha at (400,200) above Beta at (400,400), joined by Alpha's
// link 0 with Beta as its downstream. Repaints are counted so tests can check that a setting
// redraws the chart.
struct PreviewFixture : ChartFixture {
    FakePrintPort port;
    PrintOptions options;
    TFigure* a = nullptr;
    TFigure* b = nullptr;
    int repaints = 0;

    PreviewFixture() {
        a = Add(TypSequence, 400, 200, "Alpha");
        b = Add(TypSequence, 400, 400, "Beta");
        // The link's points are given at zoom 2; PrintPreview tests read PointAt(1) to see the
        // link move with its modules.
        TLien& l = a->EnsureLink(0);
        l.Append(448, 240);
        l.Append(448, 320);  // a bend no following moves
        l.Append(448, 320);
        l.Append(448, 399);
        a->DownStream[0] = b;
        b->AddUpStream(a);
        box->onRepaint = [this] { ++repaints; };
    }
};

// Exact match against every text the canvas recorded, so a title that only appears inside a longer
// string does not count.
bool HasText(const RecordingCanvas& c, const std::string& s) {
    const auto t = c.texts();
    return std::find(t.begin(), t.end(), s) != t.end();
}

TEST(PrintPreview, OpeningMakesTheChartThePreview) {
    PreviewFixture f;
    f.box->SetScheme(true);
    f.box->SelectAll();
    f.port.current = 1;
    // Opening takes one undo snapshot, so the count before opening is the reference for the checks
    // below.
    const int undos = f.box->UndoRing.UndoCount;

    PrintPreview p(*f.box, f.port, f.options);
    ASSERT_TRUE(p.Open());
    EXPECT_TRUE(p.isOpen());
    EXPECT_EQ(f.port.jobTitle, "Flowchart");
    EXPECT_EQ(f.box->UndoRing.UndoCount, undos + 1);
    // Opening saves zoom 2 and shows the chart at zoom 4, which is scale index 1. Positions scale
    // by 2 to the power (2 - zoom), so Alpha's Left of 400 becomes 400 >> 2 = 100.
    EXPECT_EQ(p.savedZoom(), 2);
    EXPECT_EQ(f.box->Zoom, 4);
    EXPECT_EQ(p.scale(), 1);
    EXPECT_EQ(f.box->Pbx.PrintShift, 0);
    // The page is twice the Office page of 4950 x 7000, that is 9900 x 14000, and each scroll
    // range is that size >> 3.
    EXPECT_EQ(p.hScrollMax(), 9900 >> 3);
    EXPECT_EQ(p.vScrollMax(), 14000 >> 3);
    EXPECT_EQ(p.printerNames(), (std::vector<std::string>{"Office", "Plotter"}));
    // The list shows the port's current printer, which was set to 1 before opening.
    EXPECT_EQ(p.printerIndex(), 1);
    // White scheme, nothing selected, colours and normal lines by default.
    EXPECT_EQ(f.box->Background & kBackgroundBlack, 0);
    // The chart had the black scheme and everything selected; the preview switches to white and
    // clears the selection.
    EXPECT_EQ(f.box->Color, kWhiteScheme.BackgroundColour);
    EXPECT_EQ(f.box->CountSelected(false), 0);
    EXPECT_EQ(f.box->Background & kBackgroundMonochrome, 0);
    EXPECT_FALSE(f.box->Pbx.Bold);
    EXPECT_EQ(f.a->Left, 100);
    EXPECT_EQ(f.a->Top, 50);

    // Closing with the close box restores zoom 2, and with it Alpha's Left of 400.
    p.Close();
    EXPECT_FALSE(p.isOpen());
    EXPECT_EQ(f.box->Zoom, 2);
    EXPECT_EQ(f.box->Pbx.PrintShift, 0);
    EXPECT_EQ(f.a->Left, 400);
}

TEST(PrintPreview, OptionsApplyOnOpeningAndStayForTheNextPrint) {
    PreviewFixture f;
    // The fields are colours, then bold: monochrome drawing with bold lines.
    f.options = {false, true};
    {
        PrintPreview p(*f.box, f.port, f.options);
        ASSERT_TRUE(p.Open());
        EXPECT_NE(f.box->Background & kBackgroundMonochrome, 0);
        EXPECT_TRUE(f.box->Pbx.Bold);
        p.SetColours(true);
        EXPECT_EQ(f.box->Background & kBackgroundMonochrome, 0);
        p.SetColours(false);
        p.SetBold(false);
        EXPECT_FALSE(f.box->Pbx.Bold);
        // Switching bold back on must repaint, which is seen through the fixture's counter.
        const int before = f.repaints;
        p.SetBold(true);
        EXPECT_GT(f.repaints, before);
        p.Close();
        // Closing goes back to colour drawing.
        EXPECT_EQ(f.box->Background & kBackgroundMonochrome, 0);
    }
    // The options object keeps the last choices after the preview is gone, so the next print
    // starts with them.
    EXPECT_FALSE(f.options.colours);
    EXPECT_TRUE(f.options.bold);
}

TEST(PrintPreview, NoPrinterLeavesTheChartAlone) {
    PreviewFixture f;
    f.port.installed.clear();
    const int undos = f.box->UndoRing.UndoCount;
    PrintPreview p(*f.box, f.port, f.options);
    // Without a printer, opening fails before any change: there is no undo snapshot, no zoom
    // change and no job title.
    EXPECT_FALSE(p.Open());
    EXPECT_FALSE(p.isOpen());
    EXPECT_EQ(f.dialogs.messages(), std::vector<std::string>{"Impossible: no printer installed.."});
    EXPECT_EQ(f.box->Zoom, 2);
    EXPECT_EQ(f.box->UndoRing.UndoCount, undos);
    EXPECT_TRUE(f.port.jobTitle.empty());
}

TEST(PrintPreview, ScalesSetZoomAndShiftButNotTheFrame) {
    PreviewFixture f;
    PrintPreview p(*f.box, f.port, f.options);
    ASSERT_TRUE(p.Open());
    struct Row {
        int index, zoom, shift, left;
    } rows[] = {{0, 5, 1, 50}, {2, 3, -1, 200}, {1, 4, 0, 100}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        p.SetScale(r.index);
        EXPECT_EQ(p.scale(), r.index);
        EXPECT_EQ(f.box->Zoom, r.zoom);
        EXPECT_EQ(f.box->Pbx.PrintShift, r.shift);
        EXPECT_EQ(f.a->Left, r.left);
        RecordingCanvas c;
        DrawPageFrame(*f.box, c, 0, 600);
        ASSERT_FALSE(c.of(Op::Polyline).empty());
        const auto frame = c.of(Op::Polyline).front().points;
        // The frame's corner stays at (9900 >> 4) - 1 = 617 and (14000 >> 4) - 1 = 874 at every
        // scale, and the limits text shows the printer's page, not the chart's page.
        EXPECT_EQ(frame[2], (Point{(9900 >> 4) - 1, (14000 >> 4) - 1}));
        EXPECT_TRUE(HasText(c, "Print Limits : 4950 x 7000 pixels"));
    }
}

TEST(PrintPreview, ChoosingAPrinterTakesItsPage) {
    PreviewFixture f;
    PrintPreview p(*f.box, f.port, f.options);
    ASSERT_TRUE(p.Open());
    const int before = f.repaints;
    p.ChoosePrinter(1);
    EXPECT_EQ(f.port.current, 1);
    EXPECT_EQ(p.printerIndex(), 1);
    // The Plotter page of 4960 x 7016 doubles to 9920 x 14032.
    EXPECT_EQ(f.box->PageWidth, 9920);
    EXPECT_EQ(f.box->PageHeight, 14032);
    EXPECT_GT(f.repaints, before);
    // An index past the list is ignored and leaves the port's printer as it was.
    p.ChoosePrinter(7);  // no such entry
    EXPECT_EQ(f.port.current, 1);
}

TEST(PrintPreview, PositionStepsByTag) {
    // At the preview zoom 4 the sideways step is (384 + 128) >> 6 = 8.
    struct Row {
        int tag, dx, dy;
    } rows[] = {{PositionRight, 8, 0}, {PositionLeft, -8, 0}, {PositionUp, 0, -16}, {PositionDown, 0, 16}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.tag);
        PreviewFixture f;
        PrintPreview p(*f.box, f.port, f.options);
        ASSERT_TRUE(p.Open());
        // Each row uses a fresh fixture, so every step starts from Alpha at (100,50). A vertical
        // step is twice the sideways step of 8.
        const Point pt = f.a->Link[0]->PointAt(1);
        EXPECT_TRUE(PrintPositionStep(*f.box, r.tag));
        EXPECT_EQ(f.a->Left, 100 + r.dx);
        EXPECT_EQ(f.a->Top, 50 + r.dy);
        EXPECT_EQ(f.b->Left, 100 + r.dx);  // nothing selected: everything moves
        EXPECT_EQ(f.a->Link[0]->PointAt(1), (Point{pt.x + r.dx, pt.y + r.dy}));
    }
    PreviewFixture f;
    // Tag 4 is no direction: the step reports false, and nothing moves at zoom 2.
    EXPECT_FALSE(PrintPositionStep(*f.box, 4));
    EXPECT_EQ(f.a->Left, 400);
}

TEST(PrintPreview, PositionStepsMoveTheSelectionAndStopAtThePage) {
    PreviewFixture f;
    // The link is taken away so that Beta stands alone and can be moved on its own near the page
    // top.
    f.b->Top = 24;  // 6 at the preview zoom
    f.a->Link[0].reset();
    f.a->DownStream[0] = nullptr;
    f.b->UpStream.Clear();
    PrintPreview p(*f.box, f.port, f.options);
    ASSERT_TRUE(p.Open());
    // A module counts as selected when it is drawn in the selection colour; only Beta is, so Right
    // moves Beta from 100 to 108 and leaves Alpha.
    f.b->DrawColour = f.box->colours().SelectionColour;
    EXPECT_TRUE(PrintPositionStep(*f.box, PositionRight));
    EXPECT_EQ(f.b->Left, 108);
    EXPECT_EQ(f.a->Left, 100);
    // Up by 16 would take the selected module off the page.
    EXPECT_FALSE(PrintPositionStep(*f.box, PositionUp));
    EXPECT_EQ(f.b->Top, 6);
}

TEST(PrintPreview, HeldButtonRepeatsOnEachTick) {
    PreviewFixture f;
    PrintPreview p(*f.box, f.port, f.options);
    ASSERT_TRUE(p.Open());
    p.Tick();  // no button held
    EXPECT_EQ(f.a->Top, 50);
    // Pressing steps at once (50 to 66) and starts the repeat; each tick adds another 16, giving
    // 98 after two ticks, and a release stops the repeat.
    p.PressPosition(PositionDown);
    EXPECT_TRUE(p.repeating());
    EXPECT_EQ(p.direction(), PositionDown);
    EXPECT_EQ(f.a->Top, 66);
    p.Tick();
    p.Tick();
    EXPECT_EQ(f.a->Top, 98);
    p.ReleasePosition();
    EXPECT_FALSE(p.repeating());
    p.Tick();
    EXPECT_EQ(f.a->Top, 98);
}

TEST(PrintPreview, CloseButtonTakesBackTheMovesTheCloseBoxKeepsThem) {
    for (bool button : {true, false}) {
        SCOPED_TRACE(button);
        PreviewFixture f;
        f.box->SetScheme(true);
        f.port.current = 1;
        f.port.defaultPrinter = 0;
        const int undos = f.box->UndoRing.UndoCount;
        PrintPreview p(*f.box, f.port, f.options);
        ASSERT_TRUE(p.Open());
        // Scale 0 is zoom 5, so the single step of 4 becomes 4 << 3 = 32 at zoom 2.
        p.SetScale(0);
        p.PressPosition(PositionRight);  // 512 >> 7 = 4 at zoom 5, 32 back at zoom 2
        p.ReleasePosition();
        if (button)
            p.CloseButton();
        else
            p.Close();
        EXPECT_FALSE(p.isOpen());
        EXPECT_EQ(f.box->Zoom, 2);
        EXPECT_EQ(f.box->Pbx.PrintShift, 0);
        EXPECT_TRUE(f.dialogs.messages().empty());
        // Both chart modules are found again after the undo's reload.
        ASSERT_EQ(f.box->ModuleCount(), 2);
        const TFigure& a = *f.box->Modules()[0];
        // The close button reloads the opening snapshot, which drops the move and the undo entry,
        // brings back the black scheme, and has the port select its default printer.
        if (button) {
            EXPECT_EQ(a.Left, 400);
            EXPECT_EQ(f.box->UndoRing.UndoCount, undos);
            EXPECT_EQ(f.port.calls.back(), "default");
            EXPECT_NE(f.box->Background & kBackgroundBlack, 0);  // the snapshot's scheme
        } else {
            // The close box keeps the move (400 + 32) and the opening snapshot. Nothing in
            // opening, scaling or stepping calls the port's printer selection.
            EXPECT_EQ(a.Left, 432);
            EXPECT_EQ(f.box->UndoRing.UndoCount, undos + 1);
            EXPECT_TRUE(f.port.calls.empty());
        }
        // Closing again after either way out leaves zoom 2 alone.
        p.Close();  // a second close changes nothing
        EXPECT_EQ(f.box->Zoom, 2);
    }
}

TEST(PrintPreview, PrintsAtThePrintingZoomThenBackToThePreview) {
    struct Row {
        int scale, zoom, font;
    } rows[] = {{0, 2, -10}, {1, 1, -20}, {2, 0, -40}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.scale);
        PreviewFixture f;
        PrintPreview p(*f.box, f.port, f.options);
        ASSERT_TRUE(p.Open());
        p.SetScale(r.scale);
        ASSERT_TRUE(p.Print());
        EXPECT_EQ(f.port.jobs, 1);
        EXPECT_EQ(f.port.calls, (std::vector<std::string>{"begin", "end"}));
        EXPECT_EQ(f.port.fontName, "Arial");
        EXPECT_EQ(f.port.fontHeight, r.font);
        const auto& ops = f.port.sheet.ops;
        ASSERT_FALSE(ops.empty());
        EXPECT_EQ(ops.front().op, Op::FillRect);
        // The job starts by filling a 500 x 500 white rectangle at the sheet's origin.
        EXPECT_EQ(ops.front().rect, (Rect{0, 0, 500, 500}));
        EXPECT_EQ(ops.front().brush, (Brush{0xFFFFFF, true}));
        // The modules at their page position at the printing zoom, titles and
        // all; no page frame and no print limits.
        const int k = 2 - r.zoom;  // zoom-2 positions times 2^k
        const auto boxes = f.port.sheet.of(Op::Rectangle);
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ((Point{boxes[0].rect.left, boxes[0].rect.top}), (Point{(400 << k) + 1, (200 << k) + 1}));
        EXPECT_EQ((Point{boxes[1].rect.left, boxes[1].rect.top}), (Point{(400 << k) + 1, (400 << k) + 1}));
        const auto links = f.port.sheet.of(Op::Polyline);
        ASSERT_EQ(links.size(), 1u);
        EXPECT_EQ(links[0].points.front(), (Point{448 << k, 240 << k}));
        EXPECT_TRUE(HasText(f.port.sheet, "Alpha"));
        EXPECT_TRUE(HasText(f.port.sheet, "Beta"));
        for (const auto& t : f.port.sheet.texts()) EXPECT_EQ(t.find("Print Limits"), std::string::npos);
        // Back in the preview.
        EXPECT_EQ(f.box->Zoom, 5 - r.scale);
        EXPECT_FALSE(f.box->Pbx.RenderingToTarget);
        EXPECT_EQ(f.a->Left, 400 >> (3 - r.scale));
    }
}

TEST(PrintPreview, MonochromePrintUsesBlackOnly) {
    PreviewFixture f;
    f.options.colours = false;
    PrintPreview p(*f.box, f.port, f.options);
    ASSERT_TRUE(p.Open());
    ASSERT_TRUE(p.Print());
    for (const auto& d : f.port.sheet.ops) {
        // Fills and texts are skipped; every other drawing call must use a black or white pen.
        if (d.op == Op::FillRect || d.op == Op::Text) continue;
        EXPECT_TRUE(d.pen.colour == 0 || d.pen.colour == 0xFFFFFF) << std::hex << d.pen.colour;
    }
    // The same chart in colour draws some colour.
    p.SetColours(true);
    ASSERT_TRUE(p.Print());
    bool coloured = false;
    // At least one solid brush that is neither black nor white shows that colour drawing is back
    // on.
    for (const auto& d : f.port.sheet.ops)
        coloured = coloured || (d.brush.solid && d.brush.colour != 0 && d.brush.colour != 0xFFFFFF);
    EXPECT_TRUE(coloured);
}

TEST(PrintPreview, AFailedJobStillGoesBackToThePreview) {
    for (bool starts : {false, true}) {
        SCOPED_TRACE(starts);
        PreviewFixture f;
        // The first row fails at beginJob with a null canvas and the second fails at endJob; both
        // must still return to the preview state.
        f.port.jobStarts = starts;
        f.port.jobEnds = false;
        PrintPreview p(*f.box, f.port, f.options);
        ASSERT_TRUE(p.Open());
        EXPECT_FALSE(p.Print());
        EXPECT_EQ(f.box->Zoom, 4);
        EXPECT_FALSE(f.box->Pbx.RenderingToTarget);
        EXPECT_EQ(f.a->Left, 100);
    }
}

TEST(PrintPreview, DroppedWhileOpenHandsTheChartBack) {
    PreviewFixture f;
    {
        PrintPreview p(*f.box, f.port, f.options);
        ASSERT_TRUE(p.Open());
        // Destroying an open preview undoes the preview state as Close does, even after a change
        // of scale.
        p.SetScale(2);
    }
    EXPECT_EQ(f.box->Zoom, 2);
    EXPECT_EQ(f.box->Pbx.PrintShift, 0);
    EXPECT_EQ(f.a->Left, 400);
}

}  // namespace
}  // namespace qm::test
