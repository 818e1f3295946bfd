// The enabling rules of the edit and popup menus, the keyboard and the wheel,
// run on a chart without any widget.
#include <gtest/gtest.h>

#include "EditFixture.h"
#include "canvas/CanvasInteraction.h"
#include "canvas/Cursors.h"
#include "canvas/LinkTrace.h"
#include "canvas/SetZoom.h"
#include "canvas/WheelCommand.h"
#include "chart/ChartClipboard.h"
#include "chart/CommandState.h"
#include "chart/KeyCommands.h"

namespace qm::test {
namespace {

// Selects a module by setting its draw colour to the chart's selection colour, which is the mark
// the enabling rules and the edit commands below read as selected.
void Select(EditFixture& f, TFigure* m) { m->DrawColour = f.box->colours().SelectionColour; }

// Without a chart, Cut and Paste are off. With modules but none selected, only Copy image is on. A
// selection turns Cut and Copy on and Copy image off. Paste stays off until a copy has filled the
// clipboard.
TEST(CommandState, EditMenuFollowsSelectionAndClipboard) {
    EXPECT_FALSE(EditMenuEnabling(nullptr).paste);
    EXPECT_FALSE(EditMenuEnabling(nullptr).cut);

    EditFixture f;
    TFigure* a = f.Add(TypSequence, 100, 100, "A");
    EditMenuState s = EditMenuEnabling(f.box.get());
    EXPECT_FALSE(s.cut);
    EXPECT_FALSE(s.copy);
    EXPECT_FALSE(s.paste);
    EXPECT_TRUE(s.copyImage);

    Select(f, a);
    s = EditMenuEnabling(f.box.get());
    EXPECT_TRUE(s.cut);
    EXPECT_TRUE(s.copy);
    EXPECT_FALSE(s.paste);
    EXPECT_FALSE(s.copyImage);

    // A selected macro member still counts as a selection.
    a->File = ">AAP1";
    EXPECT_TRUE(EditMenuEnabling(f.box.get()).cut);
    // Clears the macro tag again, so the copy below runs on a plain module.
    a->File.clear();

    // Paste turns on only after CopyCommand reports success, so the clipboard's content, not the
    // selection, decides that item.
    ASSERT_TRUE(CopyCommand(*f.box));
    EXPECT_TRUE(EditMenuEnabling(f.box.get()).paste);
}

// Each case builds a fresh decision D with a sequence T below it. Member gives D a macro file tag,
// and yes and no wire outputs 0 and 1 straight to T through DownStream without tracing an arrow.
// Permute is always on for a decision. Circle-and-arrows and arrows-only need at least one linked
// output. A linked macro member keeps only the combined circle-and-arrows item.
TEST(CommandState, PermuteItemsOfADecision) {
    struct Case {
        const char* name;
        bool member, yes, no;
        bool circleAndArrows, circleOnly, arrowsOnly;
    } cases[] = {
        {"plain, unlinked", false, false, false, false, true, false},
        {"plain, yes linked", false, true, false, true, true, true},
        {"plain, no linked", false, false, true, true, true, true},
        {"member, unlinked", true, false, false, false, true, false},
        {"member, linked", true, true, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditFixture f;
        TFigure* d = f.Add(TypDecision, 100, 100, "D");
        TFigure* t = f.Add(TypSequence, 100, 300, "T");
        if (c.member) d->File = ">AB2P";
        if (c.yes) d->DownStream[0] = t;
        if (c.no) d->DownStream[1] = t;
        const ModuleMenuState s = ModuleMenuEnabling(*f.box, *d);
        EXPECT_TRUE(s.permute);
        EXPECT_EQ(s.circleAndArrows, c.circleAndArrows);
        EXPECT_EQ(s.circleOnly, c.circleOnly);
        EXPECT_EQ(s.arrowsOnly, c.arrowsOnly);
    }
    // A sequence has nothing to permute, so all four items are off.
    EditFixture f;
    const ModuleMenuState s = ModuleMenuEnabling(*f.box, *f.Add(TypSequence, 100, 100, "S"));
    EXPECT_FALSE(s.permute);
    EXPECT_FALSE(s.circleAndArrows || s.circleOnly || s.arrowsOnly);
}

// Annotate follows the module's text: on for A while it has text, off once it is cleared.
TEST(CommandState, AnnotateAndSwapTargets) {
    EditFixture f;
    TFigure* a = f.Add(TypSequence, 100, 100, "A");
    TFigure* d = f.Add(TypDecision, 300, 100, "D");
    TFigure* b = f.Add(TypSequence, 100, 300, "Two\r\nlines\r\nhere");
    TFigure* c = f.Add(TypSequence, 100, 500, "C");
    EXPECT_TRUE(ModuleMenuEnabling(*f.box, *a).annotate);
    a->Text.clear();
    EXPECT_FALSE(ModuleMenuEnabling(*f.box, *a).annotate);
    EXPECT_FALSE(ModuleMenuEnabling(*f.box, *d).annotate);  // a decision with code

    const ModuleMenuState s = ModuleMenuEnabling(*f.box, *a);
    // A's swap targets leave out A itself and the decision D, and list the sequences in the order
    // they were added. SwapCaption shows a title's CR LF breaks as spaces.
    ASSERT_EQ(s.swapTargets, (std::vector<TFigure*>{b, c}));
    EXPECT_EQ(SwapCaption(*b), "Two lines here");
    EXPECT_TRUE(ModuleMenuEnabling(*f.box, *d).swapTargets.empty());
}

// In the link popup, the insert cursor enables only Insert, while the arrow and both resize
// cursors enable only Properties. OutputOfTag maps a menu tag to a decision output: unchanged for
// a left decision, swapped once kGauchePermuted is set.
TEST(CommandState, LinkMenuAndOutputOfTag) {
    EXPECT_TRUE(LinkMenuEnabling(kCursorInsert).insert);
    EXPECT_FALSE(LinkMenuEnabling(kCursorInsert).properties);
    for (int c : {kCursorArrow, kCursorHSize, kCursorVSize}) {
        EXPECT_FALSE(LinkMenuEnabling(c).insert);
        EXPECT_TRUE(LinkMenuEnabling(c).properties);
    }
    EditFixture f;
    TFigure* d = f.Add(TypDecision, 100, 100, "D");
    d->Gauche = kGaucheLeft;
    EXPECT_EQ(OutputOfTag(*d, 0), 0);
    EXPECT_EQ(OutputOfTag(*d, 1), 1);
    d->Gauche = kGaucheLeft | kGauchePermuted;
    EXPECT_EQ(OutputOfTag(*d, 0), 1);  // "To &Bottom" of a permuted decision
    EXPECT_EQ(OutputOfTag(*d, 1), 0);
}

// Zoom runs from 0, the furthest in, to 4, and ZoomOne resets it to 2. The key returns true only
// when the level changed: from 1 ZoomIn reaches 0 and returns true, and from 0 it stays and
// returns false.
TEST(KeyCommands, ZoomKeysStopAtTheEnds) {
    EditFixture f;
    f.Add(TypSequence, 100, 100, "A");
    struct Case {
        int from;
        ChartKey key;
        int to;
        bool done;
    } cases[] = {
        {0, ChartKey::ZoomIn, 0, false}, {1, ChartKey::ZoomIn, 0, true},  {4, ChartKey::ZoomOut, 4, false},
        {3, ChartKey::ZoomOut, 4, true}, {4, ChartKey::ZoomOne, 2, true}, {2, ChartKey::ZoomOne, 2, false},
    };
    for (const Case& c : cases) {
        SetZoom(*f.box, c.from);
        EXPECT_EQ(ChartKeyDown(*f.box, c.key, false), c.done) << c.from;
        EXPECT_EQ(f.box->Zoom, c.to) << c.from;
    }
}

// The third argument is Shift alone: it moves the selection one unit. Without it the step is
// (ModuleWidth + 128) >> (Zoom + 2), computed here from the chart's own values.
TEST(KeyCommands, ArrowKeysSmallWithShiftAloneLargeOtherwise) {
    EditFixture f;
    TFigure* a = f.Add(TypSequence, 100, 100, "A");
    Select(f, a);
    ASSERT_TRUE(ChartKeyDown(*f.box, ChartKey::Right, true));
    EXPECT_EQ(a->Left, 101);
    EXPECT_TRUE(f.box->Pbx.Modified);
    // For example, a module 384 wide at zoom 2 gives (384 + 128) >> 4 = 32.
    const int big = (f.box->ModuleWidth + 128) >> (f.box->Zoom + 2);
    ASSERT_TRUE(ChartKeyDown(*f.box, ChartKey::Right, false));
    EXPECT_EQ(a->Left, 101 + big);
    // Up lowers Top, since y grows downwards.
    ASSERT_TRUE(ChartKeyDown(*f.box, ChartKey::Up, true));
    EXPECT_EQ(a->Top, 99);
    EXPECT_EQ(f.box->UndoRing.UndoCount, 3);  // one snapshot per key
}

// With nothing selected, Delete returns false and asks nothing. With B selected it asks a
// question: No leaves both modules and pushes no snapshot, while Yes removes B and the arrow into
// it, marks the chart modified, and leaves one snapshot that Undo brings back.
TEST(KeyCommands, DeleteAsksFirstAndNeedsASelection) {
    EditFixture f;
    TFigure* a = f.Add(TypSequence, 100, 100, "A");
    TFigure* b = f.Add(TypSequence, 100, 300, "B");
    // Traces A's output 0 into B, so the delete has an arrow to take away with B.
    TraceLink(*f.box, a, b, 0, false, 0);
    EXPECT_FALSE(ChartKeyDown(*f.box, ChartKey::Delete, false));
    EXPECT_TRUE(f.dialogs.messages().empty());

    Select(f, b);
    // yesAnswers queues the fixture's replies, one for each question asked.
    f.dialogs.yesAnswers = {false};
    EXPECT_FALSE(ChartKeyDown(*f.box, ChartKey::Delete, false));
    EXPECT_EQ(f.dialogs.lastMessage()->text, "Remove all modules and arrows ?");
    EXPECT_EQ(f.dialogs.lastMessage()->kind, MsgQuestion);
    EXPECT_EQ(f.box->ModuleCount(), 2);
    EXPECT_EQ(f.box->UndoRing.UndoCount, 0);

    f.dialogs.yesAnswers = {true};
    EXPECT_TRUE(ChartKeyDown(*f.box, ChartKey::Delete, false));
    EXPECT_EQ(f.box->ModuleCount(), 1);
    EXPECT_EQ(a->Link[0], nullptr);  // the arrow into B went with it
    EXPECT_TRUE(f.box->Pbx.Modified);
    ASSERT_TRUE(Undo(*f.box));
    EXPECT_EQ(f.box->ModuleCount(), 2);
}

// Runs the cut once through Ctrl+X (character 24) and once through the menu. A snapshot is pushed
// first and A is then moved to 200 without one. Ctrl+Z (26) must return B while A stays at 200, so
// each path pushes its own snapshot before cutting.
TEST(KeyCommands, CutFromTheKeyboardOrTheMenuIsUndoneByItself) {
    for (bool menu : {false, true}) {
        SCOPED_TRACE(menu ? "menu" : "Ctrl+X");
        EditFixture f;
        f.Add(TypSequence, 100, 100, "A");
        TFigure* b = f.Add(TypSequence, 100, 300, "B");
        PushUndo(*f.box);  // an older state with A only moved
        f.Module(0)->Left = 200;
        Select(f, b);
        if (menu)
            ASSERT_TRUE(CutFromMenu(*f.box));
        else
            ASSERT_EQ(ChartControlChar(*f.box, 24), CharResult::Done);
        EXPECT_EQ(f.box->ModuleCount(), 1);
        EXPECT_TRUE(f.box->Pbx.Modified);
        EXPECT_EQ(ChartControlChar(*f.box, 26), CharResult::Undone);
        // Either way Ctrl+Z undoes the cut alone: B is back and A stays where the edit before put it.
        ASSERT_EQ(f.box->ModuleCount(), 2);
        EXPECT_EQ(f.Module(0)->Left, 200);
    }
}

// Ctrl+A (1) is Done and leaves A reported selected with a count of 1. Ctrl+C (3) fills the
// clipboard, and Ctrl+V (22) takes the chart from two modules to four. A printable character and
// Ctrl+B (2) are Ignored.
TEST(KeyCommands, ControlCharacters) {
    EditFixture f;
    TFigure* a = f.Add(TypSequence, 100, 100, "A");
    f.Add(TypSequence, 100, 300, "B");
    EXPECT_EQ(ChartControlChar(*f.box, 1), CharResult::Done);
    EXPECT_EQ(f.box->CountSelected(false), 1);
    EXPECT_TRUE(f.box->IsSelected(*a));
    EXPECT_EQ(ChartControlChar(*f.box, 3), CharResult::Done);
    EXPECT_TRUE(f.program.clipboard.ClipboardFilled());
    EXPECT_EQ(ChartControlChar(*f.box, 22), CharResult::Done);
    EXPECT_EQ(f.box->ModuleCount(), 4);
    EXPECT_EQ(ChartControlChar(*f.box, 'a'), CharResult::Ignored);
    EXPECT_EQ(ChartControlChar(*f.box, 2), CharResult::Ignored);
}

// Only a module in the foreground colour toggles to the selection colour. The selection colour, or
// any other colour, toggles back to the foreground.
TEST(KeyCommands, SelectToggle) {
    EditFixture f;
    TFigure* a = f.Add(TypSequence, 100, 100, "A");
    ToggleSelection(*f.box, *a);
    EXPECT_TRUE(f.box->IsSelected(*a));
    ToggleSelection(*f.box, *a);
    EXPECT_EQ(a->DrawColour, f.box->colours().ForegroundColour);
    a->DrawColour = 0x123456;  // any other mark becomes the foreground
    ToggleSelection(*f.box, *a);
    EXPECT_EQ(a->DrawColour, f.box->colours().ForegroundColour);
}

// The wheel acts only with a current module or a link owner. The first zoom makes LinkOwner the
// current module and sets latch. While latch stays set, further turns return Latched without
// zooming. A positive delta lowers Zoom by one, and a negative or zero delta raises it: here 1,
// then 2, then 3.
TEST(Wheel, OneZoomStepPerLatchPeriod) {
    EditFixture f;
    TFigure* a = f.Add(TypSequence, 100, 100, "A");
    CanvasInteraction mouse(*f.box);
    bool latch = false;
    // Nothing current and no selected link: the wheel does nothing.
    EXPECT_EQ(ChartWheel(*f.box, mouse, 120, latch), WheelResult::None);
    EXPECT_FALSE(latch);

    f.box->LinkOwner = a;
    EXPECT_EQ(ChartWheel(*f.box, mouse, 120, latch), WheelResult::Zoomed);
    EXPECT_EQ(f.box->CurrentModule, a);
    EXPECT_EQ(f.box->Zoom, 1);
    EXPECT_TRUE(latch);
    EXPECT_EQ(ChartWheel(*f.box, mouse, 120, latch), WheelResult::Latched);
    EXPECT_EQ(ChartWheel(*f.box, mouse, 120, latch), WheelResult::Latched);
    EXPECT_EQ(f.box->Zoom, 1);
    latch = false;  // the timer
    EXPECT_EQ(ChartWheel(*f.box, mouse, -120, latch), WheelResult::Zoomed);
    EXPECT_EQ(f.box->Zoom, 2);
    latch = false;
    EXPECT_EQ(ChartWheel(*f.box, mouse, 0, latch), WheelResult::Zoomed);  // zero zooms out
    EXPECT_EQ(f.box->Zoom, 3);

    latch = false;
    // With direct editing on, the wheel goes to the editor: DirectEdit is returned and the zoom
    // stays at 3.
    f.box->Pbx.DirectEdit = true;
    EXPECT_EQ(ChartWheel(*f.box, mouse, 120, latch), WheelResult::DirectEdit);
    EXPECT_EQ(f.box->Zoom, 3);
}

// DirectEditorWheel subtracts delta / 5, truncated toward zero, from both sides; 120 gives 24, so
// turning away shrinks the editor. A decision keeps its height. The result is held at no less than
// 200 wide and 100 high: 210 x 105 minus 24 would be 186 x 81, so it becomes 200 x 100.
TEST(Wheel, DirectEditorSize) {
    struct Case {
        EditorSize from;
        int delta;
        bool decision;
        EditorSize to;
    } cases[] = {
        {{400, 300}, 120, false, {376, 276}},   // away from the user: smaller
        {{400, 300}, -120, false, {424, 324}},  // towards: larger
        {{400, 300}, 120, true, {376, 300}},    // a decision's editor keeps its height
        {{210, 105}, 120, false, {200, 100}},   // never below 200 x 100
        {{400, 300}, 4, false, {400, 300}},     // 4 div 5 is 0
        {{400, 300}, -7, false, {401, 301}},    // -7 div 5 is -1
    };
    for (const Case& c : cases) {
        const EditorSize s = DirectEditorWheel(c.from, c.delta, c.decision);
        EXPECT_EQ(s.width, c.to.width) << c.delta;
        EXPECT_EQ(s.height, c.to.height) << c.delta;
    }
}

}  // namespace
}  // namespace qm::test
