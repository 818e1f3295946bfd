// Each thing the user does to a chart is undone by one undo, no more and no
// less: after an earlier edit, the action changes the chart and a single undo
// brings back the chart exactly as the earlier edit left it.
#include <gtest/gtest.h>

#include <functional>

#include "Mouse.h"
#include "canvas/Cursors.h"
#include "canvas/LinkTrace.h"
#include "chart/ChartClipboard.h"
#include "chart/CreateModule.h"
#include "chart/KeyCommands.h"
#include "chart/UndoRing.h"

namespace qm::test {
namespace {

void SetPoints(TFigure& from, TFigure& to, std::initializer_list<Point> pts) {
    TLien& l = from.EnsureLink(0);
    l.Reset();
    for (Point p : pts) l.Append(p.x, p.y);
    from.DownStream[0] = &to;
    to.AddUpStream(&from);
}

// Two arrows, from A and from B, run into T through the vertical at x 400;
// F is a free sequence; S leads into G.
struct Scene {
    EditFixture f;
    Mouse mouse{*f.box};
    TFigure *a, *b, *t, *free, *g;
    Scene() {
        a = f.Add(TypSequence, 96, 40, "A");
        b = f.Add(TypSequence, 452, 40, "B");
        t = f.Add(TypSequence, 296, 300, "T");
        free = f.Add(TypSequence, 800, 400, "F");
        TFigure* s = f.Add(TypStart, 1000, 480, "S");
        g = f.Add(TypSequence, 1000, 600, "G");
        SetPoints(*a, *t, {{144, 79}, {144, 120}, {400, 120}, {400, 250}, {344, 250}, {344, 299}});
        SetPoints(*b, *t, {{500, 79}, {500, 100}, {400, 100}, {400, 250}, {344, 250}, {344, 299}});
        TraceLink(*f.box, s, g, 0, false, 0);
        // The pointer over a module gives an empty hint its text: give them theirs.
        for (const auto& m : f.box->Modules()) m->Hint = m->Title;
    }
    void select(TFigure* m) { m->DrawColour = f.box->colours().SelectionColour; }
};

TEST(OneActionOneUndo, EveryActionIsUndoneByOneUndo) {
    struct Case {
        const char* name;
        std::function<void(Scene&)> act;
    };
    const Case cases[] = {
        {"dropping a new module",
         [](Scene& s) {
             ASSERT_NE(CreateModule(*s.f.box, TypSequence, 0), nullptr);
             s.mouse.click(1200, 600);
         }},
        {"dropping a new module that auto link joins to the last one",
         [](Scene& s) {
             s.f.box->Pbx.AutoLink = true;
             s.f.box->AutoLinkSource = s.free;
             ASSERT_NE(CreateModule(*s.f.box, TypSequence, 0), nullptr);
             s.mouse.click(848, 600);
             ASSERT_NE(s.free->Link[0], nullptr);
         }},
        {"Ctrl+X",
         [](Scene& s) {
             s.select(s.free);
             ChartControlChar(*s.f.box, 24);
             ASSERT_FALSE(s.f.box->Owns(s.free));
         }},
        {"the Cut menu",
         [](Scene& s) {
             s.select(s.free);
             ASSERT_TRUE(CutFromMenu(*s.f.box));
         }},
        {"Ctrl+V",
         [](Scene& s) {
             s.select(s.free);
             ASSERT_TRUE(Copy(*s.f.box, true));
             ChartControlChar(*s.f.box, 22);
             ASSERT_EQ(s.f.box->ModuleCount(), 7);
         }},
        {"dragging a segment that another arrow shares",
         [](Scene& s) {
             s.mouse.drag({400, 180}, {{420, 180}, {440, 180}});
             ASSERT_EQ(PointsOf(s.b->Link[0].get()), "500,79 500,100 440,100 440,250 344,250 344,299");
         }},
        {"dragging a module onto a sequence, which places it below",
         [](Scene& s) {
             // G has one arrow in: released over F's lower edge it goes below F.
             s.mouse.drag({1040, 620}, {{840, 460}});
             ASSERT_EQ(s.free->DownStream[0], s.g);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        // An earlier edit, with its own snapshot.
        PushUndo(*s.f.box);
        s.free->Title = "Earlier";
        const std::string earlier = s.f.Text();
        c.act(s);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_NE(s.f.Text(), earlier);
        ASSERT_TRUE(Undo(*s.f.box));
        EXPECT_EQ(s.f.Text(), earlier);
    }
}

}  // namespace
}  // namespace qm::test
