/*
 * Tests CheckChart, the chart repair pass, on a stored damaged chart and on small charts built in
 * an EditFixture. Its second argument turns the warning dialogs on, and its third is a prefix put
 * before each message; the tests pin down its boolean result case by case. Repairs covered are:
 * links judged bad and erased, near-aligned coordinates snapped together, self links, standard
 * module sizes, and modules off the page, which depends on zoom and print shift. Other tests show
 * that a second run changes nothing, and that an arrow survives checks, zoom trips and redraws.
 */
#include <gtest/gtest.h>

#include "EditFixture.h"
#include <functional>

#include "../render/RecordingCanvas.h"
#include "canvas/LinkPainter.h"
#include "canvas/LinkTrace.h"
#include "canvas/SetZoom.h"
#include "chart/ChartCheck.h"

namespace qm::test {
namespace {

TEST(ChartCheck, DamagedChartBecomesTheRepairedOne) {
    EditFixture f;
    f.Load(ReadTestData("check/damaged.alt"));
    // With messages on, the repaired chart must match the stored checked text exactly.
    EXPECT_TRUE(CheckChart(*f.box, true, ""));
    EXPECT_EQ(WriteChartText(*f.box, "damaged.checked"), ReadTestData("check/damaged.checked.alt"));
    // The out-of-page warning comes first, then one message per erased link, each starting with \r
    // after the empty prefix.
    EXPECT_EQ(f.dialogs.messages(),
              (std::vector<std::string>{
                  "\"BeginA\" module is out of page.\r\rit is placed in the top left corner.",
                  "\rErasing link 0 of \"A\"",
                  "\rErasing broken link :\r\"B\" --- \"C\"",
                  "\rErasing incorrect link :\r\"Self\r\nloop\" --- \"Self\r\nloop\"",
                  "\rErasing link 0 of \"Far\"",
              }));
    for (const Shown& s : f.dialogs.shown) EXPECT_EQ(s.kind, MsgWarning);
}

TEST(ChartCheck, SilentRunShowsOnlyTheOutOfPageWarning) {
    EditFixture f;
    f.Load(ReadTestData("check/damaged.alt"));
    EXPECT_TRUE(CheckChart(*f.box, false, ""));
    // The out-of-page warning still shows when messages are off, and the repair is the same.
    EXPECT_EQ(f.dialogs.messages().size(), 1u);
    EXPECT_EQ(WriteChartText(*f.box, "damaged.checked"), ReadTestData("check/damaged.checked.alt"));
}

TEST(ChartCheck, BadLinkErasedSilentlyReturnsFalseAndKeepsTheConnection) {
    EditFixture f;
    TFigure* a = f.Add(TypSequence, 200, 120, "A\r\nB");
    TFigure* b = f.Add(TypSequence, 200, 300, "B");
    // A single point is only two coordinates, which is too short, so the link goes.
    a->EnsureLink(0).Append(248, 158);
    a->DownStream[0] = b;
    b->AddUpStream(a);
    // The link is erased, yet the result is false and DownStream and UpStream still join A and B.
    EXPECT_FALSE(CheckChart(*f.box, false, ""));
    EXPECT_TRUE(f.dialogs.shown.empty());
    EXPECT_EQ(a->Link[0], nullptr);
    EXPECT_EQ(a->DownStream[0], b);
    EXPECT_EQ(b->UpStream.Count(), 1);

    a->EnsureLink(0).Append(248, 158);
    EXPECT_FALSE(CheckChart(*f.box, true, "P"));
    // The prefix "P" starts the message, and the title's CR LF shows as a space here, unlike in
    // the self-loop message below.
    EXPECT_EQ(f.dialogs.messages(), std::vector<std::string>{"P\rErasing link 0 of \"A B\""});
}

TEST(ChartCheck, WhichLinksAreBad) {
    struct Case { std::vector<int> coords; bool bad; };
    // Page height 14000 at zoom 0: coordinates beyond it, zeros, negatives and
    // links of fewer than 3 coordinates go. (The start is put back on the module
    // before the links are judged, so faults are placed after it.)
    const Case cases[] = {
        {{248, 158, 248, 299}, false},
        {{248, 158, 248, 14000}, false},
        {{248, 158, 248, 14001}, true},
        {{248, 158, 248, 0, 300, 299}, true},
        {{248, 158, 248, -5, 300, 299}, true},
        {{248, 158}, true},
        {{248, 158, 248}, false},
    };
    for (const Case& c : cases) {
        EditFixture f;
        TFigure* a = f.Add(TypSequence, 200, 120, "A");
        TLien& l = a->EnsureLink(0);
        // Points are written directly rather than through Append, so PointsNumber is set by hand.
        for (std::size_t k = 0; k < c.coords.size(); ++k) l.Points[k] = static_cast<std::int16_t>(c.coords[k]);
        l.PointsNumber = static_cast<std::uint8_t>(c.coords.size());
        CheckChart(*f.box, false, "");
        // On failure, the report gives the coordinate count and the last coordinate.
        EXPECT_EQ(a->Link[0] == nullptr, c.bad) << c.coords.size() << " " << c.coords.back();
    }
}

TEST(ChartCheck, SnapsCoordinatesOfArrowsIntoOneModule) {
    // The third point's x sets the second link's vertical run: at 204 or 205, within 5 of the
    // first link's 200, it snaps to 200; at 206 it stays.
    for (int second : {204, 205, 206}) {
        EditFixture f;
        TFigure* t = f.Add(TypSequence, 300, 400, "T");
        TFigure* u = f.Add(TypSequence, 100, 40, "U");
        TFigure* v = f.Add(TypSequence, 500, 40, "V");
        auto link = [&](TFigure* s, int x) {
            TLien& l = s->EnsureLink(0);
            for (Point p : {Point{s->Left + 48, 78}, Point{s->Left + 48, 150}, Point{x, 150}, Point{x, 300},
                            Point{348, 300}, Point{348, 400}})
                l.Append(p.x, p.y);
            s->DownStream[0] = t;
            t->AddUpStream(s);
        };
        link(u, 200);
        link(v, second);
        CheckChart(*f.box, false, "");
        // Points holds x, y pairs, so Points[4] is the third point's x.
        EXPECT_EQ(v->Link[0]->Points[4], second <= 205 ? 200 : second) << second;
        EXPECT_EQ(u->Link[0]->Points[4], 200);
    }
}

TEST(ChartCheck, SelfLinkedSequence) {
    // S's output 0 leads back into S's own top, alone or with U also entering S.
    for (bool otherUpstream : {false, true}) {
        EditFixture f;
        TFigure* s = f.Add(TypSequence, 200, 120, "S");
        TLien& l = s->EnsureLink(0);
        for (Point p : {Point{248, 158}, Point{248, 180}, Point{320, 180}, Point{320, 100}, Point{248, 100},
                        Point{248, 120}})
            l.Append(p.x, p.y);
        s->DownStream[0] = s;
        s->AddUpStream(s);
        if (otherUpstream) {
            TFigure* u = f.Add(TypSequence, 200, 20, "U");
            u->EnsureLink(0).Append(248, 58);
            u->Link[0]->Append(248, 120);
            u->DownStream[0] = s;
            s->AddUpStream(u);
        }
        // Alone, the self link is erased and the result is true; with U entering S too, the link
        // and S's own upstream entry stay and the result is false.
        EXPECT_EQ(CheckChart(*f.box, false, ""), !otherUpstream);
        EXPECT_EQ(s->Link[0] != nullptr, otherUpstream);
        EXPECT_EQ(s->UpStream.Existe(s) != TDWordStack<TFigure*>::NotFound, otherUpstream);
    }
    // Reported with the title as it is, line break included.
    EditFixture f;
    TFigure* s = f.Add(TypSequence, 200, 120, "Two\r\nlines");
    for (Point p : {Point{248, 158}, Point{248, 180}, Point{320, 180}, Point{320, 100}, Point{248, 100},
                    Point{248, 120}})
        s->EnsureLink(0).Append(p.x, p.y);
    s->DownStream[0] = s;
    s->AddUpStream(s);
    EXPECT_TRUE(CheckChart(*f.box, true, ""));
    EXPECT_EQ(f.dialogs.messages(),
              std::vector<std::string>{"\rErasing incorrect link :\r\"Two\r\nlines\" --- \"Two\r\nlines\""});
}

// What one check repaired, a second finds in order: no message, no change.
TEST(ChartCheck, ASecondCheckFindsNothingMore) {
    struct Case {
        const char* name;
        std::function<void(EditFixture&)> build;
    };
    const Case cases[] = {
        {"the damaged chart", [](EditFixture& f) { f.Load(ReadTestData("check/damaged.alt")); }},
        {"output 0 names its own module without a link, another module enters it",
         [](EditFixture& f) {
             // U is traced into S, then S's output 0 is set to S with no link drawn.
             TFigure* s = f.Add(TypSequence, 200, 120, "S");
             TFigure* u = f.Add(TypSequence, 200, 20, "U");
             TraceLink(*f.box, u, s, 0, false, 0);
             s->DownStream[0] = s;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditFixture f;
        c.build(f);
        CheckChart(*f.box, true, "");
        const std::string once = f.Text();
        const std::size_t shown = f.dialogs.shown.size();
        EXPECT_FALSE(CheckChart(*f.box, true, ""));
        EXPECT_EQ(f.dialogs.shown.size(), shown) << f.dialogs.shown.back().text;
        EXPECT_EQ(f.Text(), once);
    }
}

// A module at the very top of the page: the arrow into it ends as near its
// top as a link can, and no check, zoom trip or redraw erases it.
TEST(ChartCheck, AnArrowIntoAModuleAtTheTopOfThePageSurvives) {
    EditFixture f;
    TFigure* s = f.Add(TypSequence, 200, 300, "S");
    TFigure* t = f.Add(TypEnd, 400, 40, "T");
    ASSERT_TRUE(TraceLink(*f.box, s, t, 0, false, 0));
    // Top 0 puts the module against the page's top edge, above where the traced arrow ended.
    t->Top = 0;  // dragged up against the page's edge
    for (int round = 0; round < 2; ++round) CheckChart(*f.box, true, "");
    for (int zoom : {1, 4, 3}) {
        SetZoom(*f.box, zoom);
        SetZoom(*f.box, 2);
    }
    ASSERT_NE(s->Link[0], nullptr);
    EXPECT_EQ(s->DownStream[0], t);
    // 448 is T's Left of 400 plus 48, and y 5 is where the arrow ends with T at the top.
    EXPECT_EQ(s->Link[0]->LastPoint(), (Point{448, 5}));
    RecordingCanvas canvas;
    // Drawing every link returns its faults, each passed to ReportLinkFault; none may produce a
    // message or erase the link.
    for (const LinkFault& fault : DrawAllLinks(*f.box, canvas, false)) ReportLinkFault(*f.box, fault);
    EXPECT_EQ(f.dialogs.messages(), std::vector<std::string>{});
    EXPECT_NE(s->Link[0], nullptr);
    EXPECT_EQ(LooseArrows(*f.box), std::vector<std::string>{});
}

TEST(ChartCheck, StandardSizesAndTheDirectEditHook) {
    EditFixture f;
    TFigure* d = f.Add(TypDecision, 100, 100, "CA");
    TFigure* c = f.Add(TypComment, 300, 100, "\"The text\"");
    d->Width = 7;
    d->Height = 9;
    c->Width = 7;
    f.box->ModuleHeight = 200;
    int discarded = 0;
    f.box->discardDirectEdit = [&] { ++discarded; };
    CheckChart(*f.box, false, "");
    // The decision gets the standard width 96, while the comment module keeps its width of 7.
    EXPECT_EQ(d->Width, 96);
    EXPECT_EQ(d->Height, 75);  // (200 + 100) >> 2
    EXPECT_EQ(c->Width, 7);
    // The direct-edit hook runs once during the check.
    EXPECT_EQ(discarded, 1);
}

TEST(ChartCheck, OutOfPageDependsOnZoomAndPrintShift) {
    struct Case { int zoom; int shift; int left; bool moved; };
    // PageWidth 9900 at zoom 0.
    for (Case c : {Case{2, 0, 2475, false}, Case{2, 0, 2476, true}, Case{1, 0, 4950, false},
                   Case{3, 1, 2475, false}, Case{3, 1, 2476, true}}) {
        // Worked limits: 2475 is 9900 >> 2 at zoom 2, and 4950 still fits at zoom 1. Zoom 3 with
        // PrintShift 1 has the same limit, 2475, as zoom 2.
        EditFixture f;
        f.box->Zoom = static_cast<std::uint8_t>(c.zoom);
        f.box->Pbx.PrintShift = static_cast<std::int8_t>(c.shift);
        TFigure* m = f.Add(TypSequence, c.left, 100, "M");
        CheckChart(*f.box, false, "");
        // A module off the page is moved to 10,10, with exactly one message.
        EXPECT_EQ(m->Left == 10 && m->Top == 10, c.moved) << c.zoom << " " << c.left;
        EXPECT_EQ(f.dialogs.messages().size(), c.moved ? 1u : 0u);
    }
}

}  // namespace
}  // namespace qm::test
