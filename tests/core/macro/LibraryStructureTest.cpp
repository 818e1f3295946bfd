#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChartFixture.h"
#include "EditFixture.h"
#include "chart/ChartText.h"
#include "macro/Route.h"

namespace qm::test {
namespace {

// A structure file read as the macro window reads it: chart text without its
// [General] section, and "P" after every membership code.
struct LoadedStructure : ChartFixture {
    explicit LoadedStructure(const std::string& relative) {
        const std::string text = ReadTestData(relative);
        std::string error;
        loaded = !text.empty() && ReadChartText(*box, text, true, &error);
        EXPECT_TRUE(loaded) << relative << ": " << error;
        for (const auto& m : box->Modules()) m->File += "P";
    }
    TFigure* At(int i) const { return box->Modules()[i].get(); }
    bool loaded = false;
};

TEST(LibraryStructure, SwitchOfTwoCasesTranslatesAllThreeMarkers) {
    LoadedStructure s("macro/switch2.alt");
    ASSERT_TRUE(s.loaded);
    ASSERT_EQ(s.box->ModuleCount(), 6);
    RouteResult r = Route(*s.box, 'A');
    EXPECT_EQ(r.CodeText, Crlf("switch(choice)\n{\ncase 1:\none();\nbreak;\ncase 2:\ntwo();\nbreak;\n"
                               "default:\n\n}\n"));
    EXPECT_EQ(CodePaneText(r.CodeText),
              Crlf("switch(choice)\n{\n  case 1:\n  one();\n  break;\n  case 2:\n  two();\n  break;\n"
                   "default:\n  \n}\n"));
    EXPECT_TRUE(s.dialogs.messages().empty());

    // What the placing will carry: two cases make a type 3 switch in every
    // member, texts without their closing line break, the template untouched.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.At(i)->File.substr(3), "3P") << i;
    EXPECT_EQ(s.At(5)->File, "P");
    EXPECT_EQ(s.At(1)->Text, "one();");
    EXPECT_EQ(s.At(0)->Hint.substr(0, 16), "Two-way switch\r\n");
    EXPECT_NE(s.At(0)->Hint.find("case \xE9" "C\r\n@D\r\n"), std::string::npos);
    // Only the end module has no text to edit.
    EXPECT_EQ(r.ClickRemoved, std::vector<TFigure*>{s.At(5)});
}

TEST(LibraryStructure, TranslatingAgainGivesTheSameCode) {
    // The macro window translates again on every selection and name change.
    LoadedStructure s("macro/switch2.alt");
    ASSERT_TRUE(s.loaded);
    const std::string first = Route(*s.box, 'A').CodeText;
    const std::string hint = s.At(0)->Hint;
    EXPECT_EQ(Route(*s.box, 'A').CodeText, first);
    EXPECT_EQ(s.At(0)->Hint, hint);
}

TEST(LibraryStructure, AMissingMemberIsCleanedFromTheTemplate) {
    LoadedStructure s("macro/switch2.alt");
    ASSERT_TRUE(s.loaded);
    s.At(4)->File.clear();  // the default branch is no member any more
    RouteResult r = Route(*s.box, 'A');
    EXPECT_EQ(r.CodeText, Crlf("switch(choice)\n{\ncase 1:\none();\nbreak;\ncase 2:\ntwo();\nbreak;\n"
                               "default:\n\n}\n"));
    EXPECT_EQ(s.At(0)->Hint.find("@E"), std::string::npos);
    EXPECT_NE(s.At(0)->Hint.find("default:\r\n}\r\n"), std::string::npos);
}

}  // namespace
}  // namespace qm::test
