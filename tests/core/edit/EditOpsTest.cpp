/*
 * Runs each chart editing command on small charts built in an EditFixture, then checks the
 * modules, links, dialogs and undo snapshots that result. A test builds its chart with Add and
 * TraceLink or the three-module Line below, points CurrentModule or LinkOwner at the target,
 * queues the fixture's replies (choices, yesAnswers, strings), then calls one command. Checks read
 * both sides of each connection: the owner's Link and DownStream, and the target's UpStream stack.
 * UndoRing.UndoCount shows how many snapshots a command pushed. Some tests compare the whole chart
 * text with stored fixture files.
 */
#include <gtest/gtest.h>

#include "EditFixture.h"
#include "canvas/LinkTrace.h"
#include "chart/ChartCheck.h"
#include "chart/ConnectOutput.h"
#include "chart/CreateModule.h"
#include "chart/EraseLink.h"
#include "chart/EraseModule.h"
#include "chart/FindModule.h"
#include "chart/ModuleReports.h"
#include "chart/PermuteOutputs.h"
#include "chart/PlaceBelow.h"
#include "chart/RemoveComments.h"
#include "chart/ShiftModules.h"
#include "chart/SwapContents.h"
#include "chart/UndoRing.h"

namespace qm::test {
namespace {

// U -> M -> D, each one above the next.
struct Line {
    EditFixture f;
    TFigure *U, *M, *D;
    // The modules sit 120 apart at x 200, and both arrows leave output 0. M is made current
    // because the erase tests act on it.
    Line() {
        U = f.Add(TypSequence, 200, 40, "U");
        M = f.Add(TypSequence, 200, 160, "M");
        D = f.Add(TypSequence, 200, 280, "D");
        TraceLink(*f.box, U, M, 0, false, 0);
        TraceLink(*f.box, M, D, 0, false, 0);
        f.box->CurrentModule = M;
    }
};

// The point already placed is kept as the start, and the path runs down, across to B, then onto
// B's top. Here it goes 148,79 to 148,194, across to 348,194 (48 right of B's left edge), then
// 348,200. B's upstream stack gains A.
TEST(ConnectOutput, TwoPointLinkBecomesOrthogonalAndLaterArrowsShowHeadsEarlier) {
    EditFixture f;
    TFigure* a = f.Add(TypSequence, 100, 40, "A");
    TFigure* b = f.Add(TypSequence, 300, 200, "B");
    // EnsureLink gives A an output link, and Append adds its only point, so the connection has one
    // point to extend.
    a->EnsureLink(0).Append(148, 79);
    ASSERT_TRUE(ConnectOutput(*f.box, *a, 0, *b));
    EXPECT_EQ(PointsOf(a->Link[0].get()), "148,79 148,194 348,194 348,200");
    EXPECT_EQ(a->Link[0]->Head, 6);
    EXPECT_EQ(b->UpStream.Count(), 1);

    // Heads: PointsNumber - 2 - 2 * (upstream count - 1), never before the
    // second point; a result of 0 is no head.
    struct Case { int upstreamBefore; int points; int head; };
    // Each case puts upstreamBefore other modules in T's upstream stack before S connects, and
    // gives S a link of points - 1 points. The expected heads follow the rule above.
    for (Case c : {Case{1, 5, 6}, Case{2, 5, 4}, Case{4, 3, 2}, Case{2, 3, 0}, Case{1, 1, 0}}) {
        EditFixture g;
        TFigure* t = g.Add(TypSequence, 400, 400, "T");
        // AddUpStream fills T's upstream stack with placeholder modules without drawing any arrow.
        for (int k = 0; k < c.upstreamBefore; ++k) t->AddUpStream(g.Add(TypSequence, 10, 10 + k, "x"));
        TFigure* s = g.Add(TypSequence, 100, 40, "S");
        for (int p = 0; p < c.points - 1; ++p) s->EnsureLink(0).Append(148 + p, 79 + p);
        ASSERT_TRUE(ConnectOutput(*g.box, *s, 0, *t));
        EXPECT_EQ(s->Link[0]->Head, c.head) << c.upstreamBefore;
    }
}

// Every one of the 127 appends succeeds, and the connection on that full link is then refused. A's
// DownStream and B's UpStream are left as they were.
TEST(ConnectOutput, RefusesAFullLink) {
    EditFixture f;
    TFigure* a = f.Add(TypSequence, 100, 40, "A");
    TFigure* b = f.Add(TypSequence, 300, 200, "B");
    for (int p = 0; p < 127; ++p) ASSERT_TRUE(a->EnsureLink(0).Append(100 + p, 100));
    EXPECT_FALSE(ConnectOutput(*f.box, *a, 0, *b));
    EXPECT_EQ(a->DownStream[0], nullptr);
    EXPECT_TRUE(b->UpStream.Vide());
}

// The no arrow is traced with the flag true, and the decision is then marked permuted.
// EraseModuleLink takes a menu tag, so tag 0 clears output 1's link, its DownStream and N's
// upstream entry. EraseSelectedLink removes the link chosen by LinkOwner and LinkIndex and clears
// LinkOwner. Each command pushes one snapshot.
TEST(EraseLink, ByMenuOnPermutedDecisionAndSelected) {
    EditFixture f;
    TFigure* d = f.Add(TypDecision, 200, 40, "CA");
    TFigure* y = f.Add(TypSequence, 200, 200, "Y");
    TFigure* n = f.Add(TypSequence, 400, 200, "N");
    // Starts with no Gauche flags, so only kGauchePermuted, set below, changes the tag mapping.
    d->Gauche = 0;
    TraceLink(*f.box, d, y, 0, false, 0);
    TraceLink(*f.box, d, n, 1, true, 0);
    d->Gauche |= kGauchePermuted;
    f.box->CurrentModule = d;
    ASSERT_TRUE(EraseModuleLink(*f.box, 0));  // "To Bottom" on a permuted decision is output 1
    EXPECT_EQ(d->Link[1], nullptr);
    EXPECT_EQ(d->DownStream[1], nullptr);
    EXPECT_TRUE(n->UpStream.Vide());
    EXPECT_NE(d->Link[0], nullptr);

    f.box->LinkOwner = d;
    f.box->LinkIndex = 0;
    ASSERT_TRUE(EraseSelectedLink(*f.box));
    EXPECT_EQ(f.box->LinkOwner, nullptr);
    EXPECT_TRUE(y->UpStream.Vide());
    EXPECT_EQ(f.box->UndoRing.UndoCount, 2);
}

// EraseLink is the direct call, with no current module or menu tag. T keeps D upstream until the
// second of its two arrows goes.
TEST(EraseLink, DecisionWithBothOutputsIntoOneModuleStaysUpstream) {
    EditFixture f;
    TFigure* d = f.Add(TypDecision, 200, 40, "CA");
    TFigure* t = f.Add(TypSequence, 200, 200, "T");
    TraceLink(*f.box, d, t, 0, false, 0);
    TraceLink(*f.box, d, t, 1, true, 0);
    EraseLink(*f.box, *d, 0);
    EXPECT_EQ(t->UpStream.Count(), 1);  // output 1 still enters it
    EraseLink(*f.box, *d, 1);
    EXPECT_TRUE(t->UpStream.Vide());
}

// With no queued answer, the question is answered No and the text stays the same. After Yes, every
// drawn link is gone, but DownStream and UpStream still hold the connections.
TEST(EraseAllLinks, AsksAndKeepsConnections) {
    Line l;
    const std::string before = l.f.Text();
    EXPECT_FALSE(EraseAllLinks(*l.f.box));  // answered No
    EXPECT_EQ(l.f.Text(), before);
    EXPECT_EQ(l.f.dialogs.lastMessage()->text, "Remove all arrows ?");
    EXPECT_EQ(l.f.dialogs.lastMessage()->kind, MsgQuestion);
    l.f.dialogs.yesAnswers = {true};
    ASSERT_TRUE(EraseAllLinks(*l.f.box));
    EXPECT_EQ(l.U->Link[0], nullptr);
    EXPECT_EQ(l.U->DownStream[0], l.M);
    EXPECT_EQ(l.D->UpStream.Count(), 1);
}

// With one arrow in and one out, erasing M offers three choices. Choice 0 erases M and bridges U
// straight to D. Choice 1 erases M and U's arrow. Choice 2 cancels, changing nothing and pushing
// no snapshot. The question's strings are checked verbatim.
TEST(EraseModule, SequenceBetweenTwoModules) {
    struct Case { int choice; bool erased; bool bridged; int pushes; };
    for (Case c : {Case{0, true, true, 1}, Case{1, true, false, 1}, Case{2, false, false, 0}}) {
        SCOPED_TRACE(c.choice);
        Line l;
        l.f.dialogs.choices = {c.choice};
        // With nullptr, EraseModule acts on CurrentModule, which Line sets to M.
        EXPECT_EQ(EraseModule(*l.f.box, nullptr), c.erased);
        const Shown& asked = l.f.dialogs.shown.at(0);
        EXPECT_EQ(asked.what, "choose");
        EXPECT_EQ(asked.text, "If the sequence includes only one\rincoming link, it is possible to\rreplace it by a simple link.");
        EXPECT_EQ(asked.extra, "To erase module \"M\"\nKeep a link|Erase linl|Cancel|");
        EXPECT_EQ(l.f.box->Owns(l.M), !c.erased);
        EXPECT_EQ(l.U->DownStream[0] == l.D, c.bridged);
        // U still has a link object unless M was erased without a bridge.
        EXPECT_EQ(l.U->Link[0] != nullptr, !c.erased || c.bridged);
        EXPECT_EQ(l.D->UpStream.Existe(l.U) != TDWordStack<TFigure*>::NotFound, c.bridged);
        EXPECT_EQ(l.f.box->UndoRing.UndoCount, c.pushes);
    }
}

// Keeping a link on the chain fixture must write exactly the stored chain.erased text. The module
// erased is the second in the chart's order.
TEST(EraseModule, KeepALinkOnTheChainFixture) {
    EditFixture f;
    f.Load(ReadTestData("edit/chain.alt"));
    f.box->CurrentModule = f.Module(1);
    f.dialogs.choices = {0};
    ASSERT_TRUE(EraseModule(*f.box, nullptr));
    EXPECT_EQ(WriteChartText(*f.box, "chain.erased"), ReadTestData("edit/chain.erased.alt"));
}

// U -> M -> U: keeping a link would loop U onto itself, which the chart check
// erases; the gap closes without one.
TEST(EraseModule, NoBridgeFromAModuleBackIntoItself) {
    EditFixture f;
    TFigure* u = f.Add(TypSequence, 200, 40, "U");
    TFigure* m = f.Add(TypSequence, 200, 200, "M");
    TraceLink(*f.box, u, m, 0, false, 0);
    TraceLink(*f.box, m, u, 0, false, 0);
    f.box->CurrentModule = m;
    f.dialogs.choices = {0};  // keep a link
    // Even with Keep a link chosen, U ends with no arrow, no target and no upstream entry. The
    // chart check afterwards returns false and shows no message.
    ASSERT_TRUE(EraseModule(*f.box, nullptr));
    EXPECT_EQ(u->Link[0], nullptr);
    EXPECT_EQ(u->DownStream[0], nullptr);
    EXPECT_TRUE(u->UpStream.Vide());
    EXPECT_FALSE(CheckChart(*f.box, true, ""));
    EXPECT_EQ(f.dialogs.messages(), std::vector<std::string>{});
}

// M has two incoming arrows, from U and V. The erase asks nothing, removes both arrows, and leaves
// D with no upstream, for one snapshot.
TEST(EraseModule, TwoIncomingArrowsNoQuestionNoBridge) {
    Line l;
    TFigure* v = l.f.Add(TypSequence, 400, 40, "V");
    TraceLink(*l.f.box, v, l.M, 0, false, 0);
    ASSERT_TRUE(EraseModule(*l.f.box, nullptr));
    EXPECT_TRUE(l.f.dialogs.shown.empty());
    EXPECT_EQ(l.U->Link[0], nullptr);
    EXPECT_EQ(v->Link[0], nullptr);
    EXPECT_TRUE(l.D->UpStream.Vide());
    EXPECT_EQ(l.f.box->UndoRing.UndoCount, 1);
}

// U is a macro member. When M is erased without a bridge, U keeps its drawn arrow with a null
// DownStream, and the chart sets DanglingMacroLink.
TEST(EraseModule, MacroMemberArrowIntoErasedModuleDangles) {
    Line l;
    l.U->File = ">AAP1";
    l.f.dialogs.choices = {1};  // erase without a link
    ASSERT_TRUE(EraseModule(*l.f.box, nullptr));
    ASSERT_NE(l.U->Link[0], nullptr);  // the member keeps its arrow, without target
    EXPECT_EQ(l.U->DownStream[0], nullptr);
    EXPECT_TRUE(l.f.box->DanglingMacroLink);
    // The flag follows the chart that undo and redo bring back.
    ASSERT_TRUE(Undo(*l.f.box));
    EXPECT_FALSE(l.f.box->DanglingMacroLink);
    ASSERT_TRUE(Redo(*l.f.box));
    EXPECT_TRUE(l.f.box->DanglingMacroLink);
}

// A macro member sequence between two modules is bridged from U to D, and no question is shown.
TEST(EraseModule, MacroMemberSequenceIsBridgedWithoutAsking) {
    Line l;
    l.M->File = ">ACP1";
    ASSERT_TRUE(EraseModule(*l.f.box, nullptr));
    EXPECT_TRUE(l.f.dialogs.shown.empty());
    EXPECT_EQ(l.U->DownStream[0], l.D);
}

// D and U carry tags of group A and M carries one of group B. Erasing D asks whether to remove the
// whole macro A. No keeps all four modules and pushes nothing. Yes removes D and U, leaving M and
// Line's D, for one snapshot.
TEST(EraseModule, WholeMacroQuestion) {
    for (bool yes : {false, true}) {
        Line l;
        TFigure* d = l.f.Add(TypDecision, 500, 40, "CA");
        d->File = ">AA1P";
        l.U->File = ">AC1P";
        l.M->File = ">BA1P";  // another group stays
        l.f.box->CurrentModule = d;
        l.f.dialogs.yesAnswers = {yes};
        EXPECT_EQ(EraseModuleCommand(*l.f.box), yes);
        EXPECT_EQ(l.f.dialogs.messages().at(0),
                  "To suppress the module \"CA\" would damage the macro A :\rSo, it cannot be supressed alone.\r\rSuppess entiere macro ?");
        EXPECT_EQ(l.f.box->ModuleCount(), yes ? 2 : 4);
        EXPECT_EQ(l.f.box->UndoRing.UndoCount, yes ? 1 : 0);
    }
    // A decision inserted afterwards ("S") goes alone.
    Line l;
    TFigure* d = l.f.Add(TypDecision, 500, 40, "CA");
    d->File = ">AC1S";
    l.f.box->CurrentModule = d;
    EXPECT_TRUE(EraseModuleCommand(*l.f.box));
    EXPECT_TRUE(l.f.dialogs.messages().empty());
}

// Without a current module, both entry points return false and the chart text is unchanged.
TEST(EraseModule, NothingWithoutCurrentModule) {
    Line l;
    l.f.box->CurrentModule = nullptr;
    const std::string before = l.f.Text();
    EXPECT_FALSE(EraseModule(*l.f.box, nullptr));
    EXPECT_FALSE(EraseModuleCommand(*l.f.box));
    EXPECT_EQ(l.f.Text(), before);
}

// Every TypComment module is removed and the annotation stays. Zero comments gives a warning, one
// gives no message, and three are reported by count. A snapshot is pushed in every case.
TEST(RemoveComments, MessagesByCount) {
    struct Case { int comments; const char* text; int kind; };
    for (Case c : {Case{0, "No comment found", MsgWarning}, Case{1, nullptr, 0},
                   Case{3, "3 comments has been removed\r\rUse \"Undo\" (Ctrl-Z) for retrieve comments", MsgInformation}}) {
        EditFixture f;
        f.Add(TypAnnotation, 10, 10, "The annotation");
        for (int k = 0; k < c.comments; ++k) f.Add(TypComment, 100, 10 + 30 * k, "\"The text\"");
        RemoveCommentsCommand(*f.box);
        EXPECT_EQ(f.box->ModuleCount(), 1);
        EXPECT_EQ(f.box->UndoRing.UndoCount, 1);  // even with nothing to remove
        if (c.text) {
            ASSERT_EQ(f.dialogs.messages().size(), 1u);
            EXPECT_EQ(f.dialogs.lastMessage()->text, c.text);
            EXPECT_EQ(f.dialogs.lastMessage()->kind, c.kind);
        } else {
            EXPECT_TRUE(f.dialogs.messages().empty());
        }
    }
}

// TitleList shows multi-line titles with spaces. FindModule matches the title after trimming it,
// reports the module's old position, and moves the module to MousePoint. The arrow's first point
// follows by the same offset: 248,78 plus 400,460 gives 648,538.
TEST(FindModule, CaptureEraseAndNotFound) {
    Line l;
    l.M->Title = "Two\r\nlines";
    l.f.box->MousePoint = {600, 500};
    EXPECT_EQ(TitleList(*l.f.box), (std::vector<std::string>{"U", "Two lines", "D"}));
    ASSERT_TRUE(FindModule(*l.f.box, "  U ", false));
    EXPECT_EQ(l.f.dialogs.lastMessage()->text, "Module found at X=200   Y=40");
    EXPECT_EQ(l.U->Left, 600);
    EXPECT_EQ(l.U->Top, 500);
    EXPECT_EQ(PointsOf(l.U->Link[0].get()).substr(0, 7), "648,538");  // its arrow follows

    EXPECT_FALSE(FindModule(*l.f.box, "u", false));  // case matters
    EXPECT_EQ(l.f.dialogs.lastMessage()->text, "Module \"u\" not found");
    EXPECT_EQ(l.f.dialogs.lastMessage()->kind, MsgWarning);

    // CaptureModuleCommand with true takes the title from the queued string and erases that
    // module, bridging U to D. No snapshot is counted after either command here.
    l.f.dialogs.strings = {"Two lines"};
    ASSERT_TRUE(CaptureModuleCommand(*l.f.box, true));
    EXPECT_FALSE(l.f.box->Owns(l.M));
    EXPECT_EQ(l.U->DownStream[0], l.D);  // erased by title: bridged
    EXPECT_EQ(l.f.box->UndoRing.UndoCount, 0);
}

// Title, look and hint change places, while each module's position and connections stay with it.
TEST(SwapContents, ExchangesContentsOnly) {
    Line l;
    l.U->Look = LookCall;
    l.U->Hint = "hint";
    ASSERT_TRUE(SwapContents(*l.f.box, l.U, l.D));
    EXPECT_EQ(l.U->Title, "D");
    EXPECT_EQ(l.D->Title, "U");
    EXPECT_EQ(l.D->Look, LookCall);
    EXPECT_EQ(l.D->Hint, "hint");
    EXPECT_EQ(l.U->Top, 40);
    EXPECT_EQ(l.U->DownStream[0], l.M);
}

// T has only a yes arrow. Mode 0 sets the permuted circle and moves the arrow to output 1, mode 1
// sets only the circle, and mode 2 moves only the arrow. T keeps one upstream entry in every mode.
TEST(PermuteOutputs, Modes) {
    struct Case { int mode; bool circle; bool arrows; };
    for (Case c : {Case{0, true, true}, Case{1, true, false}, Case{2, false, true}}) {
        SCOPED_TRACE(c.mode);
        EditFixture f;
        TFigure* d = f.Add(TypDecision, 200, 40, "CA");
        TFigure* t = f.Add(TypSequence, 200, 200, "D");
        TraceLink(*f.box, d, t, 0, false, 0);  // only a "yes" arrow
        f.box->CurrentModule = d;
        ASSERT_TRUE(PermuteOutputs(*f.box, c.mode));
        EXPECT_EQ((d->Gauche & kGauchePermuted) != 0, c.circle);
        EXPECT_EQ(d->DownStream[0], c.arrows ? nullptr : t);
        EXPECT_EQ(d->DownStream[1], c.arrows ? t : nullptr);
        EXPECT_EQ(d->Link[0] != nullptr, !c.arrows);
        EXPECT_EQ(d->Link[1] != nullptr, c.arrows);
        EXPECT_EQ(t->UpStream.Count(), 1);
    }
}

// M takes T's left and a top 37 below T's (40 + 40 - 3), and T's output 0 then leads to M. An end
// module still gets N placed below it, but no link is drawn.
TEST(PlaceBelow, MovesUnderAndLinks) {
    EditFixture f;
    TFigure* t = f.Add(TypSequence, 200, 40, "T");
    TFigure* m = f.Add(TypSequence, 600, 400, "M");
    ASSERT_TRUE(PlaceBelow(*f.box, m, t));
    EXPECT_EQ(m->Left, 200);
    EXPECT_EQ(m->Top, 40 + 40 - 3);
    EXPECT_EQ(t->DownStream[0], m);
    // An end module has no output to link.
    TFigure* e = f.Add(TypEnd, 600, 400, "E");
    TFigure* n = f.Add(TypSequence, 700, 400, "N");
    ASSERT_TRUE(PlaceBelow(*f.box, n, e));
    EXPECT_EQ(e->Link[0], nullptr);
}

// Either every selected module moves or none does. At zoom 1, left 10 with margin 5 allows -5 but
// not -13. At zoom 2 there is no margin, the page is 2475 and the module 96 wide, so a module at
// 2475 - 96 - 10 moves 10 right but not 11.
TEST(ShiftModules, AllOrNothingWithinThePage) {
    struct Case { int zoom; int left; int dx; bool moves; };
    // Margin 5 at zooms 0 and 1, none above. The page (9900 wide at zoom 0) and
    // the module (384 wide at zoom 0) are measured at the chart's zoom.
    for (Case c : {Case{1, 10, -13, false}, Case{1, 10, -5, true}, Case{2, 10, -10, true},
                   Case{2, 10, -11, false}, Case{2, 2475 - 96 - 10, 10, true},
                   Case{2, 2475 - 96 - 10, 11, false}, Case{0, 9900 - 5 - 384 - 10, 10, true},
                   Case{0, 9900 - 5 - 384 - 10, 11, false}, Case{1, 4950 - 5 - 192 - 10, 11, false}}) {
        SCOPED_TRACE(c.left + c.dx);
        EditFixture f;
        f.box->Zoom = static_cast<std::uint8_t>(c.zoom);
        TFigure* a = f.Add(TypSequence, c.left, 100, "A");
        TFigure* b = f.Add(TypSequence, 500, 100, "B");
        a->DrawColour = b->DrawColour = f.box->colours().SelectionColour;
        EXPECT_EQ(ShiftModules(*f.box, c.dx, 0), c.moves);
        EXPECT_EQ(a->Left, c.moves ? c.left + c.dx : c.left);
        EXPECT_EQ(b->Left, c.moves ? 500 + c.dx : 500);
    }
    // Downwards the room is a decision's height above the bottom of the page
    // (14000 high at zoom 0: 3500 at zoom 2, a decision 60 high there).
    for (int dy : {0, 1}) {
        EditFixture g;
        g.Add(TypSequence, 100, 3500 - 60 - 1, "A");
        EXPECT_EQ(ShiftModules(*g.box, 0, 1 + dy), dy == 0);
    }
    // A link point leaving the page refuses the move too; links move with their module.
    EditFixture f;
    TFigure* a = f.Add(TypSequence, 100, 100, "A");
    a->EnsureLink(0).Append(148, 139);
    a->EnsureLink(0).Append(6, 139);
    // Moving left by 7 would take the point at x 6 below zero, so it is refused. Moving down 7
    // shifts both link points with A.
    EXPECT_FALSE(ShiftModules(*f.box, -7, 0));
    EXPECT_TRUE(ShiftModules(*f.box, 0, 7));
    EXPECT_EQ(PointsOf(a->Link[0].get()), "148,146 6,146");
}

// Only the selected M moves, and each key pushes one snapshot. Small steps are 1. At this zoom the
// large step is 32 across and 16 up or down.
TEST(ShiftModules, ArrowKeySteps) {
    struct Case { ArrowKey key; bool large; int dx; int dy; };
    // Large horizontal step at zoom 2: (384 + 128) >> 4 = 32.
    for (Case c : {Case{ArrowKey::Right, false, 1, 0}, Case{ArrowKey::Right, true, 32, 0},
                   Case{ArrowKey::Left, true, -32, 0}, Case{ArrowKey::Up, false, 0, -1},
                   Case{ArrowKey::Up, true, 0, -16}, Case{ArrowKey::Down, true, 0, 16}}) {
        Line l;
        l.M->DrawColour = l.f.box->colours().SelectionColour;
        l.M->Width = 5;  // the silent check after a move of a selection restores it
        ASSERT_TRUE(ArrowKeyShift(*l.f.box, c.key, c.large));
        EXPECT_EQ(l.M->Left, 200 + c.dx);
        EXPECT_EQ(l.M->Top, 160 + c.dy);
        EXPECT_EQ(l.U->Left, 200);
        // 96 is the sequence width at zoom 2, that is 384 >> 2.
        EXPECT_EQ(l.M->Width, 96);
        EXPECT_EQ(l.f.box->UndoRing.UndoCount, 1);
    }
}

// Each command without its module or link owner, or given the wrong kind of module, returns false
// or an empty report. The text is unchanged, no dialog is shown and no snapshot is pushed.
TEST(EditOps, NothingHappensWithoutTheirModuleOrLink) {
    Line l;
    TOBox& box = *l.f.box;
    box.CurrentModule = nullptr;
    box.LinkOwner = nullptr;
    const std::string before = l.f.Text();
    EXPECT_FALSE(PermuteOutputs(box, 0));
    EXPECT_FALSE(EraseModuleLink(box, 0));
    EXPECT_FALSE(EraseSelectedLink(box));
    EXPECT_FALSE(SimplifyLink(box));
    EXPECT_FALSE(SwapContents(box, l.U, nullptr));
    EXPECT_FALSE(PlaceBelow(box, nullptr, l.U));
    EXPECT_EQ(LinkReportText(box), "");
    LinkReport(box);
    ModuleReport(box, nullptr);
    box.CurrentModule = l.D;  // a module with no link on its output
    EXPECT_FALSE(EraseModuleLink(box, 0));
    EXPECT_FALSE(PermuteOutputs(box, 0));  // not a decision
    box.LinkOwner = l.D;
    EXPECT_FALSE(SimplifyLink(box));
    EXPECT_EQ(l.f.Text(), before);
    EXPECT_TRUE(l.f.dialogs.shown.empty());
    EXPECT_EQ(box.UndoRing.UndoCount, 0);
}

// Reports separate lines with CR and show titles with their CR LF breaks as spaces. A decision
// labels its downstream Yes, a sequence with blanks, and upstream entries are numbered.
TEST(Reports, ModuleAndLink) {
    EditFixture f;
    TFigure* u = f.Add(TypSequence, 200, 40, "U\r\n1");
    TFigure* d = f.Add(TypDecision, 200, 160, "CA");
    TFigure* y = f.Add(TypSequence, 200, 300, "Y");
    TraceLink(*f.box, u, d, 0, false, 0);
    TraceLink(*f.box, d, y, 0, false, 0);
    EXPECT_EQ(ModuleReportText(*d),
              "Position: x=200 y=160\r\rModules linked to \"CA\" :\r\rUpstream: \r0 : \"U 1\"\r"
              "\rDownstream: \rYes : \"Y\"\r");
    EXPECT_EQ(ModuleReportText(*y),
              "Position: x=200 y=300\r\rModules linked to \"Y\" :\r\rUpstream: \r0 : \"CA\"\r\rDownstream: None");
    EXPECT_EQ(ModuleReportText(*u).substr(ModuleReportText(*u).find("Upstream")),
              "Upstream: None\rDownstream: \r      \"CA\"\r");

    // PointsNumber 6 makes LinkReport list three point rows. Its heading quotes the titles as
    // stored, CR LF included.
    u->Link[0]->PointsNumber = 6;
    f.box->LinkOwner = u;
    f.box->LinkIndex = 0;
    LinkReport(*f.box);
    EXPECT_EQ(f.dialogs.lastMessage()->text,
              "Link points direct (yes)\rde \"U\r\n1\" \xE0 \"CA\" :\r\rn\t  x\t  y\r\r"
              "0\t248\t78\r1\t248\t147\r2\t248\t147\r");
    // Once the link has no target, LinkReportText gives only the point rows.
    u->DownStream[0] = nullptr;
    EXPECT_EQ(LinkReportText(*f.box), "0\t248\t78\r1\t248\t147\r2\t248\t147\r");
}

// CreateModule records the new module as ModuleBeingPlaced and names it by type. With cursor code
// 0x8000 the screen cursor is picked by type (1 to 4); any other code is passed to setCursor as it
// is.
TEST(CreateModule, TitlesTextsAndCursorsByType) {
    struct Case { std::uint8_t typ; int cursorCode; const char* title; const char* text; int cursor; };
    const Case cases[] = {
        {TypStart, 0x8000, "BeginA", "", 1},
        {TypSequence, 0x8000, "A", "A", 2},
        {TypDecision, 0x8000, "CA", "CA", 3},
        {TypEnd, 0x8000, "EndA", "", 4},
        {TypSequence, 0, "A", "A", 0},      // the readers: the cursor code itself
        {TypDecision, 7, "CA", "CA", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.typ));
        EditFixture f;
        std::vector<int> cursors;
        f.program.setCursor = [&](int n) { cursors.push_back(n); };
        TFigure* m = CreateModule(*f.box, c.typ, c.cursorCode);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(f.box->ModuleBeingPlaced, m);
        EXPECT_EQ(m->Typ, c.typ);
        EXPECT_EQ(m->Title, c.title);
        EXPECT_EQ(m->Text, c.text);
        EXPECT_EQ(cursors, std::vector<int>{c.cursor});
    }
}

// With no current module, the annotation gets no text and no anchor. A current module with no text
// and no file is refused with a warning and nothing is added. A macro member's annotation copies
// its hint with the tab shown as a space, and anchors through DownStream[0].
TEST(CreateModule, AnnotationWithoutCodeOrAnchor) {
    EditFixture f;
    std::vector<int> cursors;
    f.program.setCursor = [&](int n) { cursors.push_back(n); };
    // No current module: no text, no anchor.
    TFigure* a = CreateModule(*f.box, TypAnnotation, 0x8000);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Title, "The annotation");
    EXPECT_EQ(a->Hint, "Double click to edit annotation");
    EXPECT_EQ(a->Text, "");
    EXPECT_EQ(a->DownStream[0], nullptr);
    EXPECT_TRUE(cursors.empty());  // an annotation leaves the screen cursor alone

    // A current module without code and without a file: refused with its warning.
    TFigure* s = f.Add(TypSequence, 100, 100, "A");
    s->Text.clear();
    f.box->CurrentModule = s;
    EXPECT_EQ(CreateModule(*f.box, TypAnnotation, 0), nullptr);
    EXPECT_EQ(f.dialogs.lastMessage()->text, "No code for this module");
    EXPECT_EQ(f.dialogs.lastMessage()->kind, MsgWarning);
    EXPECT_EQ(f.box->ModuleBeingPlaced, nullptr);
    EXPECT_EQ(f.box->ModuleCount(), 2);

    // A macro member shows its hint (a head: the structure's code), without "Si ".
    TFigure* d = f.Add(TypDecision, 100, 300, "CA");
    d->File = ">AA1P";
    d->Text = "x>0";
    d->Hint = "if(x>0)\r\n{\r\n\t@B\r\n}";
    f.box->CurrentModule = d;
    TFigure* n = CreateModule(*f.box, TypAnnotation, 0);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->Text, "if(x>0)\r\n{\r\n @B\r\n}");
    EXPECT_EQ(n->DownStream[0], d);
}

// Deleting the selected module also removes the annotation anchored to it through DownStream[0],
// leaving only B.
TEST(DeleteModules, AnAnnotationGoesWithItsModule) {
    EditFixture f;
    TFigure* s = f.Add(TypSequence, 100, 100, "A");
    TFigure* a = f.Add(TypAnnotation, 300, 100, "The annotation");
    a->DownStream[0] = s;
    TFigure* other = f.Add(TypSequence, 100, 300, "B");
    s->DrawColour = f.box->colours().SelectionColour;
    DeleteModules(*f.box, true);
    EXPECT_EQ(f.box->ModuleCount(), 1);
    EXPECT_TRUE(f.box->Owns(other));
}

// A comment takes the queued string, with the spaces before its line break removed. With the queue
// empty the prompt counts as cancelled and nothing is added.
TEST(CreateModule, CommentAndAnnotationRules) {
    EditFixture f;
    f.dialogs.strings = {"Hello   \r\nworld"};
    TFigure* c = CreateModule(*f.box, TypComment, 0x8000);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Text, "Hello\r\nworld");
    EXPECT_EQ(f.dialogs.shown.at(0).text, "Enter text to place");
    EXPECT_EQ(f.dialogs.shown.at(0).extra, "This is a comment");
    EXPECT_EQ(CreateModule(*f.box, TypComment, 0), nullptr);  // cancelled
    EXPECT_EQ(f.box->ModuleCount(), 1);

    TFigure* s = f.Add(TypSequence, 100, 100, "A");
    s->Text.clear();
    s->File = "other.alm";
    f.box->CurrentModule = s;
    // A module whose code is in another file is refused with a message naming that file.
    EXPECT_EQ(CreateModule(*f.box, TypAnnotation, 0), nullptr);
    EXPECT_EQ(f.dialogs.lastMessage()->text, "The code is in another flowchart:\rSee the file \"other.alm\"");
    TFigure* d = f.Add(TypDecision, 100, 300, "CA");
    d->Text = "x\t> 0";
    f.box->CurrentModule = d;
    // A decision's annotation is "Si " followed by its text, with the tab turned into a space.
    TFigure* a = CreateModule(*f.box, TypAnnotation, 0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Text, "Si x > 0");
    EXPECT_EQ(a->DownStream[0], d);
}

}  // namespace
}  // namespace qm::test
