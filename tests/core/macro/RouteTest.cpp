#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ChartFixture.h"
#include "macro/Route.h"

namespace qm::test {
namespace {

const std::string kLead = "\xB2";  // leading-name marker
const std::string kLabel = "\xE9"; // label marker
const std::string kBack = "\xB0";  // backspace marker

// A structure built in code: members of one group, each a module with a
// membership code, a text and (for the head) a template in its hint.
struct Structure : ChartFixture {
    TFigure* Member(const std::string& file, const std::string& text,
                    std::uint8_t typ = TypSequence) {
        TFigure* m = Add(typ, 200, 100 * (box->ModuleCount() + 1), file.substr(1));
        m->File = file;
        m->Text = text;
        return m;
    }
    TFigure* Head(const std::string& hint, const std::string& text = "x>0",
                  const std::string& file = ">AA?P") {
        TFigure* m = Member(file, text, TypDecision);
        m->Hint = hint;
        return m;
    }
    RouteResult Route(char group = 'A') { return qm::Route(*box, group); }
};

TEST(Route, IfWithABlockShowsTheMembersCode) {
    Structure s;
    TFigure* head = s.Head(Crlf("If structure\n\nif(@B)\n{\n@C\n}"), "x>0");
    head->Text = "";
    s.Member(">AB?", "x>0", TypDecision);
    s.Member(">AC?", "y=1;");
    RouteResult r = s.Route();
    EXPECT_EQ(r.CodeText, Crlf("if(x>0)\n{\ny=1;\n}"));
    EXPECT_EQ(CodePaneText(r.CodeText), Crlf("if(x>0)\n{\n  y=1;\n}"));
    EXPECT_TRUE(s.dialogs.messages().empty());
}

TEST(Route, MarkersTakeTheirPartOfTheMembersText) {
    struct Case {
        const char* name;
        std::string templ;
        std::string textB;
        std::string code;
    };
    const Case cases[] = {
        {"question mark text is empty", "if(@B)", "?", "if()"},
        {"question mark then more is empty too", "if(@B)", "?x>0", "if()"},
        {"label marker", kLabel + "B", "case 3", "3:"},
        {"label of an assignment", "goto " + kLabel + "B", "count = i + 1;", "goto 1;:"},
        {"leading name", "call " + kLead + "B" + "();", "count = i + 1;", "call count();"},
        {"leading name of a text with no identifier first", "[" + kLead + "B]", "(a)", "[]"},
        {"every occurrence of a marker", "@B @B @B", "z", "z z z"},
        {"all three markers", kLead + "B|" + kLabel + "B|@B", "n = 2", "n|2:|n = 2"},
        {"marker of another letter is not this one", "@b @B", "z", "@b z"},
        {"backspace markers act after the substitution", "f(@B," + kBack + ")", "a", "f(a)"},
        {"a backspace in a member's text deletes template text", "(@B)", "x" + kBack + kBack, ")"},
    };
    for (const auto& c : cases) {
        Structure s;
        s.Head("while(1)\r\n\r\n" + c.templ, "");
        s.Member(">AB6", c.textB);
        EXPECT_EQ(s.Route().CodeText, c.code) << c.name;
    }
}

TEST(Route, TextInsertedIsSearchedByLaterLettersOnly) {
    Structure s;
    s.Head("for\r\n\r\n@B|@C", "");
    s.Member(">ABA", "b(@C)");  // later letter: replaced
    s.Member(">ACA", "c@B@C");  // earlier letter and its own marker: kept as typed
    EXPECT_EQ(s.Route().CodeText, "b(c@B@C)|c@B@C");
}

TEST(Route, AHeaderIsDroppedOnlyBeforeAnEmptyLine) {
    Structure s;
    TFigure* head = s.Head("while(@A)", "n > 0", ">AA6P");
    RouteResult r = s.Route();
    EXPECT_EQ(r.CodeText, "while(n > 0)");
    EXPECT_EQ(head->Hint, "while(@A)");  // the head's own template is not changed
}

TEST(Route, MissingMembersLoseTheirTextMarkers) {
    // Members A, B and D: C is missing.
    Structure s;
    TFigure* head = s.Head(Crlf("Header\n\nif(@B)\n{\n@C\n}\nelse\n{\n@D\n}\n"), "");
    s.Member(">AB?", "x>0", TypDecision);
    s.Member(">AD?", "y=2;");
    RouteResult r = s.Route();
    EXPECT_EQ(r.CodeText, Crlf("if(x>0)\n{\n\n}\nelse\n{\ny=2;\n}\n"));
    EXPECT_EQ(head->Hint, Crlf("Header\n\nif(@B)\n{\n}\nelse\n{\n@D\n}\n"));
    EXPECT_EQ(CodePaneText(r.CodeText), Crlf("if(x>0)\n{\n  \n}\nelse\n{\n  y=2;\n}\n"));
}

TEST(Route, AMissingMembersMarkerInsideALineLeavesTheRestOfTheLine) {
    // Only the line break ending a marker's line goes with it: the ")" and
    // the line break after it are code the placed structure still needs.
    Structure s;
    TFigure* head = s.Head(Crlf("Loop\n\nwhile(@C)\n@B\n"), "");
    s.Member(">AB6", "step();");
    RouteResult r = s.Route();
    EXPECT_EQ(r.CodeText, Crlf("while()\nstep();\n"));
    EXPECT_EQ(head->Hint, Crlf("Loop\n\nwhile()\n@B\n"));

    Structure end;  // a marker at the very end of the template
    TFigure* h2 = end.Head("if(@B)\r\n@C", "");
    end.Member(">AB1", "a");
    EXPECT_EQ(end.Route().CodeText, "if(a)\r\n");
    EXPECT_EQ(h2->Hint, "if(@B)\r\n");
}

TEST(Route, OnlyTheFirstFourEmptyLettersAreCleanedOnce) {
    // A and B exist: C, D, E and F are the first four empty letters, G is the fifth.
    Structure s;
    TFigure* head = s.Head("if(@B)\r\n@C\r\n@D\r\n@E\r\n@F\r\n@G\r\n@C\r\n", "");
    s.Member(">AB1", "b");
    RouteResult r = s.Route();
    EXPECT_EQ(r.CodeText, "if(b)\r\n\r\n\r\n\r\n\r\n@G\r\n@C\r\n");
    EXPECT_EQ(head->Hint, "if(@B)\r\n@G\r\n@C\r\n");
}

TEST(Route, EmptyLettersAreCountedFromTheHead) {
    // Members A and D: B and C are empty letters, so are E and F; G is left alone.
    Structure s;
    TFigure* head = s.Head("do while\r\n\r\n@D@B@C@E@F@G", "");
    s.Member(">AD8", "d");
    EXPECT_EQ(s.Route().CodeText, "d@G");
    EXPECT_EQ(head->Hint, "do while\r\n\r\n@D@G");
}

TEST(Route, WithoutAHeadTheCodeIsABadMacro) {
    Structure s;
    s.Member(">AB1", "b");
    s.Member(">AC1", "c");
    RouteResult r = s.Route();
    EXPECT_EQ(r.CodeText, "");
    EXPECT_EQ(CodePaneText(r.CodeText), "// Bad macro");
    EXPECT_EQ(r.CodeText, "// Bad macro");  // the code itself becomes the message
}

TEST(Route, CodeLeftEmptyIsABadMacro) {
    Structure s;
    s.Head("if(x)\r\n\r\n@B", "");
    s.Member(">AB1", "?");
    RouteResult r = s.Route();
    EXPECT_EQ(r.CodeText, "");
    EXPECT_EQ(CodePaneText(r.CodeText), "// Bad macro");
}

TEST(Route, AHeadWhoseTypeCannotBeToldIsNoHead) {
    Structure s;
    TFigure* head = s.Head("Header\r\n\r\nswap(@B);", "");
    head->Title = "Swap";
    TFigure* b = s.Member(">AB", "x");
    RouteResult r = s.Route();
    EXPECT_EQ(r.CodeText, "");
    EXPECT_EQ(head->File, ">AA0P");
    EXPECT_EQ(b->File, ">AB0P");
    const auto shown = s.dialogs.messages();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "Impossible d'identifier le type de macro\rpour le module \"Swap\"");
    EXPECT_EQ(shown[1], "Impossible d'identifier le type de macro\rpour le module \"AB\"");
    EXPECT_EQ(head->Hint, "Header\r\n\r\nswap(@B);");  // no head: its template is left alone
}

TEST(Route, StructureTypesAreFilledIntoEveryMember) {
    struct Case {
        std::string hint;
        std::string file;
        std::string filled;
    };
    const Case cases[] = {
        {"if(@B)\r\n@C", ">AA?P", ">AA1P"},
        {"if(@B)\r\n@C\r\nelse\r\n@D", ">AA", ">AA2P"},
        {"switch(@A)\r\n{\r\ncase 1:\r\ncase 2:\r\n}", ">AA?", ">AA3P"},
        {"do\r\n@B\r\nwhile(@C);", ">Aa?P", ">Aa8P"},  // letter outside A..Z: filled, not used
        {"while(@A)", ">AA6P", ">AA6P"},                // already known: left as it is
    };
    for (const auto& c : cases) {
        Structure s;
        s.Head(c.hint, "", ">AA?P");
        TFigure* m = s.Member(c.file, "x");
        s.Route();
        EXPECT_EQ(m->File, c.filled) << c.hint;
    }
}

TEST(Route, MembersLoseTheLineBreaksEndingTheirText) {
    Structure s;
    TFigure* head = s.Head("if(@B)\r\n@C", "x>0\r\n");
    TFigure* b = s.Member(">AB1", "a\r\n\r\n");
    TFigure* c = s.Member(">AC1", "\r\n\n\r");
    TFigure* d = s.Member(">AD1", "\r\nd;\r\n ");  // a blank last: nothing to remove
    TFigure* other = s.Member(">BA1", "o\r\n");      // another group
    TFigure* plain = s.Add(TypSequence, 600, 100, "P");
    plain->Text = "p\r\n";
    EXPECT_EQ(s.Route().CodeText, "if(a)\r\n");
    EXPECT_EQ(head->Text, "x>0");
    EXPECT_EQ(b->Text, "a");
    EXPECT_EQ(c->Text, "");
    EXPECT_EQ(d->Text, "\r\nd;\r\n ");
    EXPECT_EQ(other->Text, "o\r\n");
    EXPECT_EQ(plain->Text, "p\r\n");
}

TEST(Route, OnlyTheGroupAskedForIsTranslated) {
    Structure s;
    TFigure* a = s.Head("if(@B)", "", ">AA1P");
    s.Member(">AB1", "a");
    TFigure* b = s.Head("while(@B)", "", ">BA6P");
    s.Member(">BB6", "b");
    EXPECT_EQ(s.Route('A').CodeText, "if(a)");
    EXPECT_EQ(s.Route('B').CodeText, "while(b)");
    EXPECT_EQ(s.Route('C').CodeText, "");
    EXPECT_EQ(a->Hint, "if(@B)");
    EXPECT_EQ(b->Hint, "while(@B)");
}

TEST(Route, ALaterMemberWithTheSameLetterTakesTheSlot) {
    Structure s;
    s.Head("if(@B)", "");
    s.Member(">AB1", "first");
    s.Member(">AB1", "second");
    EXPECT_EQ(s.Route().CodeText, "if(second)");
}

TEST(Route, ModulesWithoutTextStopAnsweringClicksInThePreviewGroup) {
    Structure s;
    TFigure* start = s.Add(TypStart, 200, 0, "");
    TFigure* head = s.Head("if(@B)\r\n@C", "");
    TFigure* b = s.Member(">AB1", "x>0");
    TFigure* c = s.Member(">AC1", "?");
    TFigure* d = s.Member(">AD1", "\r\n");  // empty only once its line break is gone
    TFigure* end = s.Add(TypEnd, 200, 900, "");
    RouteResult r = s.Route('A');
    const std::vector<TFigure*> expected{start, head, end};
    EXPECT_EQ(r.ClickRemoved, expected);
    (void)b;
    (void)c;
    (void)d;
    // Translating another group leaves every click alone.
    EXPECT_TRUE(s.Route('B').ClickRemoved.empty());
}

}  // namespace
}  // namespace qm::test
