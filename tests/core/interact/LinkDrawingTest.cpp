// Drawing a link with the mouse: from a free output through bends to a module
// or onto another link, the refusals and the cancel.
#include <gtest/gtest.h>

#include "Mouse.h"
#include "canvas/Cursors.h"
#include "canvas/LinkDrawing.h"
#include "canvas/LinkTrace.h"

namespace qm::test {
namespace {

// S (96 x 40) at (96, 40): its exit zone is around (144, 76). T at (296, 200):
// its entry zone around (344, 203).
struct Drawing {
    EditFixture f;
    Mouse mouse{*f.box};
    TFigure *s, *t;
    Drawing() {
        s = f.Add(TypSequence, 96, 40, "S");
        t = f.Add(TypSequence, 296, 200, "T");
        s->Hint = "S";  // as the pointer leaves it, so whole charts compare
        t->Hint = "T";
    }
    void startFromBottom() {
        mouse.moveTo(144, 76);
        ASSERT_EQ(mouse.ui.cursor(), kCursorCross);
        mouse.press(144, 76);
        mouse.release(144, 76);
        ASSERT_EQ(f.box->LinkSource, s);
    }
    void clickPage(int x, int y) {
        mouse.moveTo(x, y);
        mouse.press(x, y);
        mouse.release(x, y);
    }
};

TEST(LinkDrawing, StraightToATargetGivesAFourPointLinkFiveAboveIt) {
    Drawing d;
    const std::string before = d.f.Text();
    d.startFromBottom();
    EXPECT_EQ(d.s->PenColour, 0x0000FFu);
    EXPECT_EQ(PointsOf(d.s->Link[0].get()), "144,78");
    EXPECT_EQ(d.f.box->UndoRing.UndoCount, 1);
    d.mouse.moveTo(344, 203);
    EXPECT_EQ(d.mouse.ui.cursor(), kCursorCross);
    d.mouse.press(344, 203);
    d.mouse.release(344, 203);
    EXPECT_EQ(d.f.box->LinkSource, nullptr);
    EXPECT_EQ(PointsOf(d.s->Link[0].get()), "144,78 144,194 344,194 344,200");
    EXPECT_EQ(d.s->Link[0]->Head, 6);
    EXPECT_EQ(d.s->DownStream[0], d.t);
    EXPECT_EQ(d.t->UpStream.Count(), 1);
    EXPECT_EQ(d.s->PenColour, d.f.box->colours().ForegroundColour);
    EXPECT_TRUE(d.f.box->Pbx.Modified);
    EXPECT_TRUE(d.f.dialogs.messages().empty());
    EXPECT_EQ(d.t->Left, 296);  // the click ended the link and moved nothing
    // One undo takes the whole link away.
    ASSERT_TRUE(Undo(*d.f.box));
    EXPECT_EQ(d.f.Text(), before);
}

// Pressed on the output and let go on the target, the arrow is made as by two
// clicks; let go on the source itself, the link waits for its next click.
TEST(LinkDrawing, PressDragReleaseOntoAModuleMakesTheArrow) {
    Drawing d;
    d.mouse.moveTo(144, 76);
    d.mouse.press(144, 76);
    ASSERT_EQ(d.f.box->LinkSource, d.s);
    d.mouse.moveTo(144, 74, true);
    d.mouse.release(144, 74);
    EXPECT_EQ(d.f.box->LinkSource, d.s);  // a click: still drawing
    d.mouse.moveTo(600, 600);
    d.mouse.press(600, 600, MouseButton::Right);
    ASSERT_EQ(d.s->Link[0], nullptr);

    d.mouse.moveTo(144, 76);
    d.mouse.press(144, 76);
    d.mouse.moveTo(250, 150, true);
    d.mouse.moveTo(344, 203, true);
    d.mouse.release(344, 203);
    EXPECT_EQ(d.f.box->LinkSource, nullptr);
    EXPECT_EQ(d.s->DownStream[0], d.t);
    EXPECT_EQ(PointsOf(d.s->Link[0].get()), "144,78 144,194 344,194 344,200");
    EXPECT_EQ(d.t->Left, 296);  // the release moved nothing
    EXPECT_EQ(d.t->Top, 200);
}

TEST(LinkDrawing, EachPageClickAddsAVerticalThenAHorizontalSegment) {
    Drawing d;
    d.startFromBottom();
    d.clickPage(144, 120);
    EXPECT_EQ(PointsOf(d.s->Link[0].get()), "144,78 144,120");
    d.clickPage(250, 150);
    EXPECT_EQ(PointsOf(d.s->Link[0].get()), "144,78 144,120 144,150 250,150");
    EXPECT_EQ(d.s->Link[0]->Head, 0);  // bends leave the head alone
    // The rubber band runs from the last bend down to the mouse, then across.
    d.mouse.moveTo(300, 180);
    EXPECT_EQ(d.f.box->LastBend, (Point{250, 150}));
    EXPECT_EQ(d.f.box->Elbow, (Point{250, 180}));
    d.mouse.moveTo(344, 203);
    d.mouse.press(344, 203);
    // The last segment drops onto T's top centre, the last bend's level
    // running on to it: dropped from the bend itself it would miss T.
    EXPECT_EQ(PointsOf(d.s->Link[0].get()), "144,78 144,120 144,150 344,150 344,200");
    EXPECT_EQ(d.s->Link[0]->Head, 8);
    EXPECT_EQ(d.s->DownStream[0], d.t);
}

TEST(LinkDrawing, ASideLinkWaitsForItsFirstBendAndLeavesLevel) {
    EditFixture f;
    Mouse mouse(*f.box);
    TFigure* dec = f.Add(TypDecision, 96, 40, "D");  // 96 x 60
    TFigure* t = f.Add(TypSequence, 296, 200, "T");
    mouse.moveTo(190, 70);  // right tip
    mouse.press(190, 70);
    mouse.release(190, 70);
    ASSERT_EQ(f.box->LinkSource, dec);
    EXPECT_EQ(f.box->LinkSourceOutput, 1);
    EXPECT_EQ(f.dialogs.waits, std::vector<int>{300});
    EXPECT_EQ(dec->Gauche & kGaucheLeft, 0);
    EXPECT_EQ(dec->Link[1]->PointsNumber, 0);
    mouse.moveTo(344, 120);  // the band stays level with the start
    EXPECT_EQ(f.box->Elbow, (Point{192, 70}));
    mouse.press(344, 120);
    mouse.release(344, 120);
    EXPECT_EQ(PointsOf(dec->Link[1].get()), "192,70 344,70");
    mouse.moveTo(344, 203);
    mouse.press(344, 203);
    EXPECT_EQ(PointsOf(dec->Link[1].get()), "192,70 344,70 344,200");
    EXPECT_EQ(dec->DownStream[1], t);
}

TEST(LinkDrawing, RefusalsWarnAndTakeThePartialLinkAway) {
    struct Case {
        const char* name;
        std::uint8_t typ;
        const char* file;  // macro code of the target
        const char* message;
    };
    const Case cases[] = {
        {"on a start", TypStart, "", "Cannot terminate link on process startup"},
        {"on a macro member", TypSequence, ">AC1P", "Cannot terminate the link\ron a module of a macro"},
        {"on a macro's head: allowed", TypSequence, ">AA1P", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawing d;
        d.t->SetTyp(c.typ);
        d.t->File = c.file;
        d.startFromBottom();
        d.clickPage(144, 120);
        d.mouse.moveTo(344, 203);
        d.mouse.press(344, 203);
        EXPECT_EQ(d.f.box->LinkSource, nullptr);
        if (c.message) {
            EXPECT_EQ(d.f.dialogs.messages(), std::vector<std::string>{c.message});
            EXPECT_EQ(d.f.dialogs.lastMessage()->kind, MsgWarning);
            EXPECT_EQ(d.s->Link[0], nullptr);
            EXPECT_EQ(d.s->DownStream[0], nullptr);
            EXPECT_EQ(d.t->UpStream.Count(), 0);
            EXPECT_EQ(d.s->PenColour, d.f.box->colours().ForegroundColour);
        } else {
            EXPECT_TRUE(d.f.dialogs.messages().empty());
            EXPECT_EQ(d.s->DownStream[0], d.t);
        }
    }
}

TEST(LinkDrawing, ABottomLinkWithoutStartIsRefused) {
    Drawing d;
    d.startFromBottom();
    d.s->Link[0]->Reset();
    EXPECT_FALSE(EndLinkOnModule(*d.f.box, *d.t));
    EXPECT_EQ(d.f.dialogs.messages(),
              std::vector<std::string>{"This link as not been started correctly:\r\rTo click out of the module "
                                       "of destination\rto fix the length of the horizontal segment\r\rCannot "
                                       "continue"});
    EXPECT_EQ(d.s->Link[0], nullptr);
}

TEST(LinkDrawing, RightClickCancels) {
    Drawing d;
    d.startFromBottom();
    d.clickPage(144, 120);
    d.mouse.moveTo(300, 300);
    d.mouse.press(300, 300, MouseButton::Right);
    EXPECT_EQ(d.f.box->LinkSource, nullptr);
    EXPECT_EQ(d.s->Link[0], nullptr);
    EXPECT_EQ(d.s->PenColour, d.f.box->colours().ForegroundColour);
    // The next page click is a plain click again.
    d.clickPage(500, 500);
    EXPECT_EQ(d.s->Link[0], nullptr);
}

// A at (96, 40) runs a Z into T at (296, 300): its horizontal segment lies at
// y 287 from x 144 to 344. B's link joins it there and shares its way into T.
TEST(LinkDrawing, EndingOnAnotherLinkJoinsItsWayIntoItsTarget) {
    EditFixture f;
    Mouse mouse(*f.box);
    TFigure* a = f.Add(TypSequence, 96, 40, "A");
    TFigure* t = f.Add(TypSequence, 296, 300, "T");
    TFigure* b = f.Add(TypSequence, 400, 40, "B");
    TraceLink(*f.box, a, t, 0, false, 0);
    ASSERT_EQ(PointsOf(a->Link[0].get()), "144,78 144,287 344,287 344,300");
    mouse.moveTo(448, 76);
    mouse.press(448, 76);
    mouse.release(448, 76);
    ASSERT_EQ(f.box->LinkSource, b);
    mouse.moveTo(250, 287);
    EXPECT_EQ(mouse.ui.cursor(), kCursorTargetDown);
    mouse.press(250, 287);
    EXPECT_EQ(f.box->LinkSource, nullptr);
    EXPECT_EQ(PointsOf(b->Link[0].get()), "448,78 448,287 250,287 344,287 344,300");
    EXPECT_EQ(b->Link[0]->Head, 4);  // the head sits at the junction
    EXPECT_EQ(b->DownStream[0], t);
    EXPECT_EQ(t->UpStream.Count(), 2);
    // Away from any link the cursor is the standard one and a click bends.
    mouse.moveTo(700, 200);
    EXPECT_EQ(mouse.ui.cursor(), kCursorArrow);
}

// The target cursor stays for 8 pixels past the link in the direction it
// points, and a click there joins at the mark the cursor found.
TEST(LinkDrawing, TheTargetCursorHoldsInItsBandBeyondTheLink) {
    EditFixture f;
    Mouse mouse(*f.box);
    TFigure* a = f.Add(TypSequence, 96, 40, "A");
    TFigure* t = f.Add(TypSequence, 296, 300, "T");
    TFigure* b = f.Add(TypSequence, 400, 40, "B");
    TraceLink(*f.box, a, t, 0, false, 0);
    const TLien& l = *a->Link[0];
    const int y = l.Points[3];  // the level of its horizontal
    mouse.moveTo(448, 76);
    mouse.press(448, 76);
    mouse.release(448, 76);
    struct Step {
        int y;
        int cursor;
    };
    const Step steps[] = {
        {y, kCursorTargetDown},     {y + 8, kCursorTargetDown},  // 8 past it, beyond the snap's reach
        {y + 9, kCursorArrow},      {y, kCursorTargetDown},
        {y - 9, kCursorArrow},  // before the link, out of reach: not the band's side
        {y, kCursorTargetDown},     {y + 7, kCursorTargetDown},
    };
    for (const Step& st : steps) {
        mouse.moveTo(250, st.y);
        EXPECT_EQ(mouse.ui.cursor(), st.cursor) << "at y " << st.y;
    }
    mouse.press(250, y + 7);
    EXPECT_EQ(f.box->LinkSource, nullptr);
    // Joined at the mark: down to the link's level, along it, then its way into T.
    const TLien& joined = *b->Link[0];
    EXPECT_EQ(joined.PointAt(1), (Point{448, y}));
    EXPECT_EQ(joined.PointAt(2), (Point{250, y}));
    EXPECT_EQ(joined.LastPoint(), l.LastPoint());
    EXPECT_EQ(b->DownStream[0], t);
}

TEST(LinkDrawing, EndingOnALinkWithoutTargetCancels) {
    EditFixture f;
    Mouse mouse(*f.box);
    TFigure* b = f.Add(TypSequence, 400, 40, "B");
    AddLooseLink(f, 250, 200, 400);
    mouse.moveTo(448, 76);
    mouse.press(448, 76);
    mouse.release(448, 76);
    mouse.moveTo(250, 300);
    EXPECT_EQ(mouse.ui.cursor(), kCursorTargetLeft);
    mouse.press(250, 300);
    EXPECT_EQ(f.box->LinkSource, nullptr);
    EXPECT_EQ(b->Link[0], nullptr);
}

}  // namespace
}  // namespace qm::test
