// The shipped library as a whole: every structure in both forms, placed into
// a chart, its code, its layout and the C it stands for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>
#include <unistd.h>

#include "ChartFixture.h"
#include "EditFixture.h"
#include "ShippedStructures.h"
#include "TempLibrary.h"
#include "canvas/ReconnectDangling.h"
#include "chart/ChartCheck.h"
#include "chart/Macro.h"
#include "macro/ChartCode.h"
#include "macro/CodeTemplate.h"
#include "macro/MacroLibrary.h"
#include "macro/PlaceStructure.h"
#include "macro/Route.h"

namespace qm::test {
namespace {

std::string FormOf(bool subroutine) { return subroutine ? "Subroutine" : "Flow"; }

// A structure file loaded and translated as the macro window does it.
std::unique_ptr<TOBox> Preview(Program& program, const std::string& name, bool subroutine) {
    auto preview = std::make_unique<TOBox>(program);
    preview->PreviewChart = true;
    std::string error;
    EXPECT_TRUE(LoadStructure(*preview, ShippedStructurePath(FormOf(subroutine), name), subroutine ? "Fn" : "",
                              &error))
        << error;
    return preview;
}

// Axis-parallel segment of one link.
struct Segment {
    int x1, y1, x2, y2;
    const void* link;
    bool vertical() const { return x1 == x2; }
    int lo(bool alongY) const { return alongY ? std::min(y1, y2) : std::min(x1, x2); }
    int hi(bool alongY) const { return alongY ? std::max(y1, y2) : std::max(x1, x2); }
};

// What makes a layout unclean, empty when it is clean: an oblique segment, an
// arrow through a module (the modules' boxes less the 2 pixels where arrows
// leave them), or two arrows crossing (meeting end to side, as merging arrows
// do, is no crossing).
std::vector<std::string> LayoutFaults(const std::vector<TFigure*>& modules) {
    std::vector<std::string> faults;
    std::vector<Segment> segments;
    for (TFigure* m : modules)
        for (int o = 0; o < 2; ++o)
            if (const TLien* l = m->Link[o].get())
                for (int k = 2; k + 1 < l->PointsNumber; k += 2) {
                    Segment s{l->Points[k - 2], l->Points[k - 1], l->Points[k], l->Points[k + 1], l};
                    if (s.x1 != s.x2 && s.y1 != s.y2) faults.push_back("oblique arrow of " + m->Title);
                    segments.push_back(s);
                }
    for (const Segment& s : segments)
        for (TFigure* m : modules) {
            const int left = m->Left + 3, right = m->Left + m->Width - 3;
            const int top = m->Top + 3, bottom = m->Top + m->Height - 3;
            if (s.hi(false) >= left && s.lo(false) <= right && s.hi(true) >= top && s.lo(true) <= bottom)
                faults.push_back("an arrow runs through " + m->Title);
        }
    for (const Segment& v : segments)
        for (const Segment& h : segments) {
            if (v.link == h.link || !v.vertical() || h.vertical()) continue;
            if (v.x1 > h.lo(false) && v.x1 < h.hi(false) && h.y1 > v.lo(true) && h.y1 < v.hi(true))
                faults.push_back("arrows cross at " + std::to_string(v.x1) + "," + std::to_string(h.y1));
        }
    return faults;
}

std::vector<TFigure*> ModulesFrom(const TOBox& box, int from) {
    std::vector<TFigure*> out;
    for (int i = from; i < box.ModuleCount(); ++i) out.push_back(box.Modules()[i].get());
    return out;
}

// The code of group A as the code of group g: placeholder names follow the group.
std::string ForGroup(std::string code, char g) {
    for (std::size_t p = code.find("A_"); p != std::string::npos; p = code.find("A_", p + 2)) code[p] = g;
    return code;
}

TEST(ShippedLibrary, HoldsEveryStructureInBothForms) {
    for (bool subroutine : {false, true}) {
        std::set<std::string> files, listed;
        const std::string folder = ShippedStructurePath(FormOf(subroutine), "x");
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(folder).parent_path()))
            files.insert(e.path().stem().string());
        for (const ShippedStructure& s : kShippedStructures) listed.insert(s.name);
        EXPECT_EQ(files, listed) << FormOf(subroutine);
    }
    std::set<char> types;
    for (const ShippedStructure& s : kShippedStructures) types.insert(s.type);
    EXPECT_EQ(types, (std::set<char>{'1', '2', 'C', 'D', '3', '4', '5', '6', '8', 'A', 'E'}));
}

// Each structure placed twice (groups A and B): both groups translate to the
// preview's code, the chart check finds nothing to report, and every layout
// is clean in the file and where it lands.
TEST(ShippedLibrary, PlacedTwiceEachGroupGivesThePreviewsCode) {
    for (bool subroutine : {false, true}) {
        for (const ShippedStructure& s : kShippedStructures) {
            SCOPED_TRACE(FormOf(subroutine) + " " + s.name);
            EditFixture user;
            user.box->ClientWidth = 900;
            TFigure* below = user.Add(TypStart, 400, 40, "Begin");
            std::string expected[2];
            for (int g = 0; g < 2; ++g) {
                const char group = static_cast<char>('A' + g);
                user.box->CurrentModule = below;
                const MacroInsertion at = MacroCommandPoint(*user.box);
                ASSERT_EQ(at.GroupLetter, group);
                auto preview = Preview(user.program, s.name, subroutine);
                EXPECT_EQ(LayoutFaults(ModulesFrom(*preview, 0)), std::vector<std::string>());
                std::string code = Route(*preview, 'A').CodeText;
                EXPECT_EQ(code, Crlf(s.code));
                expected[g] = ForGroup(CodePaneText(code), group);
                for (const auto& m : preview->Modules()) {
                    if (IsMacroMember(*m)) {
                        EXPECT_EQ(MacroType(*preview, *m), s.type) << m->Title;
                    }
                }
                const int first = user.box->ModuleCount();
                ASSERT_TRUE(PlaceStructure(*preview, *user.box, at, subroutine));
                const std::vector<TFigure*> placed = ModulesFrom(*user.box, first);
                EXPECT_EQ(LayoutFaults(placed), std::vector<std::string>()) << group;
                // The next group goes under this one.
                below = *std::max_element(placed.begin(), placed.end(), [](TFigure* a, TFigure* b) {
                    return a->Top + a->Height < b->Top + b->Height;
                });
            }
            const std::vector<GroupCode> codes = ChartCode(*user.box);
            ASSERT_EQ(codes.size(), 2u);
            for (int g = 0; g < 2; ++g) {
                EXPECT_EQ(codes[g].Group, 'A' + g);
                EXPECT_EQ(codes[g].Type, s.type);
                EXPECT_EQ(codes[g].Code, expected[g]);
            }
            user.dialogs.shown.clear();
            EXPECT_FALSE(CheckChart(*user.box, true, ""));
            EXPECT_TRUE(user.dialogs.messages().empty());
        }
    }
}

// The flow form leaves its ways out open, all ending at one point: the next
// module put there takes every one of them, and the chart stays clean.
TEST(ShippedLibrary, TheNextModuleTakesEveryOpenExitOfTheFlowForm) {
    for (const ShippedStructure& s : kShippedStructures) {
        SCOPED_TRACE(s.name);
        EditFixture user;
        user.box->ClientWidth = 900;
        user.box->CurrentModule = user.Add(TypStart, 400, 40, "Begin");
        auto preview = Preview(user.program, s.name, false);
        Route(*preview, 'A');
        ASSERT_TRUE(PlaceStructure(*preview, *user.box, MacroCommandPoint(*user.box), false));
        std::set<std::pair<int, int>> ends;
        int open = 0;
        for (const auto& m : user.box->Modules())
            for (int o = 0; o < 2; ++o)
                if (m->Link[o] && !m->DownStream[o]) {
                    ++open;
                    ends.insert({m->Link[o]->LastPoint().x, m->Link[o]->LastPoint().y});
                }
        ASSERT_EQ(ends.size(), 1u);
        const auto [x, y] = *ends.begin();
        TFigure* next = user.Add(TypSequence, x - 48, y + 10, "Next");
        user.box->CurrentModule = next;
        EXPECT_EQ(ReconnectDangling(*user.box), open);
        EXPECT_FALSE(user.box->DanglingMacroLink);
        EXPECT_EQ(next->UpStream.Count(), open);
        EXPECT_EQ(LayoutFaults(ModulesFrom(*user.box, 1)), std::vector<std::string>());
        user.dialogs.shown.clear();
        EXPECT_FALSE(CheckChart(*user.box, true, ""));
        EXPECT_TRUE(user.dialogs.messages().empty());
    }
}

// The code of a structure, as a function body with its names declared, goes
// through the C compiler's syntax check. Returns the compiler's complaints.
std::string CompilerComplaints(const std::string& body, const std::set<std::string>& names) {
    static int serial = 0;
    const std::filesystem::path dir = std::filesystem::temp_directory_path();
    const std::string stem = (dir / ("qm-structure-" + std::to_string(::getpid()) + "-" +
                                     std::to_string(serial++))).string();
    {
        std::ofstream c(stem + ".c", std::ios::binary);
        c << "void structure(void)\n{\n";
        for (const std::string& n : names) c << "int " << n << " = 0;\n";
        for (char ch : body)
            if (ch != '\r') c << ch;
        c << "\n}\n";
    }
    const std::string command = "cc -fsyntax-only -x c " + stem + ".c > " + stem + ".out 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream out(stem + ".out");
    std::string complaints((std::istreambuf_iterator<char>(out)), std::istreambuf_iterator<char>());
    std::filesystem::remove(stem + ".c");
    std::filesystem::remove(stem + ".out");
    if (status != 0 && complaints.empty()) complaints = "cc failed: " + command;
    return status == 0 ? std::string() : complaints;
}

TEST(ShippedLibrary, EveryStructureIsCThatCompiles) {
    // The check itself: a statement without its semicolon does not pass.
    EXPECT_NE(CompilerComplaints("if(A_A)\n{\nA_B\n}\n", {"A_A", "A_B"}), "");
    for (const ShippedStructure& s : kShippedStructures) {
        SCOPED_TRACE(s.name);
        ChartFixture f;
        auto preview = Preview(f.program, s.name, false);
        std::string code = Route(*preview, 'A').CodeText;
        std::set<std::string> names;  // the variables the members' texts start with
        for (const auto& m : preview->Modules()) {
            const std::string name = LeadingIdentifier(MemberText(m->Text));
            if (IsMacroMember(*m) && !name.empty()) names.insert(name);
        }
        EXPECT_EQ(CompilerComplaints(CodePaneText(code), names), "");
    }
}

}  // namespace
}  // namespace qm::test
