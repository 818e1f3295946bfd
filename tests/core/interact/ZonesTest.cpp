// The hot zones of modules: where the pointer arms an output, what cursor it
// shows, and the zones' side effects.
#include <gtest/gtest.h>

#include "Mouse.h"
#include "canvas/Cursors.h"
#include "canvas/LinkTrace.h"
#include "canvas/ModuleZones.h"

namespace qm::test {
namespace {

// At zoom 2 a pixel is 4 zoom-0 units: the zones of 39 units are 9 pixels.
// Sequences 96 x 40 (zoom 0: 384 x 160), decisions 96 x 60 (240 high at zoom 0).
TEST(ModuleZones, ZoneTable) {
    // Each row places a module of type typ at (200, 200) and asks ZoneAt about inside, a pixel
    // offset from its corner. At zoom 2 the sequence entry takes rows 0 to 9: row 9 is 36 units
    // down, within the 39, while row 10 is 40. Columns 39 to 57 are 156 to 228 units, the 192-unit
    // centre plus or minus 36.
    struct Case {
        const char* name;
        std::uint8_t typ;
        Point inside;
        Zone zone;
    };
    // The exit is measured up from the bottom edge. A sequence is 160 units high, so row 31 (124
    // units) lies 36 from it and is in the exit, while row 30 (120) lies 40 away and is outside.
    const Case cases[] = {
        {"sequence top centre: entry", TypSequence, {48, 0}, Zone::Entry},
        {"sequence entry, last row", TypSequence, {48, 9}, Zone::Entry},
        {"sequence just below the entry", TypSequence, {48, 10}, Zone::None},
        {"sequence entry, left limit (156 units)", TypSequence, {39, 5}, Zone::Entry},
        {"sequence entry, right limit (228 units)", TypSequence, {57, 5}, Zone::Entry},
        {"sequence just right of the entry", TypSequence, {58, 5}, Zone::None},
        {"sequence just left of the entry", TypSequence, {38, 5}, Zone::None},
        {"sequence middle", TypSequence, {48, 20}, Zone::None},
        {"sequence bottom: exit", TypSequence, {48, 31}, Zone::Exit},
        {"sequence just above the exit", TypSequence, {48, 30}, Zone::None},
        {"start top: nothing", TypStart, {48, 2}, Zone::None},
        {"start bottom: exit", TypStart, {48, 39}, Zone::Exit},
        {"end top: entry", TypEnd, {48, 9}, Zone::Entry},
        {"end bottom: nothing", TypEnd, {48, 39}, Zone::None},
        {"decision left tip: side exit", TypDecision, {5, 30}, Zone::SideExit},
        {"decision right tip: side exit", TypDecision, {95, 30}, Zone::SideExit},
        {"decision side, 5 rows up: still the exit", TypDecision, {5, 26}, Zone::SideExit},
        {"decision side, 6 rows up: the band", TypDecision, {5, 24}, Zone::SideBand},
        {"decision side strip ends at 20", TypDecision, {21, 45}, Zone::None},
        {"decision top: entry", TypDecision, {48, 3}, Zone::Entry},
        {"decision bottom: exit", TypDecision, {48, 55}, Zone::Exit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditFixture f;
        TFigure* m = f.Add(c.typ, 200, 200, "M");
        EXPECT_EQ(ZoneAt(*f.box, *m, c.inside), c.zone);
    }
}

TEST(ModuleZones, CursorsAndArmedOutputs) {
    struct Case {
        const char* name;
        std::uint8_t typ;
        bool linked;   // the output under the pointer has a link
        bool drawing;  // a link is being drawn from another module
        Point inside;
        int cursor;
        bool armed;
        int output;
    };
    const Case cases[] = {
        {"middle: move", TypSequence, false, false, {48, 20}, kCursorMove, false, 0},
        {"middle while drawing: no entry", TypSequence, false, true, {48, 20}, kCursorNo, false, 0},
        {"free exit: cross, armed", TypSequence, false, false, {48, 35}, kCursorCross, true, 0},
        {"linked exit: arrow down", TypSequence, true, false, {48, 35}, kCursorArrowDown, false, 0},
        {"exit while drawing: arrow down", TypSequence, false, true, {48, 35}, kCursorArrowDown, false, 0},
        {"entry: no entry", TypSequence, false, false, {48, 3}, kCursorNo, false, 0},
        {"entry while drawing: cross", TypSequence, false, true, {48, 3}, kCursorCross, false, 0},
        {"free side, left: cross, armed", TypDecision, false, false, {5, 30}, kCursorCross, true, 1},
        {"free side, right: cross, armed", TypDecision, false, false, {90, 30}, kCursorCross, true, 1},
        {"linked side on the left, left: arrow left", TypDecision, true, false, {5, 30}, kCursorArrowLeft, false, 0},
        {"linked side on the left, right: no entry", TypDecision, true, false, {90, 30}, kCursorNo, false, 0},
        {"side band: move", TypDecision, false, false, {5, 20}, kCursorMove, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditFixture f;
        TFigure* m = f.Add(c.typ, 200, 200, "M");
        TFigure* t = f.Add(TypEnd, 200, 500, "T");
        TFigure* other = f.Add(TypSequence, 600, 40, "O");
        // kGaucheLeft is set before any link is traced, so a decision's side link leaves on the
        // left. Its left tip then shows the left arrow and its right tip no entry.
        m->Gauche = kGaucheLeft;
        // A decision is linked through output 1, its side output; any other type is linked through
        // output 0.
        if (c.linked) TraceLink(*f.box, m, t, c.typ == TypDecision ? 1 : 0, true, 0);
        // A non-null LinkSource is enough to count as drawing a link. It turns the entry from no
        // entry into the cross, and a free exit from the armed cross into the down arrow, without
        // arming anything.
        if (c.drawing) f.box->LinkSource = other;
        const Hover h = HoverModule(*f.box, *m, c.inside, false, false);
        EXPECT_EQ(h.cursor, c.cursor);
        EXPECT_EQ(f.box->OutputArmed, c.armed);
        if (c.armed) {
            EXPECT_EQ(f.box->ArmedOutput, c.output);
        }
        EXPECT_EQ(f.box->CurrentModule, m);
    }
}

// The side output of a free decision follows the pointer: hovering the right tip clears
// kGaucheLeft, and hovering the left tip sets it again.
TEST(ModuleZones, AFreeSideOutputFollowsThePointer) {
    EditFixture f;
    TFigure* d = f.Add(TypDecision, 200, 200, "D");
    d->Gauche = kGaucheLeft;
    HoverModule(*f.box, *d, {90, 30}, false, false);
    EXPECT_EQ(d->Gauche & kGaucheLeft, 0);
    HoverModule(*f.box, *d, {10, 30}, false, false);
    EXPECT_EQ(d->Gauche & kGaucheLeft, kGaucheLeft);
}

// The press at (248, 235) is 48 pixels across and 35 down in M, on its linked exit where the down
// arrow shows. Dragging from there only shows an information message: M stays at its place and the
// undo ring stays empty.
TEST(ModuleZones, ArrowCursorClicksOnlyTell) {
    EditFixture f;
    TFigure* m = f.Add(TypSequence, 200, 200, "M");
    TFigure* t = f.Add(TypSequence, 200, 400, "T");
    TraceLink(*f.box, m, t, 0, false, 0);
    const std::string before = f.Text();
    Mouse mouse(*f.box);
    mouse.drag({248, 235}, {{300, 300}});
    EXPECT_EQ(f.dialogs.messages(), std::vector<std::string>{"Mouse wheel for arrow head moving"});
    EXPECT_EQ(f.dialogs.lastMessage()->kind, MsgInformation);
    EXPECT_EQ(m->Left, 200);
    EXPECT_EQ(f.box->UndoRing.UndoCount, 0);
}

// The sized comment covers 200 to 300 across and 200 to 220 down, so (210, 205) touches it and it
// is removed as one undoable step. First hovering (210, 305), by the other comment, removes
// nothing.
TEST(ModuleZones, AHelpCommentGoesWhenThePointerTouchesIt) {
    EditFixture f;
    TFigure* c = f.Add(TypComment, 200, 200, "\"The text\"");
    c->Text = "Place the mouse pointer here";
    c->Width = 100;
    c->Height = 20;
    f.Add(TypComment, 200, 300, "\"The text\"")->Text = "Another comment";
    Mouse mouse(*f.box);
    mouse.moveTo(210, 305);
    EXPECT_EQ(f.box->ModuleCount(), 2);
    mouse.moveTo(210, 205);
    EXPECT_EQ(f.box->ModuleCount(), 1);
    EXPECT_EQ(f.box->UndoRing.UndoCount, 1);
    mouse.moveTo(215, 210);  // the pointer goes on over the page
    EXPECT_EQ(mouse.ui.cursor(), kCursorArrow);
}

// Holding the button over the source of the link being drawn: the 21st move
// gives up the drawing, and the half-drawn link goes with it.
TEST(ModuleZones, HeldButtonOverTheLinkSourceCancelsAtTheTwentyFirstMove) {
    // This sets up a half-drawn link: S is the source, output 0 holds a single point, and the pen
    // colour differs from the one the cancel restores.
    EditFixture f;
    TFigure* s = f.Add(TypSequence, 200, 200, "S");
    f.box->LinkSource = s;
    f.box->LinkSourceOutput = 0;
    s->PenColour = 0x0000FF;
    s->EnsureLink(0).Append(248, 239);
    // Twenty held hovers over the source are tolerated: no message appears and the drawing goes
    // on.
    for (int i = 0; i < 20; ++i) HoverModule(*f.box, *s, {48, 20}, true, false);
    EXPECT_TRUE(f.dialogs.messages().empty());
    EXPECT_EQ(f.box->LinkSource, s);
    // The twenty-first hover gives up: it shows the message, forgets the source, drops the link of
    // output 0, restores the pen colour and sets HoldCount back to zero.
    HoverModule(*f.box, *s, {48, 20}, true, false);
    EXPECT_EQ(f.dialogs.messages(),
              std::vector<std::string>{"Do not maintain mouse button\rdriven to draw link"});
    EXPECT_EQ(f.dialogs.lastMessage()->kind, MsgInformation);
    EXPECT_EQ(f.box->LinkSource, nullptr);
    EXPECT_EQ(s->Link[0], nullptr);
    EXPECT_EQ(s->PenColour, 0x800000u);
    EXPECT_EQ(f.box->HoldCount, 0);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// The wheel over a linked output moves that link's head a point at a time,
// never onto the first point nor past the last.
TEST(ArrowHeadWheel, MovesTheHeadOfTheLinkUnderTheArrowCursor) {
    // Head counts two per point, so the traced four-point link has its points at 0, 2, 4 and 6. A
    // wheel step of 120 moves the head back one point, 6 to 4 to 2, and refuses to reach 0. A step
    // of minus 120 moves it forward and refuses to go past 6. Each accepted step is one undo
    // entry, three here.
    EditFixture f;
    TFigure* m = f.Add(TypSequence, 200, 40, "M");
    TFigure* t = f.Add(TypSequence, 400, 300, "T");
    TraceLink(*f.box, m, t, 0, false, 0);  // 4 points, head on the last (6)
    Mouse mouse(*f.box);
    EXPECT_FALSE(mouse.ui.wheelOnArrow(-120));  // no arrow cursor yet
    // (248, 76) is 48 across and 36 down in M, over its linked exit, which gives the down arrow
    // that the wheel needs.
    mouse.moveTo(248, 76);
    ASSERT_EQ(mouse.ui.cursor(), kCursorArrowDown);
    EXPECT_FALSE(mouse.ui.wheelOnArrow(-120));  // already on the last point
    EXPECT_TRUE(mouse.ui.wheelOnArrow(120));
    EXPECT_EQ(m->Link[0]->Head, 4);
    EXPECT_TRUE(mouse.ui.wheelOnArrow(120));
    EXPECT_EQ(m->Link[0]->Head, 2);
    EXPECT_FALSE(mouse.ui.wheelOnArrow(120));  // not onto the first point
    EXPECT_EQ(m->Link[0]->Head, 2);
    EXPECT_TRUE(mouse.ui.wheelOnArrow(-120));
    EXPECT_EQ(m->Link[0]->Head, 4);
    EXPECT_EQ(f.box->UndoRing.UndoCount, 3);
}

}  // namespace
}  // namespace qm::test
