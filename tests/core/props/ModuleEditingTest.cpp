// Module editing by type, and the module properties dialog's rules.
#include <gtest/gtest.h>

#include <vector>

#include "EditFixture.h"
#include "chart/UndoRing.h"
#include "props/ModuleEditing.h"
#include "props/ModuleProperties.h"

namespace qm::test {
namespace {

// For the four flowchart shapes EditModule hands the module and a kind letter to the callback:
// start d, sequence s, decision t, end f. It pushes nothing and shows no dialog.
TEST(ModuleEditing, FlowchartShapesOpenThePropertiesWithTheirKind) {
    EditFixture f;
    struct Case {
        std::uint8_t typ;
        char kind;
    };
    for (Case c : {Case{TypStart, 'd'}, Case{TypSequence, 's'}, Case{TypDecision, 't'}, Case{TypEnd, 'f'}}) {
        TFigure* m = f.Add(c.typ, 100, 100, "X");
        char opened = 0;
        EditModule(*m, [&](TFigure& which, char kind) {
            EXPECT_EQ(&which, m);
            opened = kind;
        });
        EXPECT_EQ(opened, c.kind) << int(c.typ);
    }
    // Type 6 has no letter, so it opens no properties dialog.
    EXPECT_EQ(ModuleKindLetter(6), 0);
    EXPECT_EQ(f.box->UndoRing.UndoCount, 0);
    EXPECT_TRUE(f.dialogs.shown.empty());
}

TEST(ModuleEditing, CommentTextIsEditedSizedAndUndoable) {
    EditFixture f;
    TFigure* c = f.Add(TypComment, 100, 100, "\"The text\"");
    c->Text = "old";
    // SetHW sizes the module for "old", so its width can be compared after the edit.
    c->SetHW();
    const int oldWidth = c->Width;
    // Queued answer for the text dialog. The blanks before CRLF are trimmed, and the line break is
    // kept.
    f.dialogs.strings = {"a much longer comment line   \r\nsecond"};
    // Comment types edit their text in place, so no properties callback is needed.
    EditModule(*c, nullptr);

    ASSERT_EQ(f.dialogs.shown.size(), 1u);
    EXPECT_EQ(f.dialogs.shown[0].what, "enterText");
    EXPECT_EQ(f.dialogs.shown[0].text, "Modify the text..");
    EXPECT_EQ(f.dialogs.shown[0].extra, "old");  // the dialog starts from the text
    EXPECT_EQ(c->Text, "a much longer comment line\r\nsecond");  // trailing blanks go
    EXPECT_GT(c->Width, oldWidth);
    EXPECT_EQ(c->Hint, "Double click to\rmodify the text");
    EXPECT_TRUE(f.box->Pbx.Modified);

    // Undo brings back "old", so the snapshot is taken before the text changes.
    ASSERT_TRUE(Undo(*f.box));
    ASSERT_EQ(f.box->ModuleCount(), 1);
    EXPECT_EQ(f.Module(0)->Text, "old");
}

TEST(ModuleEditing, CancelledCommentEditStillPushesAndChangesNothing) {
    EditFixture f;
    TFigure* a = f.Add(TypAnnotation, 100, 100, "");
    a->Text = "note";
    // With no queued answer the dialog is cancelled, yet one snapshot is still pushed and the hint
    // is still set.
    EditModule(*a, nullptr);  // no queued answer: cancel
    EXPECT_EQ(f.box->UndoRing.UndoCount, 1);
    EXPECT_EQ(a->Text, "note");
    EXPECT_FALSE(f.box->Pbx.Modified);
    EXPECT_EQ(a->Hint, "Double click to\rmodify the text");
}

TEST(ModuleProperties, TextsByKind) {
    // The sequence dialog is wider (495) than the other three kinds (215).
    EXPECT_EQ(ModulePropertiesWidth('s'), 495);
    for (char k : {'d', 'f', 't'}) EXPECT_EQ(ModulePropertiesWidth(k), 215);

    const std::string title = "two\r\nlines";
    // In captions each \r becomes a space and each \n is dropped, so "\r\n" gives one space and
    // "a\nb\rc" gives "ab c".
    EXPECT_EQ(ModulePropertiesCaption('d', title), "Beginning \"two lines\"");
    EXPECT_EQ(ModulePropertiesCaption('f', title), "End \"two lines\"");
    EXPECT_EQ(ModulePropertiesCaption('s', title), "Properties of sequence \"two lines\"");
    EXPECT_EQ(ModulePropertiesCaption('t', "a\nb\rc"), "Decision \"ab c\"");

    EXPECT_EQ(ModulePropertiesGuidance('d'), "The title must describe the process\rExample: \"Rotation\"");
    EXPECT_EQ(ModulePropertiesGuidance('f'),
              "The title must describe the end of process\rExample: \"EndRotation\"");
    EXPECT_EQ(ModulePropertiesGuidance('s'),
              "The title must describe the accomplished action\rExample: \"start motor\"");
    EXPECT_EQ(ModulePropertiesGuidance('t'),
              "The title must describe the tested condition\rExample: \"ON button down\"");

    // kAspectNames holds seven names, indexed by the aspect list item.
    const std::vector<std::string> names(kAspectNames, kAspectNames + kAspectCount);
    EXPECT_EQ(names, (std::vector<std::string>{"General processing", "Call subroutine.", "Input / Output",
                                               "Manual action", "Prepare", "Beginning of loop",
                                               "End of loop"}));
}

TEST(ModuleProperties, PreviewsThenCancelRestoresTheLook) {
    EditFixture f;
    TFigure* m = f.Add(TypSequence, 100, 100, "A");
    m->Look = LookInputOutput;
    int repaints = 0;
    f.box->onRepaint = [&] { ++repaints; };
    ModulePropertiesSession d;
    d.Open(*m, 's');
    // Look values are twice the list item, so LookInputOutput shows as item 2.
    EXPECT_EQ(d.AspectItem(), 2);
    for (int item : {0, 5, 6}) {
        // Each preview writes the Look and repaints once, without a snapshot.
        d.Preview(item);
        EXPECT_EQ(m->Look, 2 * item);
    }
    EXPECT_EQ(repaints, 3);
    // Cancel puts back the Look from before the previews and leaves the chart unmodified.
    d.Cancel();
    EXPECT_EQ(m->Look, LookInputOutput);
    EXPECT_EQ(f.box->UndoRing.UndoCount, 0);
    EXPECT_FALSE(f.box->Pbx.Modified);
}

TEST(ModuleProperties, OkKeepsTheLastAspectAndUndoBringsBackTheOriginal) {
    EditFixture f;
    TFigure* m = f.Add(TypSequence, 100, 100, "A");
    // Kind 0x0C has bits 2 and 3 set; OK clears only bit 3.
    m->Kind = 0x0C;
    ModulePropertiesSession d;
    d.Open(*m, 's');
    d.Preview(1);
    d.Preview(4);
    d.Preview(3);
    // Item 3 is LookManual. The title's CRLF is kept as entered.
    ASSERT_TRUE(d.Confirm("Pump\r\non", 3));
    EXPECT_EQ(m->Look, LookManual);
    EXPECT_EQ(m->Title, "Pump\r\non");
    EXPECT_EQ(m->Kind, 0x04);  // bit 3 cleared, the rest kept
    EXPECT_TRUE(f.box->Pbx.Modified);
    EXPECT_EQ(f.box->UndoRing.UndoCount, 1);

    // The snapshot holds the module as it was before the previews.
    ASSERT_TRUE(Undo(*f.box));
    ASSERT_EQ(f.box->ModuleCount(), 1);
    EXPECT_EQ(f.Module(0)->Look, LookGeneral);
    EXPECT_EQ(f.Module(0)->Title, "A");
}

TEST(ModuleProperties, EmptyTitleIsRefusedAndTheDialogStays) {
    EditFixture f;
    TFigure* m = f.Add(TypDecision, 100, 100, "CA");
    ModulePropertiesSession d;
    d.Open(*m, 't');
    // An empty title shows a warning. The module, undo ring and open session stay as they were.
    EXPECT_FALSE(d.Confirm("", 0));
    ASSERT_NE(f.dialogs.lastMessage(), nullptr);
    EXPECT_EQ(f.dialogs.lastMessage()->text, "The module must have a title");
    EXPECT_EQ(f.dialogs.lastMessage()->kind, MsgWarning);
    EXPECT_EQ(m->Title, "CA");
    EXPECT_EQ(f.box->UndoRing.UndoCount, 0);
    EXPECT_EQ(d.Module(), m);  // still open: a second OK works
    EXPECT_TRUE(d.Confirm("Ready ?", 0));
    EXPECT_EQ(m->Title, "Ready ?");
}

TEST(ModuleProperties, ControlCharactersInTheTitleBecomeSpacesSoTheModuleIsSaved) {
    EditFixture f;
    TFigure* m = f.Add(TypSequence, 100, 100, "A");
    ModulePropertiesSession d;
    d.Open(*m, 's');
    // Tab and DEL become spaces while CRLF stays, so the stored title keeps only printable text
    // and line breaks.
    ASSERT_TRUE(d.Confirm("start\tmotor\r\nnow\x7f" "then", 0));
    EXPECT_EQ(m->Title, "start motor\r\nnow then");
    // Written to snapshots and files, so undo and save keep it.
    PushUndo(*f.box);
    ASSERT_TRUE(Undo(*f.box));
    ASSERT_EQ(f.box->ModuleCount(), 1);
    EXPECT_EQ(f.Module(0)->Title, "start motor\r\nnow then");
}

TEST(ModuleProperties, OkWithoutChangeLeavesTheChartUnmodified) {
    EditFixture f;
    TFigure* m = f.Add(TypEnd, 100, 100, "EndA");
    ModulePropertiesSession d;
    d.Open(*m, 'f');
    // An OK with the same title and aspect pushes a snapshot but does not mark the chart modified.
    ASSERT_TRUE(d.Confirm("EndA", d.AspectItem()));
    EXPECT_FALSE(f.box->Pbx.Modified);
    EXPECT_EQ(f.box->UndoRing.UndoCount, 1);  // OK always pushes
}

}  // namespace
}  // namespace qm::test
