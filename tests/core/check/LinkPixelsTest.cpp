#include <gtest/gtest.h>

#include "EditFixture.h"
#include "canvas/LinkHitTest.h"
#include "canvas/LinkPixels.h"

namespace qm::test {
namespace {

// S (200,40) -> T (400,300): down at x 248, across at y 150, down at x 448.
struct Scene : EditFixture {
    TFigure *s, *t;
    Scene() {
        s = Add(TypSequence, 200, 40, "S");
        t = Add(TypSequence, 400, 300, "T");
        TLien& l = s->EnsureLink(0);
        for (Point p : {Point{248, 78}, Point{248, 150}, Point{448, 150}, Point{448, 299}}) l.Append(p.x, p.y);
        s->DownStream[0] = t;
        t->AddUpStream(s);
    }
};

TEST(LinkPixels, PenFootprintOutsideModules) {
    struct Case { int zoom; bool bold; int x; int y; bool pixel; };
    const Case cases[] = {
        {2, false, 248, 100, true},  {2, false, 247, 100, false}, {2, false, 249, 100, false},
        {2, true, 247, 100, true},   {2, true, 248, 100, true},   {2, true, 249, 100, false},
        {1, false, 247, 100, true},  {1, false, 249, 100, true},  {1, false, 250, 100, false},
        {2, false, 300, 150, true},  {2, false, 300, 151, false}, {2, true, 300, 149, true},
        {2, false, 248, 80, true},   {2, false, 248, 79, false},  // S covers y 40 .. 79
        {2, false, 448, 299, true},  {2, false, 500, 100, false},
    };
    for (const Case& c : cases) {
        Scene f;
        f.box->Zoom = static_cast<std::uint8_t>(c.zoom);
        f.box->Pbx.Bold = c.bold;
        EXPECT_EQ(IsLinkPixel(*f.box, c.x, c.y), c.pixel) << c.zoom << c.bold << " " << c.x << "," << c.y;
    }
}

TEST(LinkPixels, WhatIsNotDrawnIsNoPixel) {
    Scene f;
    f.box->PreviewChart = true;
    EXPECT_FALSE(IsLinkPixel(*f.box, 248, 100));

    Scene g;
    g.box->LinkSource = g.s;  // the link being drawn is drawn by the mouse handling
    EXPECT_FALSE(IsLinkPixel(*g.box, 248, 100));

    // An impossible coordinate stops the pass: later modules' links are not drawn.
    Scene h;
    TFigure* bad = h.Add(TypSequence, 600, 40, "Bad");
    TFigure* late = h.Add(TypSequence, 800, 40, "Late");
    bad->EnsureLink(0).Append(648, 78);
    bad->Link[0]->Append(648, 3);
    late->EnsureLink(0).Append(848, 78);
    late->Link[0]->Append(848, 200);
    EXPECT_TRUE(IsLinkPixel(*h.box, 248, 100));
    EXPECT_FALSE(IsLinkPixel(*h.box, 848, 150));

    // A collapsed link is not drawn.
    Scene k;
    TLien& l = *k.s->Link[0];
    l.Reset();
    l.Append(248, 78);
    l.Append(260, 83);
    EXPECT_FALSE(IsLinkPixel(*k.box, 250, 80));
}

TEST(LinkPixels, AnyPixelInABox) {
    Scene f;
    EXPECT_TRUE(AnyLinkPixelIn(*f.box, {240, 90, 260, 110}));
    EXPECT_FALSE(AnyLinkPixelIn(*f.box, {250, 90, 300, 140}));
    EXPECT_TRUE(AnyLinkPixelIn(*f.box, {300, 140, 301, 151}));
    EXPECT_FALSE(AnyLinkPixelIn(*f.box, {200, 40, 296, 79}));  // all inside S
}

TEST(Snap, FindsTheNearestLinePixelAndTellsItsDirection) {
    struct Case { bool bold; Point mouse; int bits; Point snapped; };
    const Case cases[] = {
        {false, {244, 100}, kSnapVertical, {248, 100}},
        {false, {241, 100}, kSnapVertical, {248, 100}},
        {false, {240, 100}, 0, {240, 100}},
        {false, {300, 146}, kSnapHorizontal, {300, 150}},
        {false, {252, 146}, kSnapVertical | kSnapHorizontal, {248, 150}},
        {true, {244, 100}, kSnapVertical, {247, 100}},
        // On a line, the scan along it stops at its first pixel, 7 before the mouse.
        {false, {248, 100}, kSnapVertical, {248, 93}},
    };
    for (const Case& c : cases) {
        Scene f;
        f.box->Pbx.Bold = c.bold;
        f.box->MousePoint = c.mouse;
        EXPECT_EQ(Snap(*f.box), c.bits) << c.mouse.x << "," << c.mouse.y;
        EXPECT_EQ(f.box->SnapPoint, c.snapped) << c.mouse.x << "," << c.mouse.y;
    }
}

TEST(Snap, ThenHitTestOnABoldLine) {
    Scene f;
    f.box->Pbx.Bold = true;
    f.box->MousePoint = {244, 100};
    Snap(*f.box);
    ASSERT_TRUE(LinkHitTest(*f.box, true, 0));  // PX + 1 = x with bold
    EXPECT_EQ(f.box->LinkOwner, f.s);
    EXPECT_TRUE(f.box->VerticalHit);
    EXPECT_EQ(f.box->HitPoint, (Point{248, 100}));
}

TEST(Snap, ThenHitTestAtEveryZoomAndPen) {
    // The link is drawn 3 pixels wide at zooms 0 and 1 and 1 + bold from zoom 2
    // on; at every zoom a snapped mouse must find and hit the line it is near.
    struct Case { Point mouse; int bits; bool vertical; Point hit; };
    const Case cases[] = {
        {{244, 100}, kSnapVertical, true, {248, 100}},
        {{300, 146}, kSnapHorizontal, false, {300, 150}},
    };
    for (int zoom = 0; zoom <= 4; ++zoom) {
        for (bool bold : {false, true}) {
            for (const Case& c : cases) {
                SCOPED_TRACE("zoom " + std::to_string(zoom) + (bold ? " bold " : " ") +
                             std::to_string(c.mouse.x) + "," + std::to_string(c.mouse.y));
                Scene f;
                f.box->Zoom = static_cast<std::uint8_t>(zoom);
                f.box->Pbx.Bold = bold;
                f.box->MousePoint = c.mouse;
                EXPECT_EQ(Snap(*f.box), c.bits);
                ASSERT_TRUE(LinkHitTest(*f.box, true, 0));
                EXPECT_EQ(f.box->LinkOwner, f.s);
                EXPECT_EQ(f.box->VerticalHit, c.vertical);
                EXPECT_EQ(f.box->HitPoint, c.hit);
                EXPECT_EQ(f.box->LinkHits, 1);
            }
        }
    }
}

}  // namespace
}  // namespace qm::test
