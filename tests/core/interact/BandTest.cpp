// The rubber band: modules strictly inside a band at least 9 pixels wide get
// selected, every other one deselected.
#include <gtest/gtest.h>

#include "Mouse.h"

namespace qm::test {
namespace {

// A at (96, 96) and B at (296, 96), both 96 x 40.
TEST(RubberBand, SelectsTheModulesStrictlyInside) {
    struct Case {
        const char* name;
        Point from, to;
        bool a, b;
    };
    const Case cases[] = {
        {"around A", {90, 90}, {200, 150}, true, false},
        {"around both", {50, 50}, {500, 200}, true, true},
        {"drawn from the bottom right", {200, 150}, {90, 90}, true, false},
        {"touching A's left edge", {96, 90}, {200, 150}, false, false},
        {"touching A's right edge", {90, 90}, {192, 150}, false, false},
        {"one past A's right edge", {90, 90}, {193, 150}, true, false},
        {"touching A's bottom", {90, 90}, {200, 136}, false, false},
        {"8 wide selects nothing", {120, 50}, {128, 500}, false, false},
        {"9 wide around nothing", {10, 50}, {19, 500}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditFixture f;
        TFigure* a = f.Add(TypSequence, 96, 96, "A");
        TFigure* b = f.Add(TypSequence, 296, 96, "B");
        Mouse mouse(*f.box);
        mouse.moveTo(c.from.x, c.from.y);
        mouse.press(c.from.x, c.from.y);
        mouse.moveTo((c.from.x + c.to.x) / 2, (c.from.y + c.to.y) / 2, true);
        mouse.moveTo(c.to.x, c.to.y, true);
        EXPECT_TRUE(f.box->Pbx.BandShown);
        EXPECT_EQ(f.box->Pbx.BandEnd, c.to);
        mouse.release(c.to.x, c.to.y);
        EXPECT_EQ(a->IsSelected(), c.a);
        EXPECT_EQ(b->IsSelected(), c.b);
        EXPECT_FALSE(f.box->Pbx.BandShown);
        // Nothing moved and nothing was pushed.
        EXPECT_EQ(a->Left, 96);
        EXPECT_EQ(f.box->UndoRing.UndoCount, 0);
    }
}

TEST(RubberBand, APageClickDeselectsAndABandReplacesTheSelection) {
    EditFixture f;
    TFigure* a = f.Add(TypSequence, 96, 96, "A");
    TFigure* b = f.Add(TypSequence, 296, 96, "B");
    f.box->SelectAll();
    Mouse mouse(*f.box);
    mouse.click(700, 700);
    EXPECT_FALSE(a->IsSelected());
    EXPECT_FALSE(b->IsSelected());
    b->DrawColour = f.box->colours().SelectionColour;
    mouse.drag({90, 90}, {{200, 150}});
    EXPECT_TRUE(a->IsSelected());
    EXPECT_FALSE(b->IsSelected());
}

// While a link is being drawn a page click belongs to the link: the
// selection stays and no band runs.
TEST(RubberBand, NoBandAndNoDeselectionWhileALinkIsDrawn) {
    EditFixture f;
    TFigure* a = f.Add(TypSequence, 96, 96, "A");
    TFigure* s = f.Add(TypSequence, 400, 400, "S");
    a->DrawColour = f.box->colours().SelectionColour;
    f.box->LinkSource = s;
    Mouse mouse(*f.box);
    mouse.drag({50, 50}, {{300, 300}});
    EXPECT_TRUE(a->IsSelected());
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// The middle button on the page goes back to zoom 1 and the top-left corner.
TEST(MiddleButton, BackToZoomOneAtTheOrigin) {
    EditFixture f;
    TFigure* a = f.Add(TypSequence, 96, 96, "A");
    f.box->Zoom = 3;
    a->Left = 48;
    a->Top = 48;
    a->Width = 48;
    a->Height = 20;
    f.box->HorzPos = 120;
    f.box->VertPos = 64;
    Mouse mouse(*f.box);
    int resets = 0;
    mouse.ui.onScrollReset = [&] { ++resets; };
    mouse.press(48, 48, MouseButton::Middle);  // on A: nothing
    EXPECT_EQ(f.box->Zoom, 3);
    mouse.press(300, 300, MouseButton::Middle);
    EXPECT_EQ(f.box->Zoom, 2);
    EXPECT_EQ(a->Left, 96);
    EXPECT_EQ(f.box->HorzPos, 0);
    EXPECT_EQ(f.box->VertPos, 0);
    EXPECT_EQ(resets, 1);
}

}  // namespace
}  // namespace qm::test
