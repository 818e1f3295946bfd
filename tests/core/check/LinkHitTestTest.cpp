#include <gtest/gtest.h>

#include "EditFixture.h"
#include "canvas/LinkHitTest.h"

namespace qm::test {
namespace {

// A: a Z from output 0; D: a decision whose side output runs right then down.
struct Scene : EditFixture {
    TFigure *a, *d, *t;
    Scene() {
        a = Add(TypSequence, 200, 40, "A");
        d = Add(TypDecision, 600, 40, "CA");
        t = Add(TypSequence, 400, 400, "T");
        TLien& l = a->EnsureLink(0);
        for (Point p : {Point{248, 78}, Point{248, 150}, Point{448, 150}, Point{448, 300}, Point{448, 300},
                        Point{448, 399}})
            l.Append(p.x, p.y);
        TLien& s = d->EnsureLink(1);
        for (Point p : {Point{696, 70}, Point{800, 70}, Point{800, 350}, Point{448, 350}, Point{448, 399}})
            s.Append(p.x, p.y);
        a->DownStream[0] = d->DownStream[1] = t;
    }
};

TEST(LinkHitTest, EveryAndFirstIndexRules) {
    struct Case {
        Point snap; bool every; int first;
        bool hit; char owner; int index; int pointIndex; bool vertical; int hits;
    };
    const Case cases[] = {
        // The first vertical segment of A (j = 0): only with every, or first 0.
        {{248, 100}, true, 4, true, 'A', 0, 2, true, 1},
        {{248, 100}, false, 4, false, 0, 0, 0, false, 0},
        {{248, 100}, false, 0, true, 'A', 0, 2, true, 1},
        // A's horizontal run (j = 2).
        {{300, 150}, false, 4, true, 'A', 0, 2, false, 1},
        // A's vertical at x 448 (j = 4): PointIndex is j + 2 on output 0.
        {{448, 200}, false, 4, true, 'A', 0, 6, true, 1},
        // The last segment is hit only with every; two links share it there.
        {{448, 380}, true, 4, true, 'A', 0, 10, true, 2},
        {{448, 380}, false, 4, false, 0, 0, 0, false, 0},
        // The side output's first horizontal segment (j = 0 <= i + 1) needs every.
        {{750, 70}, false, 0, false, 0, 0, 0, false, 0},
        {{750, 70}, true, 0, true, 'D', 1, 0, false, 1},
        // Its vertical at x 800 (j = 2): PointIndex j on output 1.
        {{800, 200}, false, 0, true, 'D', 1, 2, true, 1},
        {{800, 200}, false, 4, false, 0, 0, 0, false, 0},
        {{801, 200}, true, 0, false, 0, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.snap.x) + "," + std::to_string(c.snap.y) + (c.every ? " every" : ""));
        Scene f;
        f.box->SnapPoint = c.snap;
        EXPECT_EQ(LinkHitTest(*f.box, c.every, static_cast<std::uint8_t>(c.first)), c.hit);
        EXPECT_EQ(f.box->LinkHits, c.hits);
        if (!c.hit) continue;
        EXPECT_EQ(f.box->LinkOwner, c.owner == 'A' ? f.a : f.d);
        EXPECT_EQ(f.box->LinkIndex, c.index);
        EXPECT_EQ(f.box->PointIndex, c.pointIndex);
        EXPECT_EQ(f.box->VerticalHit, c.vertical);
        EXPECT_EQ(f.box->HitPoint, c.snap);
    }
}

TEST(LinkHitTest, AZeroCoordinateEndsTheScan) {
    Scene f;
    f.a->Link[0]->Points[4] = 0;  // x of the third point
    f.box->SnapPoint = {448, 200};
    EXPECT_FALSE(LinkHitTest(*f.box, true, 0));
}

}  // namespace
}  // namespace qm::test
