/*
 * Tests for inserting a module into the arrow under the snapped point, and for the two helpers
 * behind it: LinkStructureCode, which picks a code from the files of the modules at each end of
 * the arrow, and JoinGroup, which makes the new module a member and writes its placeholder into
 * the head's code. Each InsertModule test first sets SnapPoint and VerticalHit, as a snap and hit
 * test would leave them. It then checks the rewired DownStream and UpStream lists, the cut and new
 * link points, the undo count and the dialog shown. A refused insert must leave the chart text
 * unchanged and show one warning. A point with no link under it must stay silent.
 */
#include <gtest/gtest.h>

#include "EditFixture.h"
#include "canvas/LinkHitTest.h"
#include "chart/InsertModule.h"
#include "chart/JoinGroup.h"
#include "chart/LinkStructure.h"
#include "chart/UndoRing.h"

namespace qm::test {
namespace {

// X (200,40) -> Y (200,y2 + 1) with one vertical segment from y1 to y2 at x 248;
// Z enters Y too, from the right.
struct Plain : EditFixture {
    // X, Y and Z are the three modules built below. Every test reaches the new module through
    // Module(3), after these three.
    TFigure *x, *y, *z;
    // y1 is where X's bottom edge and link start, since X's Top is y1 - 38. y2 is the end of the
    // vertical segment, one above Y's Top. Passing y1 > y2 makes the arrow run upwards.
    explicit Plain(int y1 = 78, int y2 = 299) {
        x = Add(TypSequence, 200, y1 - 38, "X");
        y = Add(TypSequence, 200, y2 + 1, "Y");
        z = Add(TypSequence, 600, 40, "Z");
        // EnsureLink creates output 0's link, and Append adds points to it as x,y pairs. Linking
        // means setting both the owner's DownStream slot and the target's UpStream entry.
        TLien& l = x->EnsureLink(0);
        l.Append(248, y1);
        l.Append(248, y2);
        x->DownStream[0] = y;
        TLien& m = z->EnsureLink(0);
        // Z's arrow comes down at x 648, across to x 260 and down into Y. It gives Y a second
        // upstream entry, so the test can check that only X's entry is replaced.
        for (Point p : {Point{648, 78}, Point{648, 200}, Point{260, 200}, Point{260, y2}}) m.Append(p.x, p.y);
        z->DownStream[0] = y;
        y->AddUpStream(x);
        y->AddUpStream(z);
    }
    // Returns InsertModule's reason string. It is empty on success, and also when nothing was hit.
    // cursor is passed straight through as InsertModule's third argument.
    std::string Insert(std::uint8_t typ, Point at, bool vertical = true, bool cursor = false) {
        box->SnapPoint = at;
        box->VerticalHit = vertical;
        return InsertModule(*box, typ, cursor);
    }
};

// The new module fills the 221-pixel gap of X's arrow. Its Top, 78 + (299 - 78 - 40) / 2 = 168,
// centres a 40-high box. X's arrow is cut to end at 168, and the new arrow starts 38 lower at 206,
// running down to Y's Top of 300.
TEST(InsertModule, SequenceIntoASingleArrow) {
    Plain f;
    EXPECT_EQ(f.Insert(TypSequence, {248, 150}), "");
    ASSERT_EQ(f.box->ModuleCount(), 4);
    TFigure* m = f.Module(3);
    EXPECT_EQ(f.box->CurrentModule, m);
    EXPECT_EQ(m->Left, 200);
    EXPECT_EQ(m->Top, 78 + (299 - 78 - 40) / 2);
    EXPECT_EQ(f.x->DownStream[0], m);
    EXPECT_EQ(m->DownStream[0], f.y);
    // Y's upstream list holds the new module where it held X.
    ASSERT_EQ(f.y->UpStream.Count(), 2);
    EXPECT_EQ(f.y->UpStream[0], m);
    EXPECT_EQ(f.y->UpStream[1], f.z);
    EXPECT_EQ(m->UpStream.Count(), 1);
    EXPECT_EQ(PointsOf(f.x->Link[0].get()), "248,78 248,162 248,162 248,168");
    EXPECT_EQ(PointsOf(m->Link[0].get()), "248,206 248,287 248,287 248,300");
    EXPECT_EQ(m->Link[0]->Head, 6);  // as far from the end as it was on the cut arrow
    EXPECT_EQ(f.box->UndoRing.UndoCount, 1);
    EXPECT_TRUE(f.dialogs.messages().empty());
}

// Two arrows meet at (248,200) and share the segment down to T at 399. Snapping at (248,300) hits
// that shared part, so one module takes both arrows. Its Top is 200 + (199 - 40) / 2 = 279, which
// is where both cut arrows now end.
TEST(InsertModule, SequenceIntoSeveralArrowsThroughOnePoint) {
    EditFixture f;
    TFigure* x1 = f.Add(TypSequence, 100, 40, "X1");
    TFigure* x2 = f.Add(TypSequence, 400, 40, "X2");
    TFigure* t = f.Add(TypSequence, 200, 400, "T");
    for (TFigure* s : {x1, x2}) {
        TLien& l = s->EnsureLink(0);
        for (Point p : {Point{s->Left + 48, 78}, Point{s->Left + 48, 200}, Point{248, 200}, Point{248, 399}})
            l.Append(p.x, p.y);
        s->DownStream[0] = t;
        t->AddUpStream(s);
    }
    f.box->SnapPoint = {248, 300};
    f.box->VerticalHit = true;
    EXPECT_EQ(InsertModule(*f.box, TypSequence), "");
    TFigure* m = f.Module(3);
    EXPECT_EQ(m->Top, 200 + (199 - 40) / 2);
    EXPECT_EQ(x1->DownStream[0], m);
    EXPECT_EQ(x2->DownStream[0], m);
    EXPECT_EQ(m->DownStream[0], t);
    EXPECT_EQ(t->UpStream.Count(), 1);  // the silent check dropped X2's stale entry
    EXPECT_EQ(m->UpStream.Count(), 2);
    EXPECT_EQ(PointsOf(x1->Link[0].get()), "148,78 148,200 248,200 248,279");
    EXPECT_EQ(PointsOf(x2->Link[0].get()), "448,78 448,200 248,200 248,279");
}

// Each row builds a Plain chart with its own segment ends. The reason is "" when the insert must
// go through. The height rows show the limit: gaps of 40 and 50 are refused and 51 is accepted.
// The last row shows that with cursor set, a decision goes in on a horizontal hit that a plain
// insert refuses.
TEST(InsertModule, Refusals) {
    struct Case {
        const char* why; int y1; int y2; std::uint8_t typ; Point at; bool vertical; bool cursor;
        bool noTarget; const char* reason;
    };
    const Case cases[] = {
        {"horizontal hit", 78, 299, TypSequence, {248, 150}, false, false, false, "in horizontaly segment"},
        {"no target", 78, 299, TypSequence, {248, 150}, true, false, true, "here because causality"},
        {"upwards", 299, 78, TypSequence, {248, 150}, true, false, false,
         "here because the causal flow circulates from bottom to top"},
        {"40 high", 100, 140, TypSequence, {248, 120}, true, false, false, "here : height is insufficient"},
        {"50 high", 100, 150, TypSequence, {248, 120}, true, false, false, "here : height is insufficient"},
        {"51 high", 100, 151, TypSequence, {248, 120}, true, false, false, ""},
        {"insert cursor on a horizontal hit", 78, 299, TypDecision, {248, 150}, false, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Plain f(c.y1, c.y2);
        // Clearing both sides of the X -> Y link leaves an arrow with no target module.
        if (c.noTarget) {
            f.x->DownStream[0] = nullptr;
            f.y->UpStream.Enleve(f.x);
        }
        // Chart text taken before the call, so a refused insert can be shown to change nothing.
        const std::string before = f.Text();
        EXPECT_EQ(f.Insert(c.typ, c.at, c.vertical, c.cursor), c.reason);
        // A non-empty reason must also come back as exactly one warning, prefixed with "Cannot
        // insert a module ".
        if (*c.reason) {
            EXPECT_EQ(f.Text(), before);
            EXPECT_EQ(f.dialogs.messages(), std::vector<std::string>{std::string("Cannot insert a module ") + c.reason});
            EXPECT_EQ(f.dialogs.lastMessage()->kind, MsgWarning);
        } else {
            EXPECT_EQ(f.box->ModuleCount(), 4);
        }
    }
}

// The loop below fills the chart to 255 modules. The insert is then refused with a placement error
// rather than adding a 256th.
TEST(InsertModule, AFullChartIsAPlacementError) {
    Plain f;
    while (f.box->ModuleCount() < 255) f.Add(TypSequence, 2000, 10 + f.box->ModuleCount(), "N");
    const std::string before = f.Text();
    EXPECT_EQ(f.Insert(TypSequence, {248, 150}), "here : placement error");
    EXPECT_EQ(f.Text(), before);
    EXPECT_EQ(f.dialogs.lastMessage()->text, "Cannot insert a module here : placement error");
    EXPECT_EQ(f.dialogs.lastMessage()->kind, MsgWarning);
    EXPECT_EQ(f.box->UndoRing.UndoCount, 1);  // pushed before the module was made
}

TEST(InsertModule, WhileAndForLoops) {
    // Both fixtures: BeginA -> CA (the head, a decision) ; yes -> A:B -> back
    // into CA ; no -> EndA. In the while loop the way back shares its last
    // segment with the entry; in the for loop it comes down into CA alone.
    struct Case {
        // file and title are the expected File and Title of the new module, or nullptr when the
        // insert is refused. headHint is the head's code after the call, whether the insert went
        // through or not.
        const char* why; const char* fixture; Point at; std::uint8_t typ;
        const char* reason; const char* file; const char* title; const char* headHint;
    };
    const char* kWhile = "while(c)\r\n{\r\n@B\r\n}";
    const char* kFor = "for(i=0;i<n;i++)\r\n{\r\n@B\r\n}";
    const Case cases[] = {
        {"while: entry shared with the way back", "while6", {248, 120}, TypSequence,
         "here: macro would bee altered", nullptr, nullptr, kWhile},
        {"while: a decision there", "while6", {248, 120}, TypDecision, "of decision in the \"CA\" macro",
         nullptr, nullptr, kWhile},
        {"while: into the body, before its member", "while6", {248, 240}, TypSequence, "", ">AC6S", "A:C",
         "while(c)\r\n{\r\n@C\r\n@B\r\n}"},
        {"while: the exit arrow is outside the structure", "while6", {400, 300}, TypSequence, "", "", "A", kWhile},
        {"while: a decision on the exit arrow", "while6", {400, 300}, TypDecision, "", "", "CB", kWhile},
        {"for: the way back enters the head", "forA", {270, 100}, TypSequence, "here: macro would bee altered",
         nullptr, nullptr, kFor},
        {"for: into the body", "forA", {248, 240}, TypSequence, "", ">ACAS", "A:C",
         "for(i=0;i<n;i++)\r\n{\r\n@C\r\n@B\r\n}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EditFixture f;
        f.Load(ReadTestData(std::string("insert/") + c.fixture + ".alt"));
        const std::string before = f.Text();
        f.box->SnapPoint = c.at;
        f.box->VerticalHit = true;
        // The hit test with every set and first index 0 finds the arrow's owner and output index.
        // The arrow's target is kept before the insert, so the rewiring can be checked afterwards.
        ASSERT_TRUE(LinkHitTest(*f.box, true, 0));
        TFigure* a = f.box->LinkOwner;
        const int i = f.box->LinkIndex;
        TFigure* t = a->DownStream[i];
        EXPECT_EQ(InsertModule(*f.box, c.typ), c.reason);
        // Module(1) is the loop's head in both fixtures.
        EXPECT_EQ(f.Module(1)->Hint, c.headHint);
        if (*c.reason) {
            EXPECT_EQ(f.Text(), before);
            EXPECT_EQ(f.dialogs.lastMessage()->text, std::string("Cannot insert a module ") + c.reason);
            continue;
        }
        // Five modules means the fixture's four plus the new one, so Module(4) is the inserted
        // module.
        ASSERT_EQ(f.box->ModuleCount(), 5);
        TFigure* m = f.Module(4);
        EXPECT_EQ(m->Typ, c.typ);
        EXPECT_EQ(m->File, c.file);
        EXPECT_EQ(m->Title, c.title);
        EXPECT_EQ(a->DownStream[i], m);
        EXPECT_EQ(m->DownStream[0], t);
        EXPECT_EQ(t->UpStream.Existe(m), 0);  // where the arrow's owner was
        EXPECT_EQ(t->UpStream.Existe(a), TDWordStack<TFigure*>::NotFound);
    }
}

// (900,900) lies on no link. InsertModule returns "", shows no dialog and pushes no undo entry,
// which tells a miss apart from a refusal.
TEST(InsertModule, NoLinkThereIsSilent) {
    Plain f;
    EXPECT_EQ(f.Insert(TypSequence, {900, 900}), "");
    EXPECT_EQ(f.box->ModuleCount(), 3);  // only the silent check ran
    EXPECT_TRUE(f.dialogs.shown.empty());
    EXPECT_EQ(f.box->UndoRing.UndoCount, 0);
}

// In the if1 fixture the arrow from member A:B to EndA is hit. The new module becomes member A:C
// with code "A_C;". "@C" is added after "@B" in the head's code.
TEST(InsertModule, SequenceBelowAMemberJoinsItsGroup) {
    EditFixture f;
    f.Load(ReadTestData("insert/if1.alt"));
    f.box->SnapPoint = {248, 300};  // A:B -> EndA
    f.box->VerticalHit = true;
    EXPECT_EQ(InsertModule(*f.box, TypSequence), "");
    TFigure* m = f.Module(4);
    EXPECT_EQ(m->File, ">AC1S");
    EXPECT_EQ(m->Title, "A:C");
    EXPECT_EQ(m->Text, "A_C;");
    EXPECT_EQ(m->Hint, "Macro A");
    EXPECT_EQ(f.Module(1)->Hint, "if(x>0)\r\n{\r\n@B\r\n@C\r\n}");
    EXPECT_EQ(f.Module(2)->DownStream[0], m);
    EXPECT_EQ(m->DownStream[0], f.Module(3));
    // The whole chart: the cut arrow, the new one, the "no" arrow's head one point earlier.
    EXPECT_EQ(WriteChartText(*f.box, "if1.inserted"), ReadTestData("insert/if1.inserted.alt"));
}

// In do8 the hit is on the decision's yes arrow looping back into the body. Both module types are
// refused, each with its own reason. The chart is unchanged, but an undo entry still exists.
TEST(InsertModule, InsideALoopTheDecisionOutputIsRefused) {
    for (std::uint8_t typ : {TypSequence, TypDecision}) {
        EditFixture f;
        f.Load(ReadTestData("insert/do8.alt"));
        const std::string before = f.Text();
        f.box->SnapPoint = {248, 150};  // the decision's "yes" arrow back into the body
        f.box->VerticalHit = true;
        std::string reason = InsertModule(*f.box, typ);
        EXPECT_EQ(reason, typ == TypSequence ? "here: macro would bee altered" : "of decision in the \"A:A\" macro");
        EXPECT_EQ(f.Text(), before);
        EXPECT_EQ(f.box->UndoRing.UndoCount, 1);  // taken before the macro rules refused
    }
}

// Each row sets the File of a, the arrow's owner, and of b, its target, and passes a hit count.
// The expected code is the File's fifth character when the row's combination accepts it, and '0'
// otherwise. For example, ">AB1P" gives '1' with one hit and '0' with two, and ">AB6P" gives '0'
// with one hit and '6' with two.
TEST(LinkStructure, CodeTable) {
    struct Case { const char* a; const char* b; int hits; char code; };
    const Case cases[] = {
        {">AB1P", "", 1, '1'}, {">AB1P", "", 2, '0'}, {"", ">AB1P", 1, '0'},
        {">AB2P", "", 1, '2'}, {">ABEP", "", 1, 'E'}, {">ABEP", "", 2, '0'},
        {">AB3P", "", 2, '3'}, {">AB3P", "", 3, '0'}, {">ABCP", "", 2, 'C'},
        {">AB4P", "", 3, '4'}, {">ABDP", "", 3, 'D'}, {">ABDP", "", 4, '0'},
        {">AB5P", "", 4, '5'}, {">AB5P", "", 5, '0'},
        {">AB6P", "", 1, '0'}, {">AB6P", "", 2, '6'}, {"", ">AB8P", 2, '8'}, {"", ">AB9P", 1, '0'},
        {">ABAP", "", 1, '0'}, {"", ">ABBP", 3, '0'},
        {">AB8P", ">AA8P", 1, '8'}, {">ABAP", ">AAAP", 1, 'A'},  // same group: the structure's own type
        {">ABAP", ">BAAP", 1, '0'}, {"", "", 1, '0'}, {">ABFP", "", 9, 'F'},
    };
    for (const Case& c : cases) {
        EditFixture f;
        TFigure* a = f.Add(TypSequence, 100, 40, "a");
        TFigure* b = f.Add(TypSequence, 100, 200, "b");
        a->File = c.a;
        b->File = c.b;
        // Failure output shows the row's files and hit count, since the table has no trace.
        EXPECT_EQ(LinkStructureCode(*f.box, a, b, c.hits), c.code) << c.a << " / " << c.b << " " << c.hits;
    }
    // Without a, b's first upstream module is taken.
    EditFixture f;
    TFigure* a = f.Add(TypSequence, 100, 40, "a");
    TFigure* b = f.Add(TypSequence, 100, 200, "b");
    a->File = ">AB1P";
    b->AddUpStream(a);
    // With a null owner, the code comes from a's File through b's UpStream[0], as in the first
    // row.
    EXPECT_EQ(LinkStructureCode(*f.box, nullptr, b, 1), '1');
}

// The head is a decision with File ">AA6P", and b is member A:B. M is wired either head -> M -> B
// or B -> M -> EndA. JoinGroup then rewrites the head's Hint and gives M a member File.
TEST(JoinGroup, PlaceholdersInTheHeadsCode) {
    struct Case { const char* hint; bool before; char code; int hits; const char* out; const char* file; };
    const Case cases[] = {
        // After B: "@B" becomes "@B", "@C".
        {"while(c)\r\n{\r\n@B\r\n}", false, '0', 1, "while(c)\r\n{\r\n@B\r\n@C\r\n}", ">AC6S"},
        // Before B: "@C" comes first.
        {"while(c)\r\n{\r\n@B\r\n}", true, '0', 1, "while(c)\r\n{\r\n@C\r\n@B\r\n}", ">AC6S"},
        // A statement that ends in ";" keeps it, and the new one gets its own.
        {"while(c)\r\n{\r\n@B;\r\n}", false, '0', 1, "while(c)\r\n{\r\n@B;\r\n@C;\r\n}", ">AC6S"},
        {"while(c)\r\n{\r\n@B;\r\n}", true, '0', 1, "while(c)\r\n{\r\n@C;\r\n@B;\r\n}", ">AC6S"},
        // The new placeholder right after "if(c)" goes into an else branch.
        {"if(c)\r\n@B\r\n", true, '0', 1, "if(c)\r\n@B\r\nelse\r\n{\r\n@C\r\n}\r\n", ">AC6S"},
    };
    for (const Case& c : cases) {
        EditFixture f;
        TFigure* head = f.Add(TypDecision, 100, 40, "CA");
        head->File = ">AA6P";
        head->Hint = c.hint;
        TFigure* b = f.Add(TypSequence, 100, 200, "A:B");
        b->File = ">AB6P";
        TFigure* m = f.Add(TypSequence, 100, 300, "M");
        TFigure* after = f.Add(TypEnd, 100, 400, "EndA");
        // Only M's own DownStream and UpStream are set. The neighbouring modules are not linked
        // back to M.
        if (c.before) {
            m->DownStream[0] = b;
            m->AddUpStream(head);
        } else {
            m->DownStream[0] = after;
            m->AddUpStream(b);
        }
        // InsertMacroCode and LinkHits are set here directly, as InsertModule would set them
        // before calling JoinGroup.
        f.box->InsertMacroCode = c.code;
        f.box->LinkHits = c.hits;
        JoinGroup(*f.box, 'A', *m);
        EXPECT_EQ(head->Hint, c.out);
        EXPECT_EQ(m->File, c.file);
    }
    // Without a downstream module nothing happens.
    EditFixture f;
    TFigure* m = f.Add(TypSequence, 100, 300, "M");
    JoinGroup(*f.box, 'A', *m);
    EXPECT_EQ(m->File, "");
}

// A do-while head of type 8. The code and hit count decide where "@C" lands. With '8' and two hits
// it goes before "@A", and with one hit after "@B". With intoC, M enters member C.
TEST(JoinGroup, LoopOverrides) {
    struct Case { const char* why; char code; int hits; bool intoC; const char* out; };
    const Case cases[] = {
        // A do-while's decision (the head) below the new member: with two arrows
        // through the point, the new placeholder goes before the head's.
        {"8, two links", '8', 2, false, "do\r\n{\r\n@C\r\n@A\r\n@B\r\n}while(c);"},
        {"8, one link", '8', 1, false, "do\r\n{\r\n@A\r\n@B\r\n@C\r\n}while(c);"},
        // A for loop entering member C: the new one follows the upstream member.
        {"A into C", 'A', 1, true, "do\r\n{\r\n@A\r\n@B\r\n@D\r\nx;\r\n@C\r\n}while(c);"},
        {"0 into C", '0', 1, true, "do\r\n{\r\n@A\r\n@B\r\nx;\r\n@D\r\n@C\r\n}while(c);"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EditFixture f;
        TFigure* head = f.Add(TypDecision, 100, 40, "A:A");
        head->File = ">AA8P";
        head->Hint = "do\r\n{\r\n@A\r\n@B\r\n}while(c);";
        TFigure* b = f.Add(TypSequence, 100, 200, "A:B");
        b->File = ">AB8P";
        TFigure* m = f.Add(TypSequence, 100, 300, "M");
        m->AddUpStream(b);
        // intoC gives the head's code an "x;" line between "@B" and "@C", which shows whether the
        // new placeholder follows "@B" or sits before "@C".
        if (c.intoC) {
            TFigure* cc = f.Add(TypSequence, 100, 400, "A:C");
            cc->File = ">AC8P";
            head->Hint = "do\r\n{\r\n@A\r\n@B\r\nx;\r\n@C\r\n}while(c);";
            m->DownStream[0] = cc;
        } else {
            m->DownStream[0] = head;
        }
        f.box->InsertMacroCode = c.code;
        f.box->LinkHits = c.hits;
        JoinGroup(*f.box, 'A', *m);
        EXPECT_EQ(head->Hint, c.out);
    }
}

TEST(JoinGroup, EnteredFromOutsideTheGroup) {
    // The arrow that enters a do-while from before it shares its last segment
    // with the loop-back arrow: the new member, entered from a module of no
    // group, goes before the head's placeholder and takes the group's type.
    struct Case { const char* why; char code; int hits; const char* out; };
    const Case cases[] = {
        {"8, two links", '8', 2, "do\r\n{\r\n@C\r\n@A\r\n@B\r\n}while(c);"},
        // One link: nothing tells where it goes; the code stays.
        {"8, one link", '8', 1, "do\r\n{\r\n@A\r\n@B\r\n}while(c);"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EditFixture f;
        // Here the head A:A is a sequence and the member A:B is a decision. M sits between BeginA,
        // which has no group, and the head.
        TFigure* head = f.Add(TypSequence, 100, 140, "A:A");
        head->File = ">AA8P";
        head->Hint = "do\r\n{\r\n@A\r\n@B\r\n}while(c);";
        TFigure* b = f.Add(TypDecision, 100, 300, "A:B");
        b->File = ">AB8P";
        TFigure* outside = f.Add(TypStart, 100, 10, "BeginA");
        TFigure* m = f.Add(TypSequence, 100, 80, "M");
        m->AddUpStream(outside);
        m->DownStream[0] = head;
        f.box->InsertMacroCode = c.code;
        f.box->LinkHits = c.hits;
        JoinGroup(*f.box, 'A', *m);
        // The File and Title are set in both rows, even when one link leaves the head's code
        // unchanged.
        EXPECT_EQ(m->File, ">AC8S");
        EXPECT_EQ(m->Title, "A:C");
        EXPECT_EQ(head->Hint, c.out);
    }
}

}  // namespace
}  // namespace qm::test
