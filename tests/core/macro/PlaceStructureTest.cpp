/*
 * Tests of placing a translated structure from a preview chart into the user's chart.
 * MacroCommandPoint gives the insertion point below the current module and the next free group
 * letter. PlaceStructure copies the preview's modules there, re-letters them into that group and
 * makes the user's chart current again, and RelabelForGroup does the re-lettering alone. The
 * Placing fixture loads a shipped structure into a fresh preview, routes group A as the macro
 * window leaves it, and drops the preview after a successful place. Shape compares layouts by
 * positions relative to one module, so a structure moved as a whole keeps its shape.
 */
#include <gtest/gtest.h>

#include <string>

#include "ChartFixture.h"
#include "EditFixture.h"
#include "TempLibrary.h"
#include "canvas/SetZoom.h"
#include "chart/ChartClipboard.h"
#include "chart/Macro.h"
#include "macro/MacroLibrary.h"
#include "macro/PlaceStructure.h"
#include "macro/Route.h"

namespace qm::test {
namespace {

// A user's chart and a preview holding a shipped structure, translated as the
// macro window leaves it.
struct Placing {
    EditFixture user;  // the program, its dialogs and the user's chart
    std::unique_ptr<TOBox> preview;

    explicit Placing(const std::string& name = "If else", const std::string& sub = "") {
        // A client width of 900 puts a structure placed into an empty chart with its right edge at
        // 875, 25 inside it.
        user.box->ClientWidth = 900;
        load(name, sub);
    }
    void load(const std::string& name, const std::string& sub) {
        // A new preview for each load, since a successful place drops the old one.
        preview = std::make_unique<TOBox>(user.program);
        preview->PreviewChart = true;
        std::string error;
        // An empty subroutine name loads the flow form; a name loads the subroutine form and is
        // passed on to LoadStructure.
        ASSERT_TRUE(LoadStructure(*preview, ShippedStructurePath(sub.empty() ? "Flow" : "Subroutine", name),
                                  sub, &error))
            << error;
        // Translates group A, leaving the members' texts and hints as the macro window has them
        // before placing.
        Route(*preview, 'A');
    }
    bool place(MacroInsertion at, bool subroutine = false) {
        const bool ok = PlaceStructure(*preview, *user.box, at, subroutine);
        // On success the preview is released, as the session destroys it after Place.
        if (ok) preview.reset();
        return ok;
    }
    // Modules of the user's chart of one group, by member letter.
    TFigure* Member(char group, char member) const {
        // Linear search: returns the first matching module, or nullptr when the group has no such
        // member.
        for (const auto& m : user.box->Modules())
            if (GroupLetter(*m) == group && MemberLetter(*m) == member) return m.get();
        return nullptr;
    }
};

// Page positions of the structure's modules relative to its first one.
std::vector<Point> Shape(const TOBox& box, int from) {
    std::vector<Point> out;
    // from must index a module of box; the result has one point per module from there to the end,
    // the first always 0,0.
    const TFigure& first = *box.Modules()[from];
    for (int i = from; i < box.ModuleCount(); ++i)
        out.push_back({box.Modules()[i]->Left - first.Left, box.Modules()[i]->Top - first.Top});
    return out;
}

TEST(PlaceStructure, TheMacroCommandAimsBelowTheCurrentModule) {
    EditFixture f;
    // With no current module the point is 0,0 and the group is A, the first letter.
    MacroInsertion none = MacroCommandPoint(*f.box);
    EXPECT_EQ(none.InsertX, 0);
    EXPECT_EQ(none.InsertY, 0);
    EXPECT_EQ(none.GroupLetter, 'A');

    TFigure* c = f.Add(TypDecision, 160, 300, "C");
    TFigure* member = f.Add(TypSequence, 600, 100, "M");
    // This membership code puts the module in group C, so the next free letter is D.
    member->File = ">CA1P";
    f.box->CurrentModule = c;
    MacroInsertion at = MacroCommandPoint(*f.box);
    EXPECT_EQ(at.InsertX, 160);
    // X is the module's left; Y is 300 + 60 + 25 = 385.
    EXPECT_EQ(at.InsertY, 300 + 60 + 25);
    EXPECT_EQ(at.GroupLetter, 'D');
}

TEST(PlaceStructure, TwentySixGroupsAtMost) {
    EditFixture f;
    // Group A in use gives B, and group Y in use gives Z: one past the highest letter in use.
    for (char g : {'A', 'Y'}) {
        f.Add(TypSequence, 100, 40, "M")->File = std::string{'>', g, 'A', '1', 'P'};
        const char next = MacroCommandPoint(*f.box).GroupLetter;
        EXPECT_EQ(next, g + 1);
        EXPECT_FALSE(NoGroupLetterLeft(*f.box, next));
    }
    EXPECT_TRUE(f.dialogs.messages().empty());
    // With Z used no letter is left: NoGroupLetterLeft reports it and shows exactly one warning.
    f.Add(TypSequence, 100, 40, "M")->File = ">ZA1P";
    EXPECT_TRUE(NoGroupLetterLeft(*f.box, MacroCommandPoint(*f.box).GroupLetter));
    ASSERT_EQ(f.dialogs.messages().size(), 1u);
    EXPECT_EQ(f.dialogs.lastMessage()->kind, MsgWarning);
}

TEST(PlaceStructure, IntoAnEmptyChartAtThePastesOwnPlace) {
    Placing p;
    const std::vector<Point> shape = Shape(*p.preview, 0);
    const int count = p.preview->ModuleCount();
    // An empty chart has no current module, so the point is 0,0 and the structure keeps the layout
    // it had in the preview.
    ASSERT_TRUE(p.place(MacroCommandPoint(*p.user.box)));
    TOBox& box = *p.user.box;
    ASSERT_EQ(box.ModuleCount(), count);
    EXPECT_EQ(Shape(box, 0), shape);
    // Right of the visible chart, at the top of the page.
    const Rect b = box.Bounds(0);
    // 900 - 25 = 875.
    EXPECT_EQ(b.right, box.ClientWidth - 25);
    EXPECT_EQ(b.top, 0);  // the modules begin 5 below the page's top
    EXPECT_EQ(box.program().current, &box);
    // DanglingMacroLink is set and one selection is counted after placing.
    EXPECT_TRUE(box.DanglingMacroLink);
    EXPECT_EQ(box.CountSelected(false), 1);

    TFigure* head = p.Member('A', 'A');
    ASSERT_NE(head, nullptr);
    // The head's code holds group A, member A and structure type 2, the type Route fills in for
    // if-else.
    EXPECT_EQ(head->File, ">AA2P");
    // The head's hint starts with the group's header line and a blank line, then the template.
    EXPECT_EQ(head->Hint.substr(0, 13), "Macro A :\r\n\r\n");
    EXPECT_NE(head->Hint.find("if(@A)"), std::string::npos);
    EXPECT_EQ(head->Title, "A:A");
    EXPECT_EQ(p.Member('A', 'C')->Hint, "Macro A");
    EXPECT_EQ(p.Member('A', 'C')->Text, "A_C");
    // The group's code comes back from the placed chart: the library's header
    // paragraph gave way to the group's.
    EXPECT_EQ(head->Hint.find("Two ways"), std::string::npos);
    // Routing the placed group gives back the if-else code with A_A, A_B and A_C as texts.
    EXPECT_EQ(Route(box, 'A').CodeText, Crlf("if(A_A)\n{\nA_B;\n}\nelse\n{\nA_C;\n}\n"));
}

TEST(PlaceStructure, TwiceUnderTheSameModuleMakesGroupsAAndB) {
    Placing p;
    TFigure* c = p.user.Add(TypSequence, 400, 40, "Here");
    p.user.box->CurrentModule = c;
    for (char group : {'A', 'B'}) {
        SCOPED_TRACE(group);
        // Group B needs a fresh preview, since placing group A dropped the first one.
        if (group == 'B') p.load("If else", "");
        const MacroInsertion at = MacroCommandPoint(*p.user.box);
        ASSERT_EQ(at.GroupLetter, group);
        const Rect fileBounds = p.preview->Bounds(3);
        ASSERT_TRUE(p.place(at));
        // Set back to c so the next command point is again taken below c.
        p.user.box->CurrentModule = c;
        TFigure* head = p.Member(group, 'A');
        ASSERT_NE(head, nullptr);
        // The head's left edge under the module's, the structure's bounds 25 below it.
        EXPECT_EQ(head->Left, c->Left);
        const Rect placed = p.user.box->Bounds(2 | 0);
        EXPECT_EQ(placed.top, c->Top + c->Height + 25);
        // The placed bounds keep the height the structure had in the preview.
        EXPECT_EQ(placed.bottom - placed.top, fileBounds.bottom - fileBounds.top);
        for (char member : {'A', 'B', 'C'}) {
            TFigure* m = p.Member(group, member);
            ASSERT_NE(m, nullptr) << member;
            EXPECT_EQ(m->Title, (std::string{group, ':', member}));
            EXPECT_EQ(m->Text, (std::string{group, '_', member}));
        }
        EXPECT_EQ(head->Hint.substr(0, 13), std::string("Macro ") + group + " :\r\n\r\n");
        EXPECT_EQ(p.Member(group, 'B')->Hint, std::string("Macro ") + group);
    }
    EXPECT_EQ(Route(*p.user.box, 'B').CodeText, Crlf("if(B_A)\n{\nB_B;\n}\nelse\n{\nB_C;\n}\n"));
    // Seven modules: c and three members for each of groups A and B.
    EXPECT_EQ(p.user.box->ModuleCount(), 7);
}

TEST(PlaceStructure, AChartShownAtAnotherZoomTakesTheStructureAtOneScale) {
    // The user's chart is shown at zoom 1, then at zoom 3, before placing.
    for (int zoom : {1, 3}) {
        SCOPED_TRACE(zoom);
        Placing p;
        TFigure* c = p.user.Add(TypSequence, 400, 40, "Here");
        SetZoom(*p.user.box, zoom);
        p.user.box->CurrentModule = c;
        const int width = p.preview->Modules()[0]->Width;
        const std::vector<Point> shape = Shape(*p.preview, 0);
        ASSERT_TRUE(p.place(MacroCommandPoint(*p.user.box)));
        // After placing, the chart is back at zoom 2 and c at its page position 400.
        EXPECT_EQ(p.user.box->Zoom, 2);
        EXPECT_EQ(c->Left, 400);
        TFigure* head = p.Member('A', 'A');
        EXPECT_EQ(head->Left, c->Left);
        // The head keeps the width it had in the preview, so the structure is not scaled.
        EXPECT_EQ(head->Width, width);
        EXPECT_EQ(Shape(*p.user.box, 1), shape);
        // Below the module, the gap measured at the zoom the command saw.
        EXPECT_GT(p.user.box->Bounds(2).top, c->Top + c->Height);
    }
}

TEST(PlaceStructure, AHeadAsFarRightAsTheModuleMovesByTheInsertionPoint) {
    Placing p;
    const TFigure& fileHead = *p.preview->Modules()[0];
    const Point from{fileHead.Left, fileHead.Top};
    MacroInsertion at;
    // InsertX equals the head's Left; the head ends at twice that, moved by InsertX.
    at.InsertX = static_cast<std::int16_t>(from.x);  // not left of the head: taken as an offset
    at.InsertY = 30;
    ASSERT_TRUE(p.place(at));
    TFigure* head = p.Member('A', 'A');
    EXPECT_EQ(head->Left, from.x + from.x);
    EXPECT_EQ(head->Top, from.y + 30);
}

TEST(PlaceStructure, AMoveOffThePageIsNotMade) {
    Placing p;
    const TFigure& fileHead = *p.preview->Modules()[0];
    const Point from{fileHead.Left, fileHead.Top};
    MacroInsertion at;
    at.InsertX = static_cast<std::int16_t>(from.x + 40);
    // Moving down by PageHeight would leave the page, so only the horizontal move is made.
    at.InsertY = static_cast<std::int16_t>(p.user.box->PageHeight);  // below the page
    ASSERT_TRUE(p.place(at));
    TFigure* head = p.Member('A', 'A');
    EXPECT_EQ(head->Left, from.x + 40);
    EXPECT_EQ(head->Top, from.y);  // stays, in that direction, where the file put it
}

TEST(PlaceStructure, AsASubroutineItLands500RightAnd20Down) {
    // "While" in subroutine form, named Fn.
    Placing p("While", "Fn");
    TFigure* c = p.user.Add(TypSequence, 100, 40, "Here");
    p.user.box->CurrentModule = c;
    std::vector<Point> where;
    // Expected spots: each preview module moved 500 right and 20 down.
    for (const auto& m : p.preview->Modules()) where.push_back({m->Left + 500, m->Top + 20});
    ASSERT_TRUE(p.place(MacroCommandPoint(*p.user.box), true));
    TOBox& box = *p.user.box;
    // c plus one module per preview module.
    ASSERT_EQ(box.ModuleCount(), 1 + static_cast<int>(where.size()));
    int starts = 0, ends = 0;
    for (int i = 1; i < box.ModuleCount(); ++i) {
        const TFigure& m = *box.Modules()[i];
        EXPECT_EQ((Point{m.Left, m.Top}), where[i - 1]) << m.Title;
        if (m.Typ == TypStart) {
            ++starts;
            EXPECT_EQ(m.Title, "Fn");
            EXPECT_EQ(m.Symbol, "Fn void");
        }
        if (m.Typ == TypEnd) {
            ++ends;
            EXPECT_EQ(m.Title, "Fn");
        }
        // No placed module has the LookCall look.
        EXPECT_NE(m.Look, LookCall);
    }
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    // Unconnected: nothing enters the module it was placed under.
    EXPECT_EQ(c->UpStream.Count(), 0);
    EXPECT_EQ(c->DownStream[0], nullptr);
}

TEST(PlaceStructure, AnEmptyPreviewPlacesNothing) {
    Placing p;
    p.user.Add(TypSequence, 100, 40, "Here");
    const std::string before = p.user.Text();
    // An empty preview replaces the loaded one, so no module can be found to place.
    p.preview = std::make_unique<TOBox>(p.user.program);
    ASSERT_FALSE(PlaceStructure(*p.preview, *p.user.box, MacroCommandPoint(*p.user.box), false));
    // The message is compared exactly, CR separators included.
    EXPECT_EQ(p.user.dialogs.messages().back(), "No selected module found\r\rCannot continue..");
    EXPECT_EQ(p.user.Text(), before);
    EXPECT_FALSE(p.user.box->DanglingMacroLink);
    // On failure the user's chart is untouched and the program's current chart stays the preview.
    EXPECT_EQ(p.user.program.current, p.preview.get());
}

TEST(PlaceStructure, PasteAfterwardsBringsTheSameGroupAgain) {
    Placing p;
    ASSERT_TRUE(p.place(MacroCommandPoint(*p.user.box)));
    const int count = p.user.box->ModuleCount();
    ASSERT_TRUE(Paste(*p.user.box, 10, 300));
    // Paste brings a second copy of every placed module, so the count doubles.
    EXPECT_EQ(p.user.box->ModuleCount(), 2 * count);
    int heads = 0;
    for (const auto& m : p.user.box->Modules())
        if (m->File == ">AA2P") ++heads;
    EXPECT_EQ(heads, 2);
}

TEST(PlaceStructure, OnlySequencesAndDecisionsAreReLettered) {
    EditFixture f;
    const struct {
        std::uint8_t typ;
        const char* title;
        const char* text;
        const char* file;
        const char* hint;
    } modules[] = {
        {TypDecision, "A:A", "A_A", ">AA?P", "About it\r\n\r\ncode"},
        {TypSequence, "A:B", "x_y", ">AB?P", "Macro A"},
        {TypSequence, "Plain", "count", "P", "Tip"},
        {TypEnd, "A:E", "A_E", ">AE?P", "Macro A"},
        {TypComment, "A:F", "A_F", ">AF?P", "Macro A"},
        {TypSequence, "x:", "x_y", ">A", "short"},
    };
    // Six modules: a group A decision and sequence, a plain module, a group A end and comment, and
    // one whose code is too short to hold a member letter.
    for (const auto& d : modules) {
        TFigure* m = f.Add(d.typ, 100, 100, d.title);
        m->Text = d.text;
        m->File = d.file;
        m->Hint = d.hint;
    }
    // Insertion point 0,0 and target group K.
    RelabelForGroup(*f.box, {0, 0, 'K'});
    const struct {
        const char* title;
        const char* text;
        const char* file;
        const char* hint;
    } want[] = {
        {"K:A", "K_A", ">KA?P", "Macro K :\r\n\r\ncode"},
        {"K:B", "K_B", ">KB?P", "Macro K"},
        {"Plain", "count", "P", "Tip"},
        {"A:E", "A_E", ">AE?P", "Macro A"},
        {"A:F", "A_F", ">AF?P", "Macro A"},
        {"x:", "x_y", ">A", "short"},
    };
    // Only the decision and sequence members move to K: their titles, texts and codes take K, the
    // head's hint keeps its code after the blank line under a new header, and B's hint becomes
    // "Macro K"; the other four keep every field.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const TFigure& m = *f.Module(i);
        EXPECT_EQ(m.Title, want[i].title);
        EXPECT_EQ(m.Text, want[i].text);
        EXPECT_EQ(m.File, want[i].file);
        EXPECT_EQ(m.Hint, want[i].hint);
    }
}


// The whole chart after placing "If else" under a start module: modules,
// re-lettered fields, links moved with their modules, the open exits.
TEST(PlaceStructure, TheWholeChartAfterPlacingUnderAModule) {
    Placing p;
    TFigure* begin = p.user.Add(TypStart, 400, 40, "Begin");
    p.user.box->CurrentModule = begin;
    ASSERT_TRUE(p.place(MacroCommandPoint(*p.user.box)));
    // The head lands at Begin's left, the structure's bounds 25 below Begin;
    // every arrow leaves its module's bottom and enters the next one's top.
    const std::string golden = ReadTestData("macro/placed-if-else.alt");
    // An empty golden text means the data file was not read, so the test stops before comparing.
    ASSERT_FALSE(golden.empty());
    // The full text dump must match the stored chart, positions and links included.
    EXPECT_EQ(p.user.Text(), golden);
}


TEST(PlaceStructure, APreviewShownAtHalfSizePlacesAsAtZoom2) {
    std::string placed[2];
    for (int half = 0; half < 2; ++half) {
        // "Switch" placed twice: once from a preview at zoom 2, once after the preview was set to
        // zoom 3.
        Placing p("Switch");
        TFigure* c = p.user.Add(TypSequence, 400, 40, "Here");
        p.user.box->CurrentModule = c;
        if (half) SetZoom(*p.preview, 3);
        ASSERT_TRUE(p.place(MacroCommandPoint(*p.user.box)));
        placed[half] = p.user.Text();
    }
    // Both user charts must dump to the same text.
    EXPECT_EQ(placed[1], placed[0]);
}

}  // namespace
}  // namespace qm::test
