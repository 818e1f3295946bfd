// Direct text mode: the editor over the module under the pointer, what it is
// filled with, where it goes, and what comes back to the module.
#include <gtest/gtest.h>

#include "FakeDirectEditor.h"
#include "Mouse.h"
#include "canvas/Cursors.h"
#include "canvas/DirectText.h"
#include "chart/UndoRing.h"

namespace qm::test {
namespace {

// The members are built in the order they are declared, so the box in f exists before direct and
// mouse use it. The constructor routes the mouse's interaction through direct text mode.
struct DirectScene {
    EditFixture f;
    FakeDirectEditor editor;
    DirectText direct{*f.box, editor};
    Mouse mouse{*f.box};
    DirectScene() { mouse.ui.setDirectText(&direct); }
};

// For types other than comments, the width is the module width plus 30 (96 gives 126). The height
// is a third more than the module height plus 18, using integer division: 40 * 4 / 3 = 53, so 71.
// Decisions are 126 x 25.
TEST(DirectFill, TextSizeAndColourFollowTheModuleType) {
    struct Case {
        std::uint8_t typ;
        bool text;  // the editor shows Text, else Title
        int width, height;
        Colour colour;
    };
    // Zoom 2 modules are 96 x 40 (decisions 96 x 60); comments are sized as given.
    const Case cases[] = {
        {TypStart, false, 126, 40 * 4 / 3 + 18, Rgb(245, 245, 255)},
        {TypSequence, false, 126, 40 * 4 / 3 + 18, Rgb(255, 255, 245)},
        {TypDecision, false, 126, 25, Rgb(245, 255, 245)},
        {TypEnd, false, 126, 40 * 4 / 3 + 18, Rgb(245, 245, 255)},
        {TypComment, true, 200, 55, Rgb(245, 245, 245)},
        {TypAnnotation, true, 200, 55, Rgb(245, 245, 245)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.typ));
        EditFixture f;
        TFigure* m = f.Add(c.typ, 100, 100, "title");
        m->Text = "text\r\nmore";
        // Decisions keep the size they were added with, which is 96 x 60.
        if (c.typ != TypDecision) {
            m->Width = 96;
            m->Height = 40;
        }
        const DirectFill fill = DirectFillFor(*m);
        EXPECT_EQ(fill.text, c.text ? "text\r\nmore" : "title");
        EXPECT_EQ(fill.width, c.width);
        EXPECT_EQ(fill.height, c.height);
        EXPECT_EQ(fill.colour, c.colour);
    }
}

TEST(DirectFill, CentringKeepsThreePixelsFromThePageEdge) {
    EditFixture f;
    TFigure* m = f.Add(TypSequence, 400, 300, "A");
    m->Width = 96;
    m->Height = 40;
    // The editor is centred on the module's centre, so its left edge is 448 - 100 = 348 and its
    // top is 320 - 50 = 270.
    EditorBox b = CentreEditor({0, 0, 200, 100}, *m);
    EXPECT_EQ(b.left, 400 + 48 - 100);
    EXPECT_EQ(b.top, 300 + 20 - 50);
    EXPECT_EQ(b.width, 200);
    m->Left = 10;
    m->Top = 5;
    // At (10, 5) the centred box would start at -42 and -25, so both edges are pushed in to 3.
    b = CentreEditor({0, 0, 200, 100}, *m);
    EXPECT_EQ(b.left, 3);
    EXPECT_EQ(b.top, 3);
}

TEST(DirectFill, EnlargeGrowsByHalfAndADecisionOnlyInWidth) {
    DirectScene s;
    TFigure* seq = s.f.Add(TypSequence, 400, 300, "A");
    TFigure* dec = s.f.Add(TypDecision, 400, 500, "D");
    seq->Width = 96;
    seq->Height = 40;
    s.editor.Box = {0, 0, 200, 100};
    s.f.box->CurrentModule = seq;
    // Enlarge grows the box by half, from 200 x 100 to 300 x 150, and centres it on the module
    // again.
    s.direct.Enlarge();
    EXPECT_EQ(s.editor.Box.width, 300);
    EXPECT_EQ(s.editor.Box.height, 150);
    EXPECT_EQ(s.editor.Box.left + 150, seq->Left + 48);
    EXPECT_EQ(s.editor.Box.top + 75, seq->Top + 20);
    s.editor.Box = {0, 0, 200, 100};
    s.f.box->CurrentModule = dec;
    // For a decision only the width grows; the height stays at 100.
    s.direct.Enlarge();
    EXPECT_EQ(s.editor.Box.width, 300);
    EXPECT_EQ(s.editor.Box.height, 100);
}

TEST(DirectFill, WheelSizesAndCentresAgain) {
    DirectScene s;
    TFigure* seq = s.f.Add(TypSequence, 400, 300, "A");
    s.f.box->CurrentModule = seq;
    s.editor.Box = {0, 0, 300, 150};
    // A delta of -240 adds 48 to each side, so 300 x 150 becomes 348 x 198, centred again with at
    // least 3 pixels to the left.
    s.direct.Wheel(-240);  // towards the user: larger
    EXPECT_EQ(s.editor.Box.width, 348);
    EXPECT_EQ(s.editor.Box.height, 198);
    EXPECT_EQ(s.editor.Box.left, std::max(3, seq->Left + seq->Width / 2 - 174));
    // A large positive delta shrinks the box to 200 x 100 and no further.
    s.direct.Wheel(2400);
    EXPECT_EQ(s.editor.Box.width, 200);
    EXPECT_EQ(s.editor.Box.height, 100);
}

TEST(WrittenBack, TitlesKeepTwoLinesCommentsKeepAll) {
    struct Case {
        std::uint8_t typ;
        const char* editor;
        const char* result;
    };
    const Case cases[] = {
        {TypSequence, "one", "one"},
        {TypSequence, "one\ntwo", "one\r\ntwo"},
        {TypSequence, "one\r\ntwo\r\nthree", "one\r\ntwo"},
        {TypSequence, "one\r\n", "one"},  // no dangling line break
        {TypSequence, "\r\ntwo", "\r\ntwo"},
        {TypDecision, "", ""},
        {TypEnd, "a\rb", "a\r\nb"},
        {TypComment, "one\ntwo\nthree", "one\r\ntwo\r\nthree"},
        {TypAnnotation, "one\r\ntwo\r\nthree\r\n", "one\r\ntwo\r\nthree\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.editor);
        EditFixture f;
        const TFigure* m = f.Add(c.typ, 100, 100, "x");
        // Every form of line break becomes \r\n. Titles keep two lines at most and lose a trailing
        // break. Comments and annotations keep every line, including a trailing break.
        EXPECT_EQ(WrittenBack(*m, c.editor), c.result);
    }
}

TEST(DirectSwitch, OnlyAtZoomOne) {
    DirectScene s;
    s.f.box->Zoom = 3;
    // Direct text mode is refused at Zoom 3 with a warning.
    EXPECT_FALSE(s.direct.Switch(true, true));
    EXPECT_FALSE(s.f.box->Pbx.DirectEdit);
    ASSERT_EQ(s.f.dialogs.messages().size(), 1u);
    EXPECT_EQ(s.f.dialogs.messages()[0], "Direct text mode must\rbe used with zoom 1");
    EXPECT_EQ(s.f.dialogs.lastMessage()->kind, MsgWarning);
    // The second refusal adds no message, so the count stays at one.
    EXPECT_FALSE(s.direct.Switch(true, false));
    EXPECT_EQ(s.f.dialogs.messages().size(), 1u);

    s.f.box->Zoom = 2;
    s.f.box->CurrentModule = s.f.Add(TypSequence, 100, 100, "A");
    s.editor.Shown = true;
    // Switching on at Zoom 2 clears the current module and hides the editor.
    EXPECT_TRUE(s.direct.Switch(true, true));
    EXPECT_TRUE(s.f.box->Pbx.DirectEdit);
    EXPECT_EQ(s.f.box->CurrentModule, nullptr);
    EXPECT_FALSE(s.editor.Shown);
    // Switching off returns false, though DirectEdit is cleared.
    EXPECT_FALSE(s.direct.Switch(false, true));
    EXPECT_FALSE(s.f.box->Pbx.DirectEdit);
}

TEST(DirectMouse, EditorFollowsThePointerAndWritesBackOnThePage) {
    DirectScene s;
    TFigure* a = s.f.Add(TypSequence, 200, 200, "A");
    TFigure* c = s.f.Add(TypComment, 600, 200, "x");
    c->Text = "line 1\r\nline 2\r\nline 3";
    ASSERT_TRUE(s.direct.Switch(true, true));

    // When the pointer enters a module, that module becomes current. The editor is filled with its
    // title, takes its type's paper colour, and the cursor becomes kCursorNo.
    s.mouse.moveTo(a->Left + 5, a->Top + 5);
    EXPECT_TRUE(s.editor.Shown);
    EXPECT_EQ(s.editor.Text, "A");
    EXPECT_EQ(s.f.box->CurrentModule, a);
    EXPECT_EQ(s.mouse.ui.cursor(), kCursorNo);
    EXPECT_EQ(s.editor.Paper, Rgb(255, 255, 245));

    s.editor.Text = "New\r\ntitle\r\nlost";
    s.mouse.moveTo(a->Left + 6, a->Top + 6);  // same module: the editor keeps what was typed
    EXPECT_EQ(s.editor.Text, "New\r\ntitle\r\nlost");
    // Leaving the module for the page writes the text back, cut to two title lines. The chart is
    // marked modified and one snapshot is pushed.
    s.mouse.moveTo(50, 600);
    EXPECT_FALSE(s.editor.Shown);
    EXPECT_EQ(a->Title, "New\r\ntitle");
    EXPECT_TRUE(s.f.box->Pbx.Modified);
    EXPECT_EQ(s.f.box->UndoRing.UndoCount, 1);
    ASSERT_TRUE(Undo(*s.f.box));
    EXPECT_EQ(s.f.Module(0)->Title, "A");

    // A comment passed over unchanged keeps all its lines and pushes nothing.
    c = s.f.Module(1);
    // The undo replaced the modules, so the comment is fetched again through Module(1).
    const int undos = s.f.box->UndoRing.UndoCount;
    s.mouse.moveTo(c->Left + 2, c->Top + 2);
    EXPECT_EQ(s.editor.Text, "line 1\r\nline 2\r\nline 3");
    s.mouse.moveTo(50, 600);
    EXPECT_EQ(c->Text, "line 1\r\nline 2\r\nline 3");
    EXPECT_EQ(s.f.box->UndoRing.UndoCount, undos);
}

TEST(DirectMouse, SwitchingOffOrMovingToAnotherModuleKeepsTheTypedText) {
    DirectScene s;
    TFigure* a = s.f.Add(TypSequence, 200, 200, "A");
    TFigure* b = s.f.Add(TypSequence, 200 + 96, 200, "B");  // touching: no page between them
    ASSERT_TRUE(s.direct.Switch(true, true));
    s.mouse.moveTo(a->Left + 90, a->Top + 5);
    s.editor.Text = "A2";
    // The modules touch, so the pointer goes straight from A to B. A is written back and the
    // editor is refilled with B's title.
    s.mouse.moveTo(b->Left + 2, b->Top + 5);
    EXPECT_EQ(a->Title, "A2");
    EXPECT_EQ(s.editor.Text, "B");
    s.editor.Text = "B2";
    // Switching off writes back the module being edited.
    s.direct.Switch(false, true);
    EXPECT_EQ(b->Title, "B2");
    EXPECT_FALSE(s.editor.Shown);
    // Off: the pointer over a module works as without the mode.
    s.mouse.moveTo(a->Left + 5, a->Top + 5);
    EXPECT_FALSE(s.editor.Shown);
    EXPECT_NE(s.mouse.ui.cursor(), kCursorNo);
}

TEST(DirectMouse, TypingWritesAtOnceWithOneSnapshotPerModule) {
    DirectScene s;
    TFigure* a = s.f.Add(TypSequence, 200, 200, "A");
    TFigure* b = s.f.Add(TypSequence, 200 + 96, 200, "B");
    ASSERT_TRUE(s.direct.Switch(true, true));
    s.mouse.moveTo(a->Left + 90, a->Top + 5);
    // Text equal to the fill changes nothing and pushes nothing.
    s.direct.Edited();  // the fill itself changes nothing
    EXPECT_EQ(s.f.box->UndoRing.UndoCount, 0);
    EXPECT_FALSE(s.f.box->Pbx.Modified);
    for (const char* typed : {"A1", "A12", "A12\r\nx"}) {
        s.editor.Text = typed;
        s.direct.Edited();
        EXPECT_EQ(a->Title, typed);
    }
    // Three writes to A push only one snapshot, taken before the first change.
    EXPECT_EQ(s.f.box->UndoRing.UndoCount, 1);
    s.mouse.moveTo(b->Left + 2, b->Top + 5);
    s.editor.Text = "B1";
    s.direct.Edited();
    EXPECT_EQ(b->Title, "B1");
    EXPECT_EQ(a->Title, "A12\r\nx");
    EXPECT_EQ(s.f.box->UndoRing.UndoCount, 2);
    // The first undo brings back B's title from before "B1". The second brings back A's title from
    // before its first change.
    ASSERT_TRUE(Undo(*s.f.box));
    EXPECT_EQ(s.f.Module(0)->Title, "A12\r\nx");
    EXPECT_EQ(s.f.Module(1)->Title, "B");
    ASSERT_TRUE(Undo(*s.f.box));
    EXPECT_EQ(s.f.Module(0)->Title, "A");
}

TEST(DirectMouse, ModuleGoneWhileEditedIsNotWritten) {
    DirectScene s;
    TFigure* a = s.f.Add(TypSequence, 200, 200, "A");
    ASSERT_TRUE(s.direct.Switch(true, true));
    s.mouse.moveTo(a->Left + 5, a->Top + 5);
    s.editor.Text = "typed";
    // The module is freed and is no longer current before Close.
    s.f.box->FreeModule(a);
    s.f.box->CurrentModule = nullptr;
    // With no current module, Close hides the editor and writes nothing back, so the chart is not
    // modified and nothing is pushed.
    s.direct.Close();
    EXPECT_FALSE(s.editor.Shown);
    EXPECT_FALSE(s.f.box->Pbx.Modified);
    EXPECT_EQ(s.f.box->UndoRing.UndoCount, 0);
}

TEST(DirectMouse, AfterDirectEditAClickOnThePageMarksTheChartModified) {
    DirectScene s;
    s.mouse.click(500, 500);
    EXPECT_FALSE(s.f.box->Pbx.Modified);
    ASSERT_TRUE(s.direct.Switch(true, true));
    s.direct.Switch(false, true);
    // The same page click that left the chart unmodified before now marks it modified, after
    // direct mode was switched on and off.
    s.mouse.click(500, 500);
    EXPECT_TRUE(s.f.box->Pbx.Modified);
}

}  // namespace
}  // namespace qm::test
