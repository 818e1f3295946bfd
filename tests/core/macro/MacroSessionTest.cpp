/*
 * Tests of MacroSession, which on Open saves the user's chart and makes a preview chart the
 * program's current one. Each Select loads a library entry into the preview and translates its
 * code. Setting a subroutine name switches between the flow (.mac) and subroutine (.msp) lists,
 * and Close or a successful Place destroys the preview and hands the user's chart back. The
 * Session fixture fills a temporary library and counts the session's three callbacks, so a test
 * can check how many previews were created or destroyed and how often the code pane changed. Each
 * test opens the session before it selects, places or closes.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ChartFixture.h"
#include "EditFixture.h"
#include "TempLibrary.h"
#include "canvas/SetZoom.h"
#include "chart/Macro.h"
#include "chart/UndoRing.h"
#include "macro/MacroSession.h"

namespace qm::test {
namespace {

// Reads a shipped structure file whole and in binary mode, so its CR LF line ends reach the
// library unchanged.
std::string Shipped(const std::string& form, const std::string& name) {
    std::ifstream in(ShippedStructurePath(form, name), std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A library of the shipped "If else", "Switch" and "While" in both forms.
struct Session {
    EditFixture user;
    TempLibrary lib;
    // Declared after user and lib, so both exist when the session is built from the user's program
    // and the library folder.
    MacroSession session{user.program, lib.folder()};
    int created = 0, destroyed = 0, paneChanges = 0;

    // With filled false the library folder stays empty, as the empty-library test needs.
    explicit Session(bool filled = true) {
        if (filled) {
            for (const char* n : {"If else", "Switch", "While"}) {
                // Each entry is written twice: the .mac file holds the flow form and the .msp file
                // the subroutine form.
                lib.Write(std::string(n) + ".mac", Shipped("Flow", n));
                lib.Write(std::string(n) + ".msp", Shipped("Subroutine", n));
            }
        }
        // The callbacks only count, so a test can compare created, destroyed and paneChanges with
        // the opens, closes and pane refreshes it caused.
        session.onPreviewCreated = [this] { ++created; };
        session.beforePreviewDestroyed = [this] { ++destroyed; };
        session.onPaneText = [this] { ++paneChanges; };
    }
    // Opens on the user's chart, aiming where the macro command would, below its current module.
    void open() { session.Open(*user.box, MacroCommandPoint(*user.box)); }
};

TEST(MacroSession, TheFirstOpeningSelectsNothing) {
    Session s;
    s.open();
    // Entries come in this order, which the tests below index into: 1 is "switch", 2 is "while".
    EXPECT_EQ(s.session.Names(), (std::vector<std::string>{"If else", "switch", "while"}));
    EXPECT_EQ(s.session.Selected(), -1);
    EXPECT_FALSE(s.session.PlaceEnabled());
    ASSERT_NE(s.session.Preview(), nullptr);
    EXPECT_EQ(s.session.Preview()->ModuleCount(), 0);
    EXPECT_TRUE(s.session.Preview()->PreviewChart);
    // While the session is open the program's current chart is the preview, and SavedChart holds
    // the user's chart to give back.
    EXPECT_EQ(s.user.program.current, s.session.Preview());
    EXPECT_EQ(s.session.SavedChart(), s.user.box.get());
    EXPECT_EQ(s.created, 1);
}

TEST(MacroSession, AnEmptyLibraryOpensAllTheSame) {
    Session s(false);
    s.open();
    EXPECT_TRUE(s.session.Names().empty());
    // Selecting index 0 of an empty list loads nothing and leaves placing disabled.
    s.session.Select(0);
    EXPECT_FALSE(s.session.PlaceEnabled());
    EXPECT_FALSE(s.session.Place());
    EXPECT_EQ(s.session.Preview()->ModuleCount(), 0);
}

TEST(MacroSession, SelectingLoadsTranslatesAndEnablesPlacing) {
    Session s;
    s.open();
    s.session.OnScreen = true;
    // With OnScreen set, loading refreshes the code pane once, so paneChanges is 1.
    s.session.Select(1);
    EXPECT_TRUE(s.session.PlaceEnabled());
    EXPECT_EQ(s.session.Preview()->ModuleCount(), 5);
    EXPECT_EQ(s.session.CodeText().substr(0, 15), "switch(choice)\r");
    // The pane shows the code reindented by two spaces, as "  case " after the brace shows, while
    // CodeText keeps the translated text unindented.
    EXPECT_EQ(s.session.PaneText().substr(0, 26), "switch(choice)\r\n{\r\n  case ");
    EXPECT_EQ(s.paneChanges, 1);
    // Modules without source text do not answer a click; the others do.
    for (const auto& m : s.session.Preview()->Modules())
        EXPECT_EQ(s.session.AnswersClick(*m), !m->Text.empty()) << m->Title;
}

TEST(MacroSession, OffScreenTheCodePaneKeepsItsText) {
    Session s;
    s.open();
    s.session.OnScreen = true;
    s.session.Select(2);
    const std::string shown = s.session.PaneText();
    // Off screen a selection still translates, so CodeText follows entry 0 while the pane keeps
    // the "while" text.
    s.session.OnScreen = false;
    s.session.Select(0);
    EXPECT_EQ(s.session.PaneText(), shown);
    EXPECT_EQ(s.session.CodeText().substr(0, 7), "if(A_A)");
}

TEST(MacroSession, ABadStructureShowsBadMacro) {
    Session s;
    // A structure of one lone module; "Headless" sorts first, so it is entry 0, and its
    // translation gives the bad-macro text.
    s.lib.Write("Headless.mac", "[Module0]\r\nLook=1\r\nType=1\r\nTitle=Lone\r\nText=x\r\n");
    s.open();
    s.session.OnScreen = true;
    s.session.Select(0);
    ASSERT_EQ(s.session.Names()[0], "Headless");
    EXPECT_EQ(s.session.PaneText(), "// Bad macro");
}

TEST(MacroSession, TheNameSwitchesBetweenFlowAndSubroutineForms) {
    Session s;
    // A flow form with no subroutine form makes the flow list one entry longer than the subroutine
    // list: 4 against 3.
    s.lib.Write("Only flow.mac", Shipped("Flow", "If"));
    s.open();
    s.session.Select(2);
    ASSERT_EQ(s.session.Names()[2], "switch");
    // Two names in a row: the second keeps subroutine mode and the selection.
    s.session.SetSubroutineName("F");
    s.session.SetSubroutineName("Fn");
    EXPECT_TRUE(s.session.SubroutineMode());
    EXPECT_EQ(s.session.Names(), (std::vector<std::string>{"If else", "switch", "while"}));
    // The index is kept across the switch, not the name: index 2 of the subroutine list is
    // "while".
    EXPECT_EQ(s.session.Selected(), 2);
    int starts = 0, ends = 0;
    for (const auto& m : s.session.Preview()->Modules()) {
        if (m->Typ == TypStart) {
            ++starts;
            EXPECT_EQ(m->Title, "Fn");
            // The start module's title and symbol take the subroutine name.
            EXPECT_EQ(m->Symbol, "Fn void");
        }
        if (m->Typ == TypEnd) {
            ++ends;
            EXPECT_EQ(m->Title, "Fn");
        }
    }
    EXPECT_EQ(starts, 1);
    EXPECT_GE(ends, 1);
    // An empty name goes back to the flow list of four, still at index 2, whose preview has no
    // start module.
    s.session.SetSubroutineName("");
    EXPECT_FALSE(s.session.SubroutineMode());
    EXPECT_EQ(s.session.Names().size(), 4u);
    EXPECT_EQ(s.session.Selected(), 2);
    for (const auto& m : s.session.Preview()->Modules()) EXPECT_NE(m->Typ, TypStart);
}

TEST(MacroSession, AShorterListFallsBackToTheFirstEntry) {
    Session s;
    s.lib.Write("Zed.mac", Shipped("Flow", "If"));
    s.open();
    // Index 3 is "Zed", which exists only in flow form.
    s.session.Select(3);
    s.session.SetSubroutineName("Fn");
    // Index 3 lies past the end of the three-entry subroutine list, so the selection falls back to
    // 0 and "If else" loads in subroutine form.
    EXPECT_EQ(s.session.Selected(), 0);
    int starts = 0;
    for (const auto& m : s.session.Preview()->Modules()) starts += m->Typ == TypStart;
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(s.session.CodeText().substr(0, 7), "if(A_A)");
}

TEST(MacroSession, CancellingHandsTheChartBackAtZoom2) {
    Session s;
    s.user.Add(TypSequence, 100, 100, "Mine");
    SetZoom(*s.user.box, 3);
    const std::string before = s.user.Text();
    const int undos = s.user.box->UndoRing.UndoCount;
    s.open();
    // Opening records one undo step on the user's chart before handing it over.
    EXPECT_EQ(s.user.box->UndoRing.UndoCount, undos + 1);
    s.session.Select(0);
    s.session.Close();
    EXPECT_EQ(s.destroyed, 1);
    EXPECT_EQ(s.session.Preview(), nullptr);
    EXPECT_EQ(s.session.SavedChart(), nullptr);
    EXPECT_EQ(s.user.program.current, s.user.box.get());
    // Closing sets the user's chart back to zoom 2, although it was shown at 3.
    EXPECT_EQ(s.user.box->Zoom, 2);
    // Closing again does nothing more.
    s.session.Close();
    EXPECT_EQ(s.destroyed, 1);
    // The undo step taken on opening brings the chart's text back to what it was before.
    ASSERT_TRUE(Undo(*s.user.box));
    EXPECT_EQ(s.user.Text(), before);
}

TEST(MacroSession, PlacingThenOneUndoRemovesTheStructure) {
    Session s;
    s.user.box->CurrentModule = s.user.Add(TypSequence, 100, 40, "Mine");
    const std::string before = s.user.Text();
    s.open();
    s.session.Select(0);
    ASSERT_TRUE(s.session.Place());
    // A successful Place destroys the preview once and gives the user's chart back.
    EXPECT_EQ(s.destroyed, 1);
    EXPECT_EQ(s.session.SavedChart(), nullptr);
    EXPECT_EQ(s.user.program.current, s.user.box.get());
    // The user's one module plus the three of "If else".
    EXPECT_EQ(s.user.box->ModuleCount(), 4);
    EXPECT_TRUE(s.user.box->Pbx.Modified);
    s.session.Close();  // the window closes: nothing more happens
    EXPECT_EQ(s.user.box->ModuleCount(), 4);
    // One undo removes all three placed modules at once.
    ASSERT_TRUE(Undo(*s.user.box));
    EXPECT_EQ(s.user.Text(), before);
}

TEST(MacroSession, ReopeningAfterANameListsTheFlowFormsAndLeavesTheChart) {
    Session s;
    s.user.Add(TypSequence, 100, 40, "Mine");
    s.open();
    s.session.Select(1);
    s.session.SetSubroutineName("Fn");
    s.session.Close();
    const std::string before = s.user.Text();
    int userModulesWhenCreated = -1;
    // Set after the first close, this hook records the user's module count when the second preview
    // is made, showing the chart is still unchanged then.
    s.session.onPreviewCreated = [&] { userModulesWhenCreated = s.user.box->ModuleCount(); };
    s.open();
    EXPECT_EQ(userModulesWhenCreated, 1);
    EXPECT_EQ(s.user.Text(), before);
    EXPECT_FALSE(s.session.SubroutineMode());
    EXPECT_EQ(s.session.SubroutineName(), "");
    // The index chosen before closing is kept, while the subroutine name is cleared.
    EXPECT_EQ(s.session.Selected(), 1);
    // The entry kept is loaded into the new preview, in its flow form.
    EXPECT_EQ(s.session.Preview()->ModuleCount(), 5);
    for (const auto& m : s.session.Preview()->Modules()) EXPECT_NE(m->Typ, TypStart);
}

TEST(MacroSession, ThePreviewTakesTheUsersDisplayAndKeepsItsScheme) {
    Session s;
    TOBox& user = *s.user.box;
    user.SetScheme(true);
    user.FullArrowHead = true;
    user.ArrowHeadSize = 40;
    user.Grid = 0x123456;
    s.open();
    const TOBox& p = *s.session.Preview();
    EXPECT_EQ(p.Background, user.Background);
    EXPECT_TRUE(p.FullArrowHead);
    EXPECT_EQ(p.ArrowHeadSize, 40);
    EXPECT_EQ(p.Grid, 0x123456u);
    // The preview opens at zoom 2, whatever the user's display settings.
    EXPECT_EQ(p.Zoom, 2);
    s.session.Close();
    // The scheme colours are the program's: a black chart stays black.
    EXPECT_EQ(s.user.program.colours.BackgroundColour, kBlackScheme.BackgroundColour);
}

TEST(MacroSession, ThePreviewTakesTheUsersPageWithoutAskingThePrinter) {
    Session s;
    s.user.box->PageWidth = 7001;
    s.user.box->PageHeight = 9001;
    int asked = 0;
    s.user.program.printer = [&asked] {
        ++asked;
        return std::optional<PageSize>();
    };
    s.open();
    // Opening copies the user's page size instead of asking the printer, so no message is shown.
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(s.user.dialogs.messages().empty());
    EXPECT_EQ(s.session.Preview()->PageWidth, 7001);
    EXPECT_EQ(s.session.Preview()->PageHeight, 9001);
    s.session.Close();
    // The program's printer is the one it had.
    TOBox later(s.user.program);
    EXPECT_EQ(asked, 1);
}

TEST(MacroSession, TheZoomButtonTogglesHalfSize) {
    Session s;
    s.open();
    s.session.Select(0);
    const int left = s.session.Preview()->Modules()[0]->Left;
    s.session.ToggleZoom();
    // At zoom 3 a module's Left is halved, by integer division.
    EXPECT_EQ(s.session.Preview()->Zoom, 3);
    EXPECT_EQ(s.session.Preview()->Modules()[0]->Left, left / 2);
    s.session.ToggleZoom();
    EXPECT_EQ(s.session.Preview()->Zoom, 2);
    // A selection goes back to zoom 2.
    s.session.ToggleZoom();
    s.session.Select(0);
    // Select puts the preview back at zoom 2 even after a toggle to 3.
    EXPECT_EQ(s.session.Preview()->Zoom, 2);
}

}  // namespace
}  // namespace qm::test
