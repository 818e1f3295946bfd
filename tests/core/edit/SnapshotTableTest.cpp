// Walks the table of operations that push an undo snapshot: each operation,
// run as the user runs it, pushes exactly when the table says so.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "EditFixture.h"
#include "FakeDirectEditor.h"
#include "canvas/DirectText.h"
#include "canvas/Cursors.h"
#include "canvas/DragModules.h"
#include "canvas/LinkDrawing.h"
#include "canvas/LinkHitTest.h"
#include "canvas/LinkTrace.h"
#include "canvas/Placing.h"
#include "canvas/SegmentDrag.h"
#include "chart/ChartCheck.h"
#include "chart/ChartClipboard.h"
#include "chart/ConnectOutput.h"
#include "chart/CreateModule.h"
#include "chart/EraseLink.h"
#include "chart/EraseModule.h"
#include "chart/FindModule.h"
#include "chart/InsertModule.h"
#include "chart/KeyCommands.h"
#include "chart/PermuteOutputs.h"
#include "chart/PlaceBelow.h"
#include "chart/RemoveComments.h"
#include "chart/ShiftModules.h"
#include "chart/SnapshotTable.h"
#include "chart/SwapContents.h"
#include "macro/MacroLibrary.h"
#include "macro/MacroSession.h"
#include "macro/PlaceStructure.h"
#include "props/ArrowHeadPlace.h"
#include "props/ChartProperties.h"
#include "props/ModuleEditing.h"
#include "props/ModuleProperties.h"

namespace qm::test {
namespace {

// S -> D; D yes -> A, no -> B; A -> E; B -> E; a comment that claims an arrow
// from N2 that N2 does not have, for the check to mend; two free sequences.
struct Scene {
    // Each scene owns its own fixture, so every runner starts on an identical, untouched chart.
    EditFixture f;
    TFigure *S, *D, *A, *B, *E, *C, *N1, *N2;
    Scene() {
        TOBox& box = *f.box;
        S = f.Add(TypStart, 100, 20, "BeginA");
        D = f.Add(TypDecision, 300, 120, "CA");
        A = f.Add(TypSequence, 300, 260, "A");
        B = f.Add(TypSequence, 500, 260, "B");
        E = f.Add(TypEnd, 300, 400, "EndA");
        C = f.Add(TypComment, 700, 20, "\"The text\"");
        N1 = f.Add(TypSequence, 900, 100, "N1");
        N2 = f.Add(TypSequence, 900, 300, "N2");
        N2->File = ">AAP1";  // a one-member group, for the whole-macro erase
        // Only C's upstream list is written: N2 gets no link or downstream entry, which is the
        // mismatch the chart check is meant to mend.
        C->AddUpStream(N2);
        TraceLink(box, S, D, 0, false, 0);
        TraceLink(box, D, A, 0, false, 0);
        // Gauche is cleared before D's output 1 is traced direct, so that side arrow's shape does
        // not hang on the Gauche value D was created with.
        D->Gauche = 0;
        TraceLink(box, D, B, 1, true, 0);
        TraceLink(box, A, E, 0, false, 0);
        TraceLink(box, B, E, 0, false, 0);
    }
};

using Runner = std::function<void(Scene&)>;

// Maps each EditOp to the steps a user would take to trigger it on a fresh Scene, built once as a
// function-local static. A runner only prepares state and asserts that the call succeeded; the
// undo count is measured by the caller around the whole runner.
const std::map<EditOp, Runner>& Runners() {
    static const std::map<EditOp, Runner> runners = {
        {EditOp::EraseLink, [](Scene& s) {
             s.f.box->LinkOwner = s.S;
             s.f.box->LinkIndex = 0;
             ASSERT_TRUE(EraseSelectedLink(*s.f.box));
         }},
        {EditOp::EraseAllLinks, [](Scene& s) {
             // Answers the confirmation dialog with yes so the erase goes through.
             s.f.dialogs.yesAnswers = {true};
             ASSERT_TRUE(EraseAllLinks(*s.f.box));
         }},
        {EditOp::EraseModule, [](Scene& s) {
             s.f.box->CurrentModule = s.B;
             s.f.dialogs.choices = {1};
             ASSERT_TRUE(EraseModule(*s.f.box, nullptr));
         }},
        {EditOp::EraseWholeMacro, [](Scene& s) {
             EraseWholeMacro(*s.f.box, 'A');
             ASSERT_FALSE(s.f.box->Owns(s.N2));
         }},
        {EditOp::RemoveComments, [](Scene& s) { ASSERT_EQ(RemoveComments(*s.f.box), 1); }},
        {EditOp::SwapContents, [](Scene& s) { ASSERT_TRUE(SwapContents(*s.f.box, s.A, s.B)); }},
        {EditOp::PermuteOutputs, [](Scene& s) {
             s.f.box->CurrentModule = s.D;
             ASSERT_TRUE(PermuteOutputs(*s.f.box, PermuteCircleAndArrows));
         }},
        {EditOp::PlaceBelow, [](Scene& s) { ASSERT_TRUE(PlaceBelow(*s.f.box, s.N2, s.N1)); }},
        {EditOp::InsertModule, [](Scene& s) {
             // Into the vertical run of A -> E's Z, halfway down.
             const TLien& l = *s.A->Link[0];
             // A point halfway down the first vertical run of A's link, for the hit test to select
             // before the insert.
             s.f.box->SnapPoint = {l.Points[0], (l.Points[1] + l.Points[3]) / 2};
             ASSERT_TRUE(LinkHitTest(*s.f.box, true, 0));
             s.f.box->Pbx.Modified = false;
             InsertModule(*s.f.box, TypSequence);
         }},
        {EditOp::Cut, [](Scene& s) {
             // A module counts as selected when its DrawColour is the selection colour.
             s.A->DrawColour = s.f.box->colours().SelectionColour;
             ASSERT_TRUE(CutCommand(*s.f.box));
         }},
        {EditOp::DeleteSelection, [](Scene& s) {
             s.A->DrawColour = s.f.box->colours().SelectionColour;
             s.f.dialogs.yesAnswers = {true};
             ASSERT_TRUE(DeleteSelection(*s.f.box));
             ASSERT_FALSE(s.f.box->Owns(s.A));
         }},
        {EditOp::ArrowKeyShift, [](Scene& s) { ArrowKeyShift(*s.f.box, ArrowKey::Right, false); }},
        {EditOp::AutoLink, [](Scene& s) {
             s.f.box->AutoLinkSource = s.N1;
             ASSERT_TRUE(AutoLinkPlaced(*s.f.box, *s.N2));
         }},
        {EditOp::SimplifyLink, [](Scene& s) {
             s.f.box->LinkOwner = s.S;
             s.f.box->LinkIndex = 0;
             ASSERT_TRUE(SimplifyLink(*s.f.box));
         }},
        {EditOp::OptimizeLink, [](Scene& s) {
             const TLien& l = *s.S->Link[0];  // a Z: its horizontal run can be hit
             // Midpoint of the second segment, from point 1 (coordinates 2, 3) to point 2
             // (coordinates 4, 5), which lies at y Points[3].
             s.f.box->SnapPoint = {(l.Points[2] + l.Points[4]) / 2, l.Points[3]};
             ASSERT_TRUE(OptimizeLink(*s.f.box));
         }},
        {EditOp::MoveArrowHead, [](Scene& s) { ASSERT_TRUE(MoveArrowHead(*s.f.box, *s.S, 0, -1)); }},
        {EditOp::ModuleDrag, [](Scene& s) {
             // Two steps of one drag push one snapshot.
             PressModule(*s.f.box, *s.N1, {950, 120});
             ASSERT_TRUE(DragModule(*s.f.box, *s.N1, {990, 120}));
             ASSERT_TRUE(DragModule(*s.f.box, *s.N1, {1030, 120}));
             ReleaseModule(*s.f.box, *s.N1);
         }},
        {EditOp::DrawLink, [](Scene& s) {
             // Output 0 is armed before the drawing starts on N1; ending on N2 completes the link.
             s.f.box->ArmedOutput = 0;
             StartLink(*s.f.box, *s.N1);
             ASSERT_TRUE(EndLinkOnModule(*s.f.box, *s.N2));
         }},
        {EditOp::SegmentDrag, [](Scene& s) {
             // The middle of S's arrow into D, which no other arrow enters.
             const int cursor = PointerOverPage(*s.f.box, {250, 106});
             // The pointer over that segment must give the vertical sizing cursor, which is then
             // passed to press, both drags and the release.
             ASSERT_EQ(cursor, kCursorVSize);
             PressPage(*s.f.box, cursor);
             DragSegment(*s.f.box, {250, 100}, cursor);
             DragSegment(*s.f.box, {250, 96}, cursor);
             ASSERT_TRUE(ReleaseSegment(*s.f.box, {250, 96}, cursor));
         }},
        {EditOp::ModuleProperties, [](Scene& s) {
             ModulePropertiesSession d;
             d.Open(*s.A, 's');
             d.Preview(3);
             ASSERT_TRUE(d.Confirm("Renamed", 5));
         }},
        {EditOp::CommentText, [](Scene& s) {
             s.f.dialogs.strings = {"A new text"};
             EditModule(*s.C, nullptr);
             ASSERT_EQ(s.C->Text, "A new text");
         }},
        {EditOp::ChartProperties, [](Scene& s) {
             OpenChartProperties(*s.f.box);
             SetModuleHeightPosition(*s.f.box, 3);
             SetShadows(*s.f.box, true);
         }},
        {EditOp::ArrowHeadPlace, [](Scene& s) {
             s.f.box->LinkOwner = s.S;
             s.f.box->LinkIndex = 0;
             ASSERT_TRUE(OpenArrowHead(*s.f.box));
             bool first = true;
             SetArrowHeadPosition(*s.f.box, 1, first);
             SetArrowHeadPosition(*s.f.box, 0, first);
         }},
        {EditOp::MacroWindow, [](Scene& s) {
             MacroSession session(s.f.program, "/nonexistent/");
             session.Open(*s.f.box, MacroCommandPoint(*s.f.box));
             session.Close();
         }},
        {EditOp::DirectEditText, [](Scene& s) {
             FakeDirectEditor editor;
             DirectText direct(*s.f.box, editor);
             ASSERT_TRUE(direct.Switch(true, false));
             direct.overModule(*s.A);
             editor.Text = "Typed";
             direct.overPage();
             ASSERT_EQ(s.A->Title, "Typed");
             s.f.box->Pbx.DirectEdit = false;  // a chart text does not keep the mode
             s.f.box->Pbx.ClickModifies = false;
         }},
        {EditOp::PlaceMacro, [](Scene& s) {
             TOBox preview(s.f.program);
             // A one-module structure is loaded into a separate preview box and then placed into
             // the scene's chart.
             ASSERT_TRUE(LoadStructureText(
                 preview, "[Module0]\r\nLook=1\r\nType=1\r\nTitle=A:A\r\nFile=>AA1\r\nHint=x\r\n", "", nullptr));
             ASSERT_TRUE(PlaceStructure(preview, *s.f.box, MacroCommandPoint(*s.f.box), false));
         }},
        {EditOp::PlaceModule, [](Scene& s) {
             ASSERT_NE(CreateModule(*s.f.box, TypSequence, 0), nullptr);
             // Dropped at 1200,600, well clear of every scene module.
             ASSERT_EQ(DropPlacedModule(*s.f.box, {1200, 600}), DropResult::Placed);
         }},
        {EditOp::PasteCommand, [](Scene& s) {
             s.A->DrawColour = s.f.box->colours().SelectionColour;
             // Paste needs clipboard content, so A is selected and copied first.
             ASSERT_TRUE(Copy(*s.f.box, true));
             ASSERT_TRUE(PasteCommand(*s.f.box));
         }},
        {EditOp::CleanupCommand, [](Scene& s) {
             CleanupCommand(*s.f.box);
             // Cleanup must remove the upstream entry C holds for N2.
             ASSERT_EQ(s.C->UpStream.Count(), 0);
         }},
        {EditOp::ChartToggle, [](Scene& s) {
             ShadowButton(*s.f.box, true);
             ASSERT_TRUE(s.f.box->Background & kBackgroundShadows);
             ASSERT_TRUE(s.f.box->Pbx.Modified);
         }},
        {EditOp::PositionButton, [](Scene& s) { ASSERT_TRUE(PositionStep(*s.f.box, ArrowKey::Down, false)); }},
        {EditOp::ConnectOutput, [](Scene& s) { ASSERT_TRUE(ConnectOutput(*s.f.box, *s.N1, 0, *s.N2)); }},
        {EditOp::FindModule, [](Scene& s) { ASSERT_TRUE(FindModule(*s.f.box, "A", false)); }},
        {EditOp::Copy, [](Scene& s) {
             s.A->DrawColour = s.f.box->colours().SelectionColour;
             ASSERT_TRUE(Copy(*s.f.box, true));
         }},
        {EditOp::Paste, [](Scene& s) {
             s.A->DrawColour = s.f.box->colours().SelectionColour;
             ASSERT_TRUE(Copy(*s.f.box, true));
             ASSERT_TRUE(Paste(*s.f.box, 10, 10));
         }},
        {EditOp::ShiftModules, [](Scene& s) { ASSERT_TRUE(ShiftModules(*s.f.box, 1, 1)); }},
        {EditOp::CreateModule, [](Scene& s) { ASSERT_NE(CreateModule(*s.f.box, TypSequence, 0), nullptr); }},
        {EditOp::ChartCheck, [](Scene& s) { CheckChart(*s.f.box, false, ""); }},
        {EditOp::TraceLink, [](Scene& s) { ASSERT_TRUE(TraceLink(*s.f.box, s.N1, s.N2, 0, false, 0)); }},
    };
    return runners;
}

// For each table rule, a fresh scene runs its runner and the undo count must rise by exactly 1 or
// stay put. A push is then undone and the chart text must equal that of a new, untouched Scene,
// which works because every Scene is built the same way.
TEST(SnapshotTable, EveryOperationPushesAsTheTableSays) {
    for (const auto& rule : kSnapshotTable) {
        SCOPED_TRACE(rule.name);
        auto it = Runners().find(rule.op);
        // Every table entry needs a runner; runners the table does not name are never run.
        ASSERT_NE(it, Runners().end()) << "no runner for a table entry";
        Scene s;
        const int before = s.f.box->UndoRing.UndoCount;
        it->second(s);
        EXPECT_EQ(s.f.box->UndoRing.UndoCount - before, rule.pushes ? 1 : 0);
        if (rule.pushes) {
            // The snapshot is the chart as it was before the operation.
            Scene fresh;
            ASSERT_TRUE(Undo(*s.f.box));
            EXPECT_EQ(s.f.Text(), fresh.f.Text());
        }
    }
}

// A command that ends with the chart as it found it leaves no snapshot, so the
// next undo is never one that changes nothing.
TEST(SnapshotTable, ACommandThatChangedNothingLeavesNoSnapshot) {
    struct Case {
        const char* name;
        std::function<void(EditFixture&)> run;
    };
    const Case cases[] = {
        {"cleanup of a sound chart", [](EditFixture& f) { CleanupCommand(*f.box); }},
        {"cut without a selection", [](EditFixture& f) { EXPECT_FALSE(CutCommand(*f.box)); }},
        {"paste with an empty clipboard", [](EditFixture& f) { EXPECT_FALSE(PasteCommand(*f.box)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditFixture f;
        f.Add(TypSequence, 100, 100, "A");
        // One snapshot is pushed first, so the count staying at 1 shows the command pushed nothing
        // more.
        PushUndo(*f.box);
        c.run(f);
        EXPECT_EQ(f.box->UndoRing.UndoCount, 1);
    }
}

TEST(SnapshotTable, UnbridgedMacroMemberEraseDoesNotPush) {
    Scene s;
    s.E->File = ">AB1P";  // an end member: no bridge question, no snapshot
    s.f.box->CurrentModule = s.E;
    // Unlike the EraseModule runner, no dialog answer is prepared; the erase still succeeds while
    // leaving the undo count at 0.
    ASSERT_TRUE(EraseModule(*s.f.box, nullptr));
    EXPECT_EQ(s.f.box->UndoRing.UndoCount, 0);
}

}  // namespace
}  // namespace qm::test
