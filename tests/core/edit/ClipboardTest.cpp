/*
 * Tests for copying, cutting and pasting selected modules through the program's shared clipboard.
 * A module counts as selected when its DrawColour is the selection colour. Copy refuses an empty
 * selection, and refuses macro-structure members when its flag is true. Paste shifts the copied
 * modules and their links by the given offsets into the target chart, or moves them by a default
 * amount when both offsets are 0. CutCommand copies and then deletes, with one undo entry.
 */
#include <gtest/gtest.h>

#include "EditFixture.h"
#include "canvas/LinkTrace.h"
#include "chart/ChartClipboard.h"

namespace qm::test {
namespace {

// Marks a module as selected the same way the editor's selection does, through its draw colour.
void Select(EditFixture& f, TFigure* m) { m->DrawColour = f.box->colours().SelectionColour; }

TEST(Clipboard, CopyRefusals) {
    EditFixture f;
    TFigure* a = f.Add(TypSequence, 100, 100, "A");
    TFigure* b = f.Add(TypSequence, 100, 200, "B");
    TFigure* c = f.Add(TypSequence, 100, 300, "C");
    // No module is selected yet, so Copy only shows an information message.
    EXPECT_FALSE(Copy(*f.box, true));
    EXPECT_EQ(f.dialogs.lastMessage()->text, "No selected module found\r\rCannot continue..");
    EXPECT_EQ(f.dialogs.lastMessage()->kind, MsgInformation);

    // A and B get member-style Files, and C has none. The warning counts 2 macro-structure
    // modules, and the clipboard stays empty.
    a->File = ">AAP1";
    b->File = ">AC1S";
    for (TFigure* m : {a, b, c}) Select(f, m);
    EXPECT_FALSE(Copy(*f.box, true));
    EXPECT_EQ(f.dialogs.lastMessage()->text,
              "THe selection contains 2 modules of macro-structure :\rCannot copy them..\r"
              "Use \"Macro-Structure\" button\r\rCommand aborted");
    EXPECT_EQ(f.dialogs.lastMessage()->kind, MsgWarning);
    EXPECT_FALSE(f.program.clipboard.ClipboardFilled());

    // With false, the same selection copies and fills the clipboard.
    EXPECT_TRUE(Copy(*f.box, false));  // placing a macro-structure copies members
    EXPECT_TRUE(f.program.clipboard.ClipboardFilled());

    // Cut refuses the same way and deletes nothing.
    EXPECT_FALSE(CutCommand(*f.box));
    EXPECT_EQ(f.box->ModuleCount(), 3);
}

// Even when all 255 selected modules are members, the count appears in the warning and nothing is
// copied.
TEST(Clipboard, AFullChartOfSelectedMembersIsStillRefused) {
    EditFixture f;
    for (int k = 0; k < 255; ++k) {
        TFigure* m = f.Add(TypSequence, 100, 10 + k, "M");
        m->File = ">AB1P";
        Select(f, m);
    }
    EXPECT_FALSE(Copy(*f.box, true));
    EXPECT_EQ(f.dialogs.lastMessage()->text.substr(0, 27), "THe selection contains 255 ");
    EXPECT_FALSE(f.program.clipboard.ClipboardFilled());
}

// The paste goes into a second box sharing the same program, and so the same clipboard. Module X,
// which was selected there, is deselected, while the pasted modules are selected.
TEST(Clipboard, PasteIntoAnotherChart) {
    EditFixture f;
    f.box->Background = kBackgroundShadows;
    TFigure* a = f.Add(TypSequence, 100, 100, "A");
    TFigure* b = f.Add(TypSequence, 100, 200, "B");
    TFigure* untitled = f.Add(TypSequence, 100, 300, "");
    TraceLink(*f.box, a, b, 0, false, 0);
    for (TFigure* m : {a, b, untitled}) Select(f, m);
    ASSERT_TRUE(Copy(*f.box, true));

    TOBox other(f.program);
    TFigure* there = other.NewModule();
    there->SetTyp(TypSequence);
    there->Title = "X";
    there->DrawColour = f.box->colours().SelectionColour;
    ASSERT_TRUE(Paste(other, 50, 60));
    ASSERT_EQ(other.ModuleCount(), 3);  // the untitled module was not copied
    EXPECT_FALSE(other.IsSelected(*other.Modules()[0]));
    TFigure* pa = other.Modules()[1].get();
    TFigure* pb = other.Modules()[2].get();
    EXPECT_TRUE(other.IsSelected(*pa));
    EXPECT_TRUE(other.IsSelected(*pb));
    // Offsets (50,60) move A from (100,100) to (150,160). Its link points move by the same amount,
    // for example 148,138 to 198,198, while the source link is untouched.
    EXPECT_EQ(pa->Left, 150);
    EXPECT_EQ(pa->Top, 160);
    EXPECT_EQ(pa->DownStream[0], pb);
    EXPECT_EQ(PointsOf(a->Link[0].get()), "148,138 148,187 148,187 148,200");
    EXPECT_EQ(PointsOf(pa->Link[0].get()), "198,198 198,247 198,247 198,260");  // moved along
    EXPECT_EQ(other.Background & 0xFF, kBackgroundShadows);  // display flags travel along
}

TEST(Clipboard, DefaultMoveAndRefusedShifts) {
    EditFixture f;
    TFigure* a = f.Add(TypSequence, 100, 100, "A");
    Select(f, a);
    ASSERT_TRUE(Copy(*f.box, true));
    f.box->ClientWidth = 1000;
    ASSERT_TRUE(Paste(*f.box, 0, 0));
    TFigure* p = f.Module(1);
    // dx = 1000 - (196 + 5) - 25, dy = -(100 - 5)
    EXPECT_EQ(p->Left, 100 + 774);
    EXPECT_EQ(p->Top, 5);

    // A shift off the page is refused alone: the other one still happens.
    ASSERT_TRUE(Paste(*f.box, -500, 40));
    TFigure* q = f.Module(2);
    EXPECT_EQ(q->Left, 100);
    EXPECT_EQ(q->Top, 140);
}

// Cutting B also clears A's link to it. UndoCount of 1 shows that a snapshot was taken, and the
// later paste shows that B reached the clipboard.
TEST(Clipboard, CutDeletesTheSelectionAfterASnapshot) {
    EditFixture f;
    TFigure* a = f.Add(TypSequence, 100, 100, "A");
    TFigure* b = f.Add(TypSequence, 100, 200, "B");
    TraceLink(*f.box, a, b, 0, false, 0);
    Select(f, b);
    ASSERT_TRUE(CutCommand(*f.box));
    EXPECT_EQ(f.box->ModuleCount(), 1);
    EXPECT_EQ(a->Link[0], nullptr);
    EXPECT_EQ(f.box->UndoRing.UndoCount, 1);
    EXPECT_TRUE(Paste(*f.box, 10, 10));
    EXPECT_EQ(f.box->ModuleCount(), 2);
}

// Paste returns false and adds nothing when no copy has been made.
TEST(Clipboard, NothingToPasteBeforeACopy) {
    EditFixture f;
    f.Add(TypSequence, 100, 100, "A");
    EXPECT_FALSE(Paste(*f.box, 0, 0));
    EXPECT_EQ(f.box->ModuleCount(), 1);
}

}  // namespace
}  // namespace qm::test
