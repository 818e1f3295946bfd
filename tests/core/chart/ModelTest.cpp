/*
 * Checks the chart model through ChartFixture, which pairs a box with its Program and a
 * FakeDialogs that records messages and serves queued answers. Tests cover the defaults and page
 * size a new box takes from the printer callback, and default titles and module sizes. Selection
 * is tested as a comparison of DrawColour with the scheme's selection colour. Further tests cover
 * chart bounds, the limits of 127 link points and 255 modules, and macro membership and structure
 * codes stored in File. Destroying a module must clear every pointer to it, and CreateModule and
 * SetHW shape new modules.
 */
#include <gtest/gtest.h>

#include "ChartFixture.h"
#include "chart/CreateModule.h"
#include "chart/Macro.h"
#include "chart/ModuleTypes.h"

namespace qm {
namespace {

using test::ChartFixture;

TEST(Model, NewChartHasTheDefaultsAndBecomesCurrent) {
    ChartFixture f;
    TOBox& b = *f.box;
    EXPECT_EQ(b.Background, 0);
    EXPECT_FALSE(b.FullArrowHead);
    EXPECT_EQ(b.ArrowHeadSize, 28);
    EXPECT_EQ(b.ModuleHeight, 160);
    EXPECT_EQ(b.ModuleWidth, 384);
    EXPECT_EQ(b.Zoom, 2);
    EXPECT_EQ(b.Grid, 0x202020u);
    EXPECT_EQ(b.PageWidth, 9900);
    EXPECT_EQ(b.PageHeight, 14000);
    // Constructing a TOBox makes it the program's current chart, and a fresh fixture shows no
    // dialog.
    EXPECT_EQ(f.program.current, &b);
    EXPECT_TRUE(f.dialogs.shown.empty());
}

TEST(Model, WithoutPrinterThePageIsA4AndTheUserIsTold) {
    test::FakeDialogs d;
    Program p(d);
    // An empty optional stands for "no printer". The box then falls back to the page the message
    // calls A4 and shows exactly one message.
    p.printer = [] { return std::optional<PageSize>(); };
    TOBox b(p);
    EXPECT_EQ(b.PageWidth, 9900);
    EXPECT_EQ(b.PageHeight, 14000);
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0], "No printer installed..\rFlowchart measurements\rpage are defined to A4 format.");

    // With a printer page of 4000 by 6000, the chart page is twice that: 8000 by 12000.
    p.printer = [] { return std::optional<PageSize>(PageSize{4000, 6000}); };
    TOBox b2(p);
    EXPECT_EQ(b2.PageWidth, 8000);
    EXPECT_EQ(b2.PageHeight, 12000);
    EXPECT_EQ(p.current, &b2);
}

// SetTyp resizes the module when it becomes a decision. With ModuleWidth 460 the result is 115 by
// 60.
TEST(Model, DecisionTakesItsTallerSize) {
    ChartFixture f;
    f.box->ModuleWidth = 460;
    TFigure* m = f.box->NewModule();
    m->SetTyp(TypDecision);
    EXPECT_EQ(m->Width, 115);
    EXPECT_EQ(m->Height, 60);
}

// A title is a type prefix ("Begin", "", "C", "End") plus the letter after the highest one already
// used for that type. Comments always get "?".
TEST(Model, DefaultTitles) {
    ChartFixture f;
    struct Case {
        std::uint8_t typ;
        const char* first;
        const char* second;
    } cases[] = {{TypStart, "BeginA", "BeginB"}, {TypSequence, "A", "B"},
                 {TypDecision, "CA", "CB"},      {TypEnd, "EndA", "EndB"}};
    for (const auto& c : cases) {
        EXPECT_EQ(DefaultTitle(*f.box, c.typ), c.first);
        f.Add(c.typ, 10, 10, DefaultTitle(*f.box, c.typ));
        EXPECT_EQ(DefaultTitle(*f.box, c.typ), c.second);
    }
    EXPECT_EQ(DefaultTitle(*f.box, TypComment), "?");
    // A retitled sequence does not count; the letter follows the highest.
    f.Add(TypSequence, 0, 0, "Pump");
    f.Add(TypSequence, 0, 0, "B");
    EXPECT_EQ(DefaultTitle(*f.box, TypSequence), "C");
}

TEST(Model, SchemeSwitchDeselectsEveryModule) {
    ChartFixture f;
    TFigure* a = f.Add(TypSequence, 0, 0, "A");
    TFigure* b = f.Add(TypSequence, 0, 0, "B");
    // In both selection tests CountSelected(false) answers 1 even when two or three modules are
    // selected.
    f.box->SelectAll();
    EXPECT_TRUE(a->IsSelected());
    EXPECT_EQ(f.box->CountSelected(false), 1);
    // Switching scheme repaints every module in the new draw colour, which is not the selection
    // colour, so every module is deselected.
    f.box->SetScheme(true);
    EXPECT_FALSE(a->IsSelected());
    EXPECT_FALSE(b->IsSelected());
    EXPECT_EQ(a->DrawColour, 0xFFFFFFu);
    EXPECT_EQ(f.box->Color, 0x000000u);
    EXPECT_EQ(f.box->LinkColour, 0x00FF00u);
    EXPECT_EQ(f.box->Background & kBackgroundBlack, kBackgroundBlack);
    // Selection compares with the new scheme's colour.
    a->DrawColour = 0xC0C0C0;
    EXPECT_FALSE(a->IsSelected());
    a->DrawColour = 0x404040;
    EXPECT_TRUE(a->IsSelected());
}

// Membership comes from File (">AA1P", ">AC1S"), not from the title.
TEST(Model, CountSelectedWithMacroMembers) {
    ChartFixture f;
    TFigure* a = f.Add(TypSequence, 0, 0, "A");
    TFigure* b = f.Add(TypSequence, 0, 0, "B");
    TFigure* c = f.Add(TypSequence, 0, 0, "C");
    a->File = ">AA1P";
    b->File = ">AC1S";
    EXPECT_EQ(f.box->CountSelected(true), 0);
    c->DrawColour = f.program.colours.SelectionColour;
    EXPECT_EQ(f.box->CountSelected(true), 1);
    a->DrawColour = b->DrawColour = c->DrawColour;
    EXPECT_EQ(f.box->CountSelected(true), 3);
    EXPECT_EQ(f.box->CountSelected(false), 1);
}

// Bounds(1) covers all modules with a 5-pixel margin. a spans 100..196 by 50..90 and b spans
// 300..396 by 200..240, which gives 95,45 to 401,245. Bounds(3) also takes in link points, so the
// point at 400,300 pushes the corner to 405,305. Bounds(0) covers only selected modules.
TEST(Model, BoundsOfModulesAndLinks) {
    ChartFixture f;
    TFigure* a = f.Add(TypSequence, 100, 50, "A");   // 96 x 40
    TFigure* b = f.Add(TypSequence, 300, 200, "B");
    a->EnsureLink(0).Append(148, 90);
    a->Link[0]->Append(400, 300);
    EXPECT_EQ(f.box->Bounds(1), (Rect{95, 45, 401, 245}));
    EXPECT_EQ(f.box->Bounds(3), (Rect{95, 45, 405, 305}));
    b->DrawColour = f.program.colours.SelectionColour;
    EXPECT_EQ(f.box->Bounds(0), (Rect{295, 195, 401, 245}));
    a->Left = 2;
    a->Top = 3;
    // Module a now sits at 2,3. The margin would take it to -3,-2, but the result is held at 1.
    EXPECT_EQ(f.box->Bounds(1).left, 1);
    EXPECT_EQ(f.box->Bounds(1).top, 1);
    f.box->DeselectAll();
    // With nothing selected, the rectangle stays at its starting values: page size minus 5 on the
    // left and top, and 5 on the right and bottom.
    EXPECT_EQ(f.box->Bounds(0), (Rect{9895, 13995, 5, 5}));
}

// Each Append stores two coordinates, so 127 points fill 254 entries and Head is 252, the index of
// the last pair. The 128th point is refused without changing anything, and Points[254] remains 0.
TEST(Model, LinkAppendStopsAt127Points) {
    TLien l;
    for (int i = 0; i < 127; ++i) ASSERT_TRUE(l.Append(i + 5, i + 6));
    EXPECT_EQ(l.PointsNumber, 254);
    EXPECT_EQ(l.Head, 252);
    EXPECT_FALSE(l.Append(1, 1));
    EXPECT_EQ(l.PointsNumber, 254);
    EXPECT_EQ(l.Points[254], 0);
    l.Reset();
    EXPECT_EQ(l.PointsNumber, 0);
    EXPECT_EQ(l.Head, 0);
    EXPECT_EQ(l.Points[0], 0);
}

// NewModule and CreateModule both return null at 255 modules. CreateModule also raises a warning,
// and the count stays at 255.
TEST(Model, A256thModuleIsRefused) {
    ChartFixture f;
    for (int i = 0; i < 255; ++i) ASSERT_NE(f.box->NewModule(), nullptr);
    EXPECT_EQ(f.box->NewModule(), nullptr);
    EXPECT_EQ(CreateModule(*f.box, TypSequence, 0), nullptr);
    EXPECT_EQ(f.box->ModuleCount(), 255);
    EXPECT_EQ(f.dialogs.lastMessage()->kind, MsgWarning);
}

// A module is a member when File starts with '>' and has at least three characters. Anything after
// the third character does not matter.
TEST(Macro, MembershipNeedsTheMarkerAndThreeCharacters) {
    ChartFixture f;
    TFigure* m = f.Add(TypSequence, 0, 0, "A");
    struct Case {
        const char* file;
        bool member;
    } cases[] = {{">AB", true}, {"AB", false}, {">A", false}, {"", false}, {">AB1P", true}};
    for (const auto& c : cases) {
        m->File = c.file;
        EXPECT_EQ(IsMacroMember(*m), c.member) << c.file;
    }
}

// The code is chosen from the head module's source: if, nested ifs, switch by the number of cases,
// do, while, for or ?:. A switch with a single case falls back to '0', like plain code.
TEST(Macro, StructureTypeFromTheHeadSource) {
    struct Case {
        const char* source;
        char type;
    } cases[] = {
        {"if(a)\r\n b;", '1'},
        {"if(a) b;\r\nelse c;", '2'},
        {"if(a) if(b) c;", 'C'},
        {"if(a) if(b) if(c) d;", 'D'},
        {"switch(x){case 1: case 2:}", '3'},
        {"switch(x){case 1: case 2: case 3:}", '4'},
        {"switch(x){case 1: case 2: case 3: case 4:}", '5'},
        {"do a; while(b);", '8'},
        {"while(b) a;", '6'},
        {"for(;;) a;", 'A'},
        {"x = a ? b : c;", 'E'},
        {"a = b;", '0'},
        {"switch(x){case 1:}", '0'},
    };
    for (const auto& c : cases) EXPECT_EQ(StructureTypeOfSource(c.source), c.type) << c.source;
}

// The member ">AC" has no type character yet. MacroType finds the head of group A, derives '6'
// from the "while" in its Hint, and writes the code into the member's File and then into the
// head's. The '?' in the head counts as not yet known.
TEST(Macro, TypeIsDeterminedOnDemandAndWrittenBack) {
    ChartFixture f;
    TFigure* head = f.Add(TypDecision, 0, 0, "CA");
    TFigure* member = f.Add(TypSequence, 0, 0, "A:C");
    head->File = ">AA?P";
    head->Hint = "while(x)\r\n  y;";
    member->File = ">AC";
    EXPECT_EQ(MacroType(*f.box, *member), '6');
    EXPECT_EQ(member->File, ">AC6P");
    EXPECT_EQ(MacroType(*f.box, *head), '6');
    EXPECT_EQ(head->File, ">AA6P");
    // Lower-case codes answer in upper case; non-members answer '0'.
    member->File = ">ACaP";
    EXPECT_EQ(MacroType(*f.box, *member), 'A');
    member->File = "other.alm";
    EXPECT_EQ(MacroType(*f.box, *member), '0');
    EXPECT_TRUE(f.dialogs.shown.empty());
}

TEST(Macro, UnknownStructureIsReported) {
    ChartFixture f;
    TFigure* head = f.Add(TypSequence, 0, 0, "Pump");
    head->File = ">BA";
    head->Hint = "a = b;";
    // When no structure is recognised, the answer is '0'. '0' and 'P' are written into File, and
    // one message naming the module's title is shown.
    EXPECT_EQ(MacroType(*f.box, *head), '0');
    EXPECT_EQ(head->File, ">BA0P");
    ASSERT_EQ(f.dialogs.messages().size(), 1u);
    EXPECT_EQ(f.dialogs.messages()[0], "Impossible d'identifier le type de macro\rpour le module \"Pump\"");
}

// Groups A and C are used, so the next group is D. GroupHead('A') is the module whose File starts
// ">AA", and group B has none. Members A and B give C, and after D comes E.
TEST(Macro, GroupAndMemberLetters) {
    ChartFixture f;
    EXPECT_EQ(NextGroupLetter(*f.box), 'A');
    TFigure* h = f.Add(TypDecision, 0, 0, "CA");
    h->File = ">AA1P";
    f.Add(TypSequence, 0, 0, "x")->File = ">AB1P";
    f.Add(TypSequence, 0, 0, "y")->File = ">CA6P";
    EXPECT_EQ(NextGroupLetter(*f.box), 'D');
    EXPECT_EQ(GroupHead(*f.box, 'A'), h);
    EXPECT_EQ(GroupHead(*f.box, 'B'), nullptr);
    EXPECT_EQ(NextMemberLetter(*f.box, 'A'), 'C');
    f.Add(TypSequence, 0, 0, "z")->File = ">AD1S";
    EXPECT_EQ(NextMemberLetter(*f.box, 'A'), 'E');
}

// b is pointed to by a, by the annotation and by the current-module field, and it points to c.
// DestroyModule clears every one of these references.
TEST(Lifecycle, DestroyingAModuleDropsEveryReferenceToIt) {
    ChartFixture f;
    TFigure* a = f.Add(TypSequence, 0, 0, "A");
    TFigure* b = f.Add(TypSequence, 0, 100, "B");
    TFigure* c = f.Add(TypSequence, 0, 200, "C");
    TFigure* note = f.Add(TypAnnotation, 200, 100, "The annotation");
    a->EnsureLink(0).Append(10, 10);
    a->DownStream[0] = b;
    b->AddUpStream(a);
    b->EnsureLink(0).Append(10, 50);
    b->DownStream[0] = c;
    c->AddUpStream(b);
    note->DownStream[0] = b;
    f.box->CurrentModule = b;

    DestroyModule(*f.box, b);
    // Four modules become two because destroying b also destroys the annotation attached to it.
    EXPECT_EQ(f.box->ModuleCount(), 2);  // the annotation went first
    EXPECT_EQ(a->DownStream[0], nullptr);
    EXPECT_EQ(a->Link[0], nullptr);
    EXPECT_TRUE(c->UpStream.Vide());
    EXPECT_EQ(f.box->CurrentModule, nullptr);
    EXPECT_FALSE(f.box->DanglingMacroLink);
}

// A macro member keeps its drawn arrow, but the target pointer is cleared and DanglingMacroLink is
// set on the chart.
TEST(Lifecycle, AMacroMemberKeepsItsArrowIntoADestroyedOrdinaryModule) {
    ChartFixture f;
    TFigure* u = f.Add(TypSequence, 0, 0, "A:B");
    TFigure* d = f.Add(TypSequence, 0, 100, "D");
    u->File = ">AB1P";
    u->EnsureLink(0).Append(10, 10);
    u->DownStream[0] = d;
    d->AddUpStream(u);
    DestroyModule(*f.box, d);
    EXPECT_NE(u->Link[0], nullptr);
    EXPECT_EQ(u->DownStream[0], nullptr);
    EXPECT_TRUE(f.box->DanglingMacroLink);
}

// DestroyModule sweeps every module rather than trusting b's upstream list. Otherwise a's
// DownStream and UpStream would keep pointers to the freed b.
TEST(Lifecycle, ReferencesOutsideTheUpstreamListAreDroppedToo) {
    // A damaged file can point at a module without listing itself upstream.
    ChartFixture f;
    TFigure* a = f.Add(TypSequence, 0, 0, "A");
    TFigure* b = f.Add(TypSequence, 0, 100, "B");
    a->DownStream[0] = b;
    b->AddUpStream(b);
    a->AddUpStream(b);
    DestroyModule(*f.box, b);
    EXPECT_EQ(a->DownStream[0], nullptr);
    EXPECT_TRUE(a->UpStream.Vide());
}

// A new module is not placed yet. It waits in ModuleBeingPlaced with its default title, and only a
// sequence copies that title into its text.
TEST(CreateModule, TitlesAndTextsByType) {
    ChartFixture f;
    TFigure* s = CreateModule(*f.box, TypSequence, 0);
    EXPECT_EQ(s->Title, "A");
    EXPECT_EQ(s->Text, "A");
    EXPECT_EQ(f.box->ModuleBeingPlaced, s);
    TFigure* start = CreateModule(*f.box, TypStart, 0);
    EXPECT_EQ(start->Title, "BeginA");
    EXPECT_EQ(start->Text, "");
    EXPECT_EQ(start->Gauche, 1);

    // A comment asks for its text through enterText. Trailing blanks are trimmed from each line,
    // giving "two\r\nlines".
    f.dialogs.strings.push_back("two\r\nlines   ");
    TFigure* c = CreateModule(*f.box, TypComment, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Title, "\"The text\"");
    EXPECT_EQ(c->Text, "two\r\nlines");
    EXPECT_EQ(f.dialogs.shown.back().text, "Enter text to place");
    EXPECT_EQ(f.dialogs.shown.back().extra, "This is a comment");

    int before = f.box->ModuleCount();
    // The answer queue is now empty, so enterText returns false. Nothing is added, and
    // ModuleBeingPlaced is cleared.
    EXPECT_EQ(CreateModule(*f.box, TypComment, 0), nullptr);  // cancelled
    EXPECT_EQ(f.box->ModuleCount(), before);
    EXPECT_EQ(f.box->ModuleBeingPlaced, nullptr);
}

// An annotation copies the current module's text with "Si " in front, and the tab becomes a space.
// Its DownStream points at that module.
TEST(CreateModule, AnnotationTakesTheCodeOfTheCurrentModule) {
    ChartFixture f;
    TFigure* d = f.Add(TypDecision, 0, 0, "CA");
    d->Text = "x >\t0";
    f.box->CurrentModule = d;
    TFigure* a = CreateModule(*f.box, TypAnnotation, 0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Text, "Si x > 0");
    EXPECT_EQ(a->DownStream[0], d);
    EXPECT_EQ(a->Title, "The annotation");

    struct Case {
        const char* file;
        const char* message;
    } refusals[] = {{"", "No code for this module"},
                    {"sub.alm", "The code is in another flowchart:\rSee the file \"sub.alm\""}};
    // Each refusal adds no module and shows a warning. The second warning names the file from
    // File.
    for (const auto& c : refusals) {
        TFigure* empty = f.Add(TypSequence, 0, 0, "E");
        empty->File = c.file;
        f.box->CurrentModule = empty;
        int before = f.box->ModuleCount();
        EXPECT_EQ(CreateModule(*f.box, TypAnnotation, 0), nullptr);
        EXPECT_EQ(f.box->ModuleCount(), before);
        EXPECT_EQ(f.dialogs.lastMessage()->text, c.message);
        EXPECT_EQ(f.dialogs.lastMessage()->kind, MsgWarning);
    }
}

TEST(SetHW, SizesFromTheTrimmedLines) {
    ChartFixture f;
    f.program.measureText = [](const std::string& line, int points) {
        return TextSize{static_cast<int>(line.size()) * 7, points + 5};
    };
    TFigure* c = f.Add(TypComment, 0, 0, "\"The text\"");
    c->Text = "abc  \r\n\r\nabcdef\t";
    c->SetHW();
    // Trailing blanks are trimmed per line, and the empty middle line stays. The longest line has
    // 6 characters: 6*7 + 10 = 52 wide. Three lines give 3*13 + 8 = 47 high.
    EXPECT_EQ(c->Text, "abc\r\n\r\nabcdef");
    EXPECT_EQ(c->Width, 6 * 7 + 10);
    EXPECT_EQ(c->Height, 3 * 13 + 8);
    c->Text = "";
    c->SetHW();
    // An empty text counts no line, giving height 8. Its width is 11 rather than the 10 that zero
    // measured characters would give.
    EXPECT_EQ(c->Width, 11);
    EXPECT_EQ(c->Height, 8);
    // A line of blanks is one line, as narrow as a text can be.
    c->Text = "   ";
    c->SetHW();
    EXPECT_EQ(c->Text, "");
    EXPECT_EQ(c->Width, 11);
    EXPECT_EQ(c->Height, 13 + 8);
}

}  // namespace
}  // namespace qm
