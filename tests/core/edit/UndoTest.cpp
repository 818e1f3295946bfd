/*
 * Checks the undo ring that PushUndo, Undo and Redo share on the chart box. PushUndo stores a
 * snapshot of the chart, and Undo brings back the chart text as it was at the push, including box
 * settings such as Zoom and FullArrowHead. A Redo works only straight after an Undo. The ring
 * keeps at most 256 snapshots. An Undo with nothing left fails, shows a warning and leaves the
 * chart as it was.
 */
#include <gtest/gtest.h>

#include "EditFixture.h"
#include "chart/UndoRing.h"

namespace qm::test {
namespace {

// Nothing has been pushed yet, so Undo returns false, shows the "Cannot undo.." warning and
// changes nothing.
TEST(Undo, FreshChartCannotUndo) {
    EditFixture f;
    f.Add(TypSequence, 100, 100, "A");
    std::string before = f.Text();
    EXPECT_FALSE(Undo(*f.box));
    ASSERT_NE(f.dialogs.lastMessage(), nullptr);
    EXPECT_EQ(f.dialogs.lastMessage()->text, "Cannot undo..");
    EXPECT_EQ(f.dialogs.lastMessage()->kind, MsgWarning);
    EXPECT_EQ(f.Text(), before);
}

TEST(Undo, PushChangeUndoRedoUndo) {
    EditFixture f;
    f.Add(TypSequence, 100, 100, "A");
    const std::string pushed = f.Text();
    // The snapshot is taken before the edits, so the Zoom change is undone along with the title.
    PushUndo(*f.box);
    f.Module(0)->Title = "Changed";
    f.box->Zoom = 1;
    const std::string changed = f.Text();

    ASSERT_TRUE(Undo(*f.box));
    EXPECT_EQ(f.Text(), pushed);
    ASSERT_TRUE(Redo(*f.box));
    EXPECT_EQ(f.Text(), changed);
    ASSERT_TRUE(Undo(*f.box));
    EXPECT_EQ(f.Text(), pushed);
    // After undo, redo and undo, the count is back to zero, as it was after the single push.
    EXPECT_EQ(f.box->UndoRing.UndoCount, 0);
}

TEST(Undo, RedoNeedsAnUndoJustBefore) {
    EditFixture f;
    f.Add(TypSequence, 100, 100, "A");
    const std::string start = f.Text();
    EXPECT_FALSE(Redo(*f.box));  // nothing to redo: the chart stays
    EXPECT_EQ(f.Text(), start);

    PushUndo(*f.box);
    f.Module(0)->Title = "B";
    ASSERT_TRUE(Undo(*f.box));
    // A push after an undo drops the redo, so the Redo that follows fails until another Undo is
    // made.
    PushUndo(*f.box);  // a new edit after the undo
    EXPECT_FALSE(Redo(*f.box));
    ASSERT_TRUE(Undo(*f.box));
    EXPECT_TRUE(Redo(*f.box));
    EXPECT_FALSE(Redo(*f.box));  // one redo follows one undo
}

TEST(Undo, RingKeepsTheLast256) {
    EditFixture f;
    TFigure* m = f.Add(TypSequence, 100, 100, "A");
    for (int i = 0; i < 300; ++i) {
        m = f.Module(0);
        m->Left = 100 + i;
        PushUndo(*f.box);
    }
    // Of the 300 pushes only 256 are counted, so the first 44 snapshots are gone.
    EXPECT_EQ(f.box->UndoRing.UndoCount, 256);
    for (int i = 0; i < 256; ++i) ASSERT_TRUE(Undo(*f.box)) << i;
    // The oldest snapshot still held is push number 45 (0-based 44): left 144.
    EXPECT_EQ(f.Module(0)->Left, 100 + 44);
    // The earlier dialogs are cleared so that the check sees only the message from the failing
    // undo.
    f.dialogs.shown.clear();
    EXPECT_FALSE(Undo(*f.box));
    EXPECT_EQ(f.dialogs.messages(), std::vector<std::string>{"Cannot undo.."});
}

TEST(Undo, ModulesComeBackDeselectedWithTheirLinksAndSettings) {
    EditFixture f;
    f.Load(ReadTestData("edit/chain.alt"));
    f.box->SelectAll();
    f.box->FullArrowHead = true;
    PushUndo(*f.box);
    const std::string pushedText = f.Text();
    f.box->FullArrowHead = false;
    f.Module(1)->Link[0].reset();
    ASSERT_TRUE(Undo(*f.box));
    EXPECT_EQ(f.Text(), pushedText);
    EXPECT_TRUE(f.box->FullArrowHead);
    // Every module was selected at the push, yet none is selected after the undo.
    EXPECT_EQ(f.box->CountSelected(false), 0);
}

}  // namespace
}  // namespace qm::test
