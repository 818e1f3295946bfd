// Placing a module made by the toolbar: the outline on the grid, the drop,
// the question over an arrow, the look letter, auto link and cancelling.
#include <gtest/gtest.h>

#include "Mouse.h"
#include "canvas/Cursors.h"
#include "canvas/Placing.h"
#include "chart/CreateModule.h"

namespace qm::test {
namespace {

// The exact question shown when a drop would cover a link. The drop test compares the first
// message with it to tell whether the user was asked.
const char* const kSuperimpose =
    "Cannot superimpose module and link.\rUse \"Sequence/Decision Insert\" function\r\rAbort placement ?";

// Sequences are 96 x 40 at zoom 2, decisions 96 x 60.
TEST(Placing, PositionCentresOnTheMouseOnTheGridAndStaysOnThePage) {
    // One call of PlacementPosition: the module type decides its size, the mouse point is the
    // input, and left and top are the expected corner.
    struct Case {
        const char* name;
        std::uint8_t typ;
        int mx, my;
        int left, top;
    };
    // The expected corners match centring the module on the mouse, rounding down to a multiple of
    // 8 and stopping at 0. Example: mouse (155, 67) on a 96 x 40 sequence gives 155-48=107,
    // rounded to 104, and 67-20=47, rounded to 40.
    const Case cases[] = {
        {"on the grid already", TypSequence, 148, 60, 96, 40},
        {"low bits cleared", TypSequence, 155, 67, 104, 40},
        {"one below the next step", TypSequence, 55, 27, 0, 0},
        {"exactly one step", TypSequence, 56, 28, 8, 8},
        {"decision: its own height", TypDecision, 148, 60, 96, 24},
        {"mouse near the corner: not off the page", TypSequence, 10, 5, 0, 0},
        {"left of the page edge only", TypDecision, 20, 300, 0, 264},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditFixture f;
        // The module is added at (0, 0) only so that it has a type and a size; its own position
        // plays no part in the result.
        TFigure* m = f.Add(c.typ, 0, 0, "M");
        const Point p = PlacementPosition(*m, {c.mx, c.my});
        EXPECT_EQ(p.x, c.left);
        EXPECT_EQ(p.y, c.top);
    }
}

// Records every cursor the program sets, so a test can check the last one after each step.
struct Placement {
    EditFixture f;
    Mouse mouse{*f.box};
    std::vector<int> cursors;
    Placement() {
        f.program.setCursor = [this](int c) { cursors.push_back(c); };
    }
    TFigure* create(std::uint8_t typ, char letter = 0) {
        // The placement letter is stored on the box after the module is made; it is read at the
        // drop to choose the look and title.
        TFigure* m = CreateModule(*f.box, typ, 0x8000);
        f.box->PlacementLetter = letter;
        return m;
    }
};

TEST(Placing, OutlineFollowsTheMouseAndAClickDropsTheModule) {
    Placement p;
    TFigure* prev = p.f.Add(TypSequence, 600, 600, "P");
    p.f.box->AutoLinkSource = prev;
    TFigure* m = p.create(TypSequence);
    ASSERT_NE(m, nullptr);
    // While placing, the cursor is the module's type code plus one.
    EXPECT_EQ(p.cursors.back(), TypSequence + 1);
    EXPECT_FALSE(m->Visible);

    p.mouse.moveTo(150, 70);
    EXPECT_TRUE(p.f.box->Pbx.OutlineShown);
    // Mouse (150, 70) gives left 102, rounded to 96, and top 50, rounded to 48. The rectangle's
    // right and bottom are inclusive: 95 and 39 past the corner.
    EXPECT_EQ(p.f.box->Pbx.Outline, (Rect{96, 48, 96 + 95, 48 + 39}));
    EXPECT_EQ(p.cursors.back(), kCursorHidden);
    EXPECT_TRUE(p.f.box->Pbx.GridShown);
    EXPECT_FALSE(p.f.box->Pbx.Modified);

    // The drop uses the press point, not the last move: 170-48=122 rounds to 120 and 90-20=70
    // rounds to 64.
    p.mouse.press(170, 90);
    p.mouse.release(170, 90);
    EXPECT_EQ(m->Left, 120);
    EXPECT_EQ(m->Top, 64);
    EXPECT_TRUE(m->Visible);
    EXPECT_EQ(p.f.box->ModuleBeingPlaced, nullptr);
    EXPECT_EQ(p.f.box->CurrentModule, m);
    EXPECT_EQ(p.f.box->AutoLinkSource, m);
    EXPECT_FALSE(p.f.box->Pbx.OutlineShown);
    EXPECT_FALSE(p.f.box->Pbx.GridShown);
    EXPECT_TRUE(p.f.box->Pbx.Modified);
    EXPECT_EQ(p.cursors.back(), kCursorArrow);
    EXPECT_TRUE(p.f.dialogs.messages().empty());
    // Without auto link nothing was traced; the drop itself can be undone.
    EXPECT_EQ(prev->Link[0], nullptr);
    // The drop alone took one snapshot.
    EXPECT_EQ(p.f.box->UndoRing.UndoCount, 1);
    // Moving on afterwards neither moves nor outlines anything.
    p.mouse.moveTo(400, 400);
    EXPECT_EQ(m->Left, 120);
    EXPECT_FALSE(p.f.box->Pbx.OutlineShown);
}

// The module's box grown by one pixel on each side meets a link: asked.
// Dropped at mouse (96, 20) a sequence covers x 48..143 and y 0..39.
TEST(Placing, DropNearAnArrowAsksAndTheAnswerDecides) {
    struct Case {
        const char* name;
        int linkX;
        bool answer;
        bool asked;
        bool placed;
    };
    // Grown by one pixel, the box spans x 47..144. Links at 47, 96 and 144 are asked about; links
    // at 46 and 145 are not.
    const Case cases[] = {
        {"link through the middle, abort", 96, true, true, false},
        {"link through the middle, go on", 96, false, true, true},
        {"link one pixel right of the box", 144, true, true, false},
        {"link one pixel left of the box", 47, true, true, false},
        {"link two pixels right", 145, true, false, true},
        {"link two pixels left", 46, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Placement p;
        AddLooseLink(p.f, c.linkX, 10, 300);
        const int before = p.f.box->ModuleCount();
        TFigure* m = p.create(TypSequence, 'E');
        // A yes answers "Abort placement ?", so true means the module is not placed.
        p.f.dialogs.yesAnswers.push_back(c.answer);
        p.mouse.moveTo(96, 20);
        p.mouse.press(96, 20);
        p.mouse.release(96, 20);
        const auto msgs = p.f.dialogs.messages();
        EXPECT_EQ(!msgs.empty() && msgs.front() == kSuperimpose, c.asked);
        if (c.asked) {
            EXPECT_EQ(p.f.dialogs.lastMessage()->kind, MsgQuestion);
        }
        // Whatever the answer, placing ends: nothing is being placed, the letter is cleared and
        // the cursor is the arrow again.
        EXPECT_EQ(p.f.box->ModuleBeingPlaced, nullptr);
        EXPECT_EQ(p.f.box->PlacementLetter, 0);
        EXPECT_EQ(p.cursors.back(), kCursorArrow);
        if (c.placed) {
            ASSERT_EQ(p.f.box->ModuleCount(), before + 1);
            EXPECT_TRUE(m->Visible);
            EXPECT_EQ(m->Left, 48);
            // The 'E' letter given at creation sets this title.
            EXPECT_EQ(m->Title, "Inputs read");
        } else {
            EXPECT_EQ(p.f.box->ModuleCount(), before);
            EXPECT_FALSE(p.f.box->Pbx.Modified);
        }
    }
}

TEST(Placing, LookLetters) {
    struct Case {
        char letter;
        std::uint8_t look;
        const char* title;  // nullptr: the default title stays
    };
    const Case cases[] = {
        {'I', LookPrepare, "Initialization"}, {'E', LookInputOutput, "Inputs read"},
        {'S', LookInputOutput, "Write.."},    {'D', LookLoopBegin, "Loop begin"},
        {'F', LookLoopEnd, "Loop end"},       {'A', LookCall, nullptr},
        {'M', LookManual, nullptr},           {0, LookGeneral, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.letter ? c.letter : '0'));
        Placement p;
        TFigure* m = p.create(TypSequence, c.letter);
        // Kept before the drop, because letters with no title of their own must leave it
        // unchanged.
        const std::string defaultTitle = m->Title;
        p.mouse.click(200, 200);
        EXPECT_EQ(m->Look, c.look);
        EXPECT_EQ(m->Title, c.title ? c.title : defaultTitle);
        EXPECT_EQ(p.f.box->PlacementLetter, 0);
        // The next module is plain again.
        TFigure* n = p.create(TypSequence);
        p.mouse.click(400, 400);
        EXPECT_EQ(n->Look, LookGeneral);
    }
}

TEST(Placing, AutoLinkTracesFromThePreviousModuleAfterOneSnapshot) {
    Placement p;
    p.f.box->Pbx.AutoLink = true;
    TFigure* start = p.create(TypStart);
    p.mouse.click(148, 40);
    EXPECT_EQ(p.f.box->AutoLinkSource, start);
    // Placing a start does not join it to anything, even with auto link on.
    EXPECT_EQ(p.f.box->UndoRing.UndoCount, 1);  // the drop; nothing to link a start from

    TFigure* seq = p.create(TypSequence, 'I');
    p.mouse.click(148, 160);
    // The arrow from the start and the second drop share the second snapshot, so one undo removes
    // both.
    EXPECT_EQ(p.f.box->UndoRing.UndoCount, 2);  // the drop and its arrow, together
    EXPECT_EQ(start->DownStream[0], seq);
    EXPECT_EQ(seq->UpStream.Count(), 1);
    EXPECT_EQ(PointsOf(start->Link[0].get()), "144,54 144,123 144,123 144,136");
    EXPECT_EQ(seq->Title, "Initialization");
    EXPECT_EQ(p.f.box->AutoLinkSource, seq);
}

TEST(Placing, RightClickCancelsAndAClickAfterwardsPlacesNothing) {
    Placement p;
    p.create(TypDecision, 'D');
    p.mouse.moveTo(200, 200);
    p.mouse.press(200, 200, MouseButton::Right);
    EXPECT_EQ(p.f.box->ModuleCount(), 0);
    EXPECT_EQ(p.f.box->ModuleBeingPlaced, nullptr);
    EXPECT_EQ(p.f.box->PlacementLetter, 0);
    EXPECT_FALSE(p.f.box->Pbx.OutlineShown);
    EXPECT_FALSE(p.f.box->Pbx.GridShown);
    EXPECT_EQ(p.cursors.back(), kCursorArrow);
    // After the cancel, a click neither creates a module nor marks the chart modified.
    p.mouse.click(200, 200);
    EXPECT_EQ(p.f.box->ModuleCount(), 0);
    EXPECT_FALSE(p.f.box->Pbx.Modified);
}

TEST(Placing, WithoutAskingTheModuleStepsDownOffTheArrowAtMostFourTimes) {
    struct Case {
        const char* name;
        int linkBottom;
        int top;
    };
    // Dropped at (96, 20): top 0, height 40; each step is 40 down.
    const Case cases[] = {
        {"no arrow near", 0, 0},
        {"arrow down to 30: one step", 30, 40},
        {"arrow down to 100: three steps", 100, 120},
        {"arrow down to 500: stops after four", 500, 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Placement p;
        // A linkBottom of 0 means the case adds no link at all.
        if (c.linkBottom) AddLooseLink(p.f, 96, 10, c.linkBottom);
        TFigure* m = p.create(TypSequence);
        // Even with a link in the way, no question is asked and the module is placed.
        ASSERT_TRUE(PlaceWithoutAsking(*p.f.box, {96, 20}));
        EXPECT_EQ(m->Top, c.top);
        EXPECT_TRUE(m->Visible);
        EXPECT_TRUE(p.f.dialogs.messages().empty());
    }
}

}  // namespace
}  // namespace qm::test
