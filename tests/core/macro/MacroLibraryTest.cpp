/*
 * Tests the macro library: listing the structure files of a folder, finding the file behind a
 * listed name, and loading a structure into a preview box. Flow structures end in .mac and
 * subroutine ones in .msp, and the extension matches whatever its case. Loading puts the
 * subroutine name into the entry and exit titles and appends "P" to every module's membership
 * code. The last test loads every shipped structure in both forms, routes it and checks the code
 * it writes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChartFixture.h"
#include "EditFixture.h"
#include "ShippedStructures.h"
#include "TempLibrary.h"
#include "canvas/SetZoom.h"
#include "chart/Macro.h"
#include "macro/MacroLibrary.h"
#include "macro/Route.h"
#include "support/Files.h"

namespace qm::test {
namespace {

using Names = std::vector<std::string>;

// The second argument picks the form: false lists .mac files, true lists .msp. Names with no dot
// before the extension, another extension or a longer one are left out.
TEST(MacroLibrary, ListsEachFormCaseIgnoredInTheExtension) {
    TempLibrary lib;
    for (const char* f : {"While.mac", "if else.MAC", "Switch.mac", "b.mac", "For.msp", "notes.txt", "mac", "x.mack"})
        lib.Write(f);
    // The file list keeps the first name found ("b") and lower-cases the others;
    // the list box then sorts without regard to case.
    EXPECT_EQ(LibraryNames(lib.folder(), false), (Names{"b", "if else", "switch", "while"}));
    EXPECT_EQ(LibraryNames(lib.folder(), true), (Names{"For"}));
}

TEST(MacroLibrary, TheFirstNameKeepsItsCaseAndTheListSortsIgnoringCase) {
    TempLibrary lib;
    for (const char* f : {"Zeta.mac", "Alpha.mac", "beta.mac"}) lib.Write(f);
    EXPECT_EQ(LibraryNames(lib.folder(), false), (Names{"Alpha", "beta", "zeta"}));
}

// An existing empty folder, a path that does not exist and an empty path all give an empty list.
TEST(MacroLibrary, AMissingOrEmptyFolderListsNothing) {
    TempLibrary lib;
    EXPECT_TRUE(LibraryNames(lib.folder(), false).empty());
    EXPECT_TRUE(LibraryNames(lib.folder() + "none/", false).empty());
    EXPECT_TRUE(LibraryNames("", true).empty());
}

// StructureFile matches the name whatever its case, but only in the asked form: "for" finds
// For.MSP as a subroutine and nothing as a flow.
TEST(MacroLibrary, AListedNameFindsItsFileWhateverTheCase) {
    TempLibrary lib;
    lib.Write("Switch.mac");
    lib.Write("For.MSP");
    lib.Write("While.Mac");
    struct Case {
        const char* name;
        bool subroutine;
        const char* file;  // "" when none
    } cases[] = {
        {"switch", false, "Switch.mac"}, {"Switch", false, "Switch.mac"}, {"while", false, "While.Mac"},
        {"for", true, "For.MSP"},        {"for", false, ""},              {"switch", true, ""},
        {"gone", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string found = StructureFile(lib.folder(), c.name, c.subroutine);
        // An empty file entry in the table means no match, so the lookup must return an empty
        // string rather than a path.
        EXPECT_EQ(found, *c.file ? lib.folder() + c.file : std::string());
    }
    // The folder may come without its trailing separator.
    EXPECT_EQ(StructureFile(lib.dir.string(), "switch", false), lib.folder() + "Switch.mac");
}

// The text carries a [General] section asking for zoom 3, and a start whose symbol is replaced on
// loading.
const char* const kStartSeqEnd =
    "[General]\r\nZoom=3\r\n\r\n"
    "[Module0]\r\nLook=1\r\nType=0\r\nTitle=Begin\r\nSymbol=old\r\nLeft=100\r\nTop=20\r\n\r\n"
    "[Module1]\r\nLook=1\r\nType=1\r\nTitle=A:B\r\nFile=>AA?\r\nHint=t\r\nText=A_A\r\nLeft=100\r\nTop=100\r\n\r\n"
    "[Module2]\r\nLook=1\r\nType=3\r\nTitle=Finish\r\nLeft=100\r\nTop=200\r\n";

TEST(MacroLibrary, LoadingTitlesEntryAndExitsWithTheSubroutineName) {
    struct Case {
        const char* name;
        const char* startTitle;
        const char* startSymbol;
        const char* endTitle;
    } cases[] = {{"Fn", "Fn", "Fn void", "Fn"}, {"", "", " void", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartFixture f;
        // Zoom 3 is set both on the box and in the text, yet after loading the box is at 2.
        SetZoom(*f.box, 3);
        std::string error;
        ASSERT_TRUE(LoadStructureText(*f.box, kStartSeqEnd, c.name, &error)) << error;
        ASSERT_EQ(f.box->ModuleCount(), 3);
        // [General] is not read: the preview stays at zoom 2.
        EXPECT_EQ(f.box->Zoom, 2);
        const auto& m = f.box->Modules();
        EXPECT_EQ(m[0]->Title, c.startTitle);
        EXPECT_EQ(m[0]->Symbol, c.startSymbol);
        EXPECT_EQ(m[2]->Title, c.endTitle);
        EXPECT_EQ(m[1]->Title, "A:B");
        // Every module gets "P" appended to File, including those whose File was empty.
        EXPECT_EQ(m[0]->File, "P");
        EXPECT_EQ(m[1]->File, ">AA?P");
        EXPECT_EQ(m[2]->File, "P");
    }
}

// A failed read returns false with an error and leaves the box's modules as they were.
TEST(MacroLibrary, AFileThatCannotBeReadLeavesThePreview) {
    ChartFixture f;
    f.Add(TypSequence, 100, 100, "Kept");
    std::string error;
    EXPECT_FALSE(LoadStructure(*f.box, "/nonexistent/none.Mac", "", &error));
    EXPECT_FALSE(error.empty());
    ASSERT_EQ(f.box->ModuleCount(), 1);
    EXPECT_EQ(f.box->Modules()[0]->Title, "Kept");
}

// Every structure the program ships, in both forms: it loads, its head's
// template gives the code of the table and every member learns its structure type.
TEST(MacroLibrary, ShippedStructuresTranslate) {
    for (const char* form : {"Flow", "Subroutine"}) {
        for (const ShippedStructure& c : kShippedStructures) {
            SCOPED_TRACE(std::string(form) + " " + c.name);
            ChartFixture f;
            std::string error;
            ASSERT_TRUE(LoadStructure(*f.box, ShippedStructurePath(form, c.name), "Fn", &error)) << error;
            RouteResult r = Route(*f.box, 'A');
            EXPECT_EQ(r.CodeText, Crlf(c.code));
            EXPECT_TRUE(f.dialogs.messages().empty());
            // Entries and exits are counted over all modules. Members are only those IsMacroMember
            // accepts, and only they get the per-member checks.
            int members = 0, entries = 0, exits = 0;
            for (const auto& m : f.box->Modules()) {
                if (m->Typ == TypStart) ++entries;
                if (m->Typ == TypEnd) ++exits;
                if (!IsMacroMember(*m)) continue;
                ++members;
                // From index 3 on, the membership code holds the structure's type followed by the
                // appended P.
                EXPECT_EQ(m->File.substr(3), (std::string{c.type, 'P'})) << m->Title;
                // Labels and placeholder names, so that placing re-letters them.
                EXPECT_EQ(m->Title, (std::string{'A', ':', MemberLetter(*m)}));
                if (m->Text.size() >= 2 && m->Text[1] == '_') {
                    EXPECT_EQ(m->Text, (std::string{'A', '_', MemberLetter(*m)}));
                }
                // Every member but the head, the one lettered A, has the hint "Macro A".
                if (MemberLetter(*m) != 'A') {
                    EXPECT_EQ(m->Hint, "Macro A");
                }
            }
            EXPECT_GE(members, 2);
            const bool subroutine = std::string(form) == "Subroutine";
            EXPECT_EQ(entries, subroutine ? 1 : 0);
            EXPECT_EQ(exits, subroutine ? 1 : 0);
            // The flow form leaves its way out open, for the next module dropped there;
            // the subroutine form ends in its exit.
            int open = 0;
            // An open way out is an output with a link but no module downstream.
            for (const auto& m : f.box->Modules())
                for (int o = 0; o < 2; ++o)
                    if (m->Link[o] && !m->DownStream[o]) ++open;
            if (subroutine)
                EXPECT_EQ(open, 0);
            else
                EXPECT_GE(open, 1);
        }
    }
}

}  // namespace
}  // namespace qm::test
