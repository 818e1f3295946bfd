// The coordinate display: page pixels brought to the print scale.
#include <gtest/gtest.h>

#include "EditFixture.h"
#include "canvas/CanvasInteraction.h"

namespace qm::test {
namespace {

// The page point is shifted left by Zoom less one, and zoom 0 is treated like 1; for example, at
// zoom 3, 37 becomes 37 * 4 = 148.
TEST(CoordinateDisplay, ShiftedLeftByZoomLessOne) {
    struct Case {
        int zoom;
        Point page, shown;
    };
    const Case cases[] = {
        {0, {37, 21}, {37, 21}},   {1, {37, 21}, {37, 21}},  {2, {37, 21}, {74, 42}},
        {3, {37, 21}, {148, 84}},  {4, {37, 21}, {296, 168}},
        {2, {-3, -1}, {-6, -2}},  // dragged out of the view
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        EditFixture f;
        f.box->Zoom = static_cast<std::uint8_t>(c.zoom);
        EXPECT_EQ(CanvasInteraction::DisplayedCoordinates(*f.box, c.page), c.shown);
    }
}

// Each move reports the point, over the page or over a module; at the fixture's zoom, {10, 20} is
// shown as {20, 40}.
TEST(CoordinateDisplay, EveryMoveReportsIt) {
    EditFixture f;
    CanvasInteraction ui(*f.box);
    std::vector<Point> shown;
    ui.onCoordinates = [&](Point p) { shown.push_back(p); };
    MouseInput e;
    e.page = {10, 20};
    ui.move(e);
    f.Add(TypSequence, 0, 0, "M");
    e.page = {30, 15};  // over the module
    ui.move(e);
    EXPECT_EQ(shown, (std::vector<Point>{{20, 40}, {60, 30}}));
}

}  // namespace
}  // namespace qm::test
