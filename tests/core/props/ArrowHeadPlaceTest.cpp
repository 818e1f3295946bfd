// The arrow head dialog's rules.
#include <gtest/gtest.h>

#include "EditFixture.h"
#include "chart/UndoRing.h"
#include "props/ArrowHeadPlace.h"

namespace qm::test {
namespace {

// Fixture: sequence module A with link 0 holding the given number of points, starting at (250,141)
// and stepping 10 in both coordinates. Head starts at 4, and the chart's LinkOwner and LinkIndex
// point at that link, as the arrow head dialog expects.
struct Linked {
    EditFixture f;
    TFigure* a;
    Linked(int points) {
        a = f.Add(TypSequence, 200, 100, "A");
        TLien& l = a->EnsureLink(0);
        for (int p = 0; p < points; ++p) l.Append(250 + 10 * p, 141 + 10 * p);
        l.Head = 4;
        f.box->LinkOwner = a;
        f.box->LinkIndex = 0;
    }
};

// With no LinkOwner nothing opens and no dialog appears; with an owner whose LinkIndex has no
// link, a warning is shown instead.
TEST(ArrowHeadPlace, NothingWithoutLinkOwnerAndAWarningWithoutLink) {
    Linked s(5);
    s.f.box->LinkOwner = nullptr;
    EXPECT_FALSE(OpenArrowHead(*s.f.box));
    EXPECT_TRUE(s.f.dialogs.shown.empty());

    s.f.box->LinkOwner = s.a;
    s.f.box->LinkIndex = 1;
    EXPECT_FALSE(OpenArrowHead(*s.f.box));
    ASSERT_NE(s.f.dialogs.lastMessage(), nullptr);
    EXPECT_EQ(s.f.dialogs.lastMessage()->text, "No arrow found");
    EXPECT_EQ(s.f.dialogs.lastMessage()->kind, MsgWarning);
}

TEST(ArrowHeadPlace, RangeFollowsThePointsInUse) {
    struct Case {
        int points;
        int head;
        int maximum, position;
    };
    // Five points: positions 0 to 3, Head 2 to 8.
    for (Case c : {Case{5, 4, 3, 1}, Case{5, 8, 3, 3}, Case{2, 2, 0, 0}, Case{1, 0, 0, 0}, Case{5, 0x84, 3, 1}}) {
        Linked s(c.points);
        s.a->Link[0]->Head = static_cast<std::uint8_t>(c.head);
        auto r = OpenArrowHead(*s.f.box);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->maximum, c.maximum) << c.points;
        EXPECT_EQ(r->position, c.position) << c.points << " " << c.head;
    }
    // Points after a 0 x are not counted.
    Linked s(5);
    // Zeroing the x at Points[6] ends the list after three points, so the maximum drops from 3 to
    // 1.
    s.a->Link[0]->Points[6] = 0;
    EXPECT_EQ(OpenArrowHead(*s.f.box)->maximum, 1);
}

TEST(ArrowHeadPlace, MovingSetsTheHeadWithOneSnapshotPerOpening) {
    Linked s(5);
    TLien& l = *s.a->Link[0];
    bool first = true;
    for (int pos : {0, 3, 2}) {
        // `first` is shared by every move of one opening: the first move that changes Head pushes
        // the snapshot and clears it, so later moves push none.
        SetArrowHeadPosition(*s.f.box, pos, first);
        EXPECT_EQ(l.Head, 2 * pos + 2);
    }
    SetArrowHeadPosition(*s.f.box, 9, first);  // beyond the end: the last
    EXPECT_EQ(l.Head, 8);
    EXPECT_EQ(s.f.box->UndoRing.UndoCount, 1);
    EXPECT_TRUE(s.f.box->Pbx.Modified);
    ASSERT_TRUE(Undo(*s.f.box));
    ASSERT_EQ(s.f.box->ModuleCount(), 1);
    // Undo brings back the Head from before the first move; the mask drops bit 7.
    EXPECT_EQ(s.f.Module(0)->Link[0]->Head & 0x7F, 4);
}

TEST(ArrowHeadPlace, AMoveToWhereTheHeadIsChangesNothing) {
    Linked s(5);
    bool first = true;
    // Position 1 maps to Head 4, so nothing changes, `first` stays true and neither a snapshot nor
    // the modified flag is set.
    SetArrowHeadPosition(*s.f.box, 1, first);  // Head 4 already
    EXPECT_TRUE(first);
    EXPECT_EQ(s.f.box->UndoRing.UndoCount, 0);
    EXPECT_FALSE(s.f.box->Pbx.Modified);
}

}  // namespace
}  // namespace qm::test
