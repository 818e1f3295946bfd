// Segments pushed away from a moving module, and dangling macro arrows
// joining the module put where they end.
#include <gtest/gtest.h>

#include "Mouse.h"
#include "canvas/NudgeSegments.h"
#include "canvas/ReconnectDangling.h"

namespace qm::test {
namespace {

// U (96 x 40) at (100, 40) enters M over a last horizontal segment at yh;
// M's own link leaves over a second segment at yl into T at (100, 400).
struct Nudge {
    EditFixture f;
    TFigure *u, *m, *t;
    Nudge(int mTop, int yh, int yl) {
        u = f.Add(TypSequence, 100, 40, "U");
        m = f.Add(TypSequence, 300, mTop, "M");
        t = f.Add(TypSequence, 100, 400, "T");
        TLien& in = u->EnsureLink(0);
        for (Point p : {Point{148, 79}, {148, yh}, {348, yh}, {348, mTop}}) in.Append(p.x, p.y);
        u->DownStream[0] = m;
        m->AddUpStream(u);
        TLien& out = m->EnsureLink(0);
        for (Point p : {Point{348, mTop + 38}, {348, yl}, {148, yl}, {148, 400}}) out.Append(p.x, p.y);
        m->DownStream[0] = t;
        t->AddUpStream(m);
    }
};

TEST(NudgeSegments, PushesTheNearSegmentAwayFromTheMovingModule) {
    struct Case {
        const char* name;
        int lastTop;  // the top at the previous move
        int mTop, yh, yl;
        int yhAfter, ylAfter;
    };
    const Case cases[] = {
        {"moved up onto the entering segment: raised", 300, 200, 195, 300, 187, 300},
        {"moved up, segment 8 above the top: stays", 300, 200, 192, 300, 192, 300},
        {"moved up under the source, segment 8 below it: stays", 300, 90, 88, 300, 88, 300},
        {"moved up under the source, segment 9 below it: raised", 300, 90, 89, 300, 81, 300},
        {"same place, leaving segment near the bottom: lowered", 200, 200, 180, 245, 180, 253},
        {"moved down, segment 8 below the bottom: stays", 100, 200, 180, 248, 180, 248},
        {"moved down, lowering would reach the target: stays", 100, 200, 180, 392, 180, 392},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Nudge n(c.mTop, c.yh, c.yl);
        n.f.box->LastTop = c.lastTop;
        NudgeSegments(*n.f.box, *n.m);
        const TLien& in = *n.u->Link[0];
        const TLien& out = *n.m->Link[0];
        EXPECT_EQ(in.Points[3], c.yhAfter);
        EXPECT_EQ(in.Points[5], c.yhAfter);
        EXPECT_EQ(out.Points[3], c.ylAfter);
        EXPECT_EQ(out.Points[5], c.ylAfter);
        EXPECT_EQ(n.f.box->LastTop, c.mTop);
    }
}

// A macro member B keeps an arrow without target, ending at (248, 300).
struct Dangling {
    EditFixture f;
    TFigure *b, *c;
    Dangling(std::uint8_t cTyp, int cLeft, int cTop) {
        b = f.Add(TypSequence, 200, 100, "B");
        b->File = ">AB1P";
        TLien& l = b->EnsureLink(0);
        for (Point p : {Point{248, 138}, {248, 300}}) l.Append(p.x, p.y);
        f.box->DanglingMacroLink = true;
        c = f.Add(cTyp, cLeft, cTop, "C");
        f.box->CurrentModule = c;
    }
};

TEST(ReconnectDangling, JoinsArrowsEndingNearTheCurrentModulesTop) {
    struct Case {
        const char* name;
        std::uint8_t typ;
        int left, top;  // C is 96 wide: its top centre is left + 48
        int zoom;
        bool joins;
    };
    const Case cases[] = {
        {"right under the end", TypSequence, 200, 300, 2, true},
        {"30 right", TypSequence, 230, 300, 2, true},
        {"31 right", TypSequence, 231, 300, 2, false},
        {"30 left", TypSequence, 170, 300, 2, true},
        {"end 30 above the top", TypSequence, 200, 330, 2, true},
        {"end 31 above the top", TypSequence, 200, 331, 2, false},
        {"end 20 below the top", TypSequence, 200, 280, 2, true},
        {"end 21 below the top", TypSequence, 200, 279, 2, false},
        {"an end module", TypEnd, 200, 300, 2, true},
        {"a start never", TypStart, 200, 300, 2, false},
        {"only at zoom 1", TypSequence, 200, 300, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dangling d(c.typ, c.left, c.top);
        d.f.box->Zoom = static_cast<std::uint8_t>(c.zoom);
        d.c->Width = 96;
        EXPECT_EQ(ReconnectDangling(*d.f.box), c.joins ? 1 : 0);
        EXPECT_EQ(d.b->DownStream[0], c.joins ? d.c : nullptr);
        EXPECT_EQ(d.c->UpStream.Count(), c.joins ? 1 : 0);
        EXPECT_EQ(d.f.box->DanglingMacroLink, !c.joins);
        if (c.joins) {
            EXPECT_EQ(d.b->Link[0]->LastPoint(), (Point{c.left + 48, c.top}));
        }
        // A joined arrow flashes: five drawings 25 ms apart.
        EXPECT_EQ(d.f.dialogs.waits, c.joins ? std::vector<int>(4, 25) : std::vector<int>{});
        EXPECT_TRUE(d.f.box->Pbx.FlashLinks.empty());
    }
}

// The flag stays while another arrow still has no target, so that arrow keeps
// its colour and can still be joined by the next module put under it.
// What each of the five drawings shows: the joined link in lime, then in the
// background colour, and so on.
TEST(ReconnectDangling, TheJoinedArrowFlashes) {
    Dangling d(TypSequence, 200, 300);
    std::vector<std::pair<Colour, std::size_t>> drawn;
    d.f.box->onRepaint = [&] {
        if (!d.f.box->Pbx.FlashLinks.empty())
            drawn.emplace_back(d.f.box->Pbx.FlashColour, d.f.box->Pbx.FlashLinks.size());
    };
    ASSERT_EQ(ReconnectDangling(*d.f.box), 1);
    const Colour lime = 0x00FF00, back = d.f.box->colours().BackgroundColour;
    EXPECT_EQ(drawn, (std::vector<std::pair<Colour, std::size_t>>{{lime, 1}, {back, 1}, {lime, 1}, {back, 1}, {lime, 1}}));
}

TEST(ReconnectDangling, FlagStaysWhileAnArrowIsStillWithoutTarget) {
    Dangling d(TypSequence, 200, 300);
    TFigure* other = d.f.Add(TypSequence, 600, 100, "O");
    other->File = ">AC1P";
    TLien& l = other->EnsureLink(0);
    l.Append(648, 138);
    l.Append(648, 300);
    EXPECT_EQ(ReconnectDangling(*d.f.box), 1);
    EXPECT_TRUE(d.f.box->DanglingMacroLink);
    TFigure* e = d.f.Add(TypEnd, 600, 300, "E");
    d.f.box->CurrentModule = e;
    EXPECT_EQ(ReconnectDangling(*d.f.box), 1);
    EXPECT_FALSE(d.f.box->DanglingMacroLink);
    EXPECT_EQ(other->DownStream[0], e);
}

// Dropping a module from the toolbar under a dangling arrow joins it.
TEST(ReconnectDangling, APlacedModuleJoinsTheArrowEndingAtIt) {
    EditFixture f;
    TFigure* b = f.Add(TypSequence, 200, 100, "B");
    b->File = ">AB1P";
    TLien& l = b->EnsureLink(0);
    l.Append(248, 138);
    l.Append(248, 200);
    f.box->DanglingMacroLink = true;
    TFigure* m = f.box->NewModule();
    m->SetTyp(TypSequence);
    f.box->ModuleBeingPlaced = m;
    Mouse mouse(*f.box);
    mouse.click(248, 225);  // top 205 (on the grid: 200)
    EXPECT_TRUE(m->Visible);
    EXPECT_EQ(b->DownStream[0], m);
    EXPECT_FALSE(f.box->DanglingMacroLink);
}

}  // namespace
}  // namespace qm::test
