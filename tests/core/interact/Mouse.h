#pragma once
// Drives a chart's mouse work with plain events, as the view does.
#include "EditFixture.h"
#include "canvas/CanvasInteraction.h"

namespace qm::test {

struct Mouse {
    explicit Mouse(TOBox& box) : ui(box) {}
    CanvasInteraction ui;

    void moveTo(int x, int y, bool left = false) {
        MouseInput e;
        e.page = {x, y};
        e.leftHeld = left;
        e.anyHeld = left;
        ui.move(e);
    }
    void press(int x, int y, MouseButton b = MouseButton::Left, bool control = false) {
        MouseInput e;
        e.button = b;
        e.page = {x, y};
        e.control = control;
        ui.press(e);
    }
    void release(int x, int y, MouseButton b = MouseButton::Left) {
        MouseInput e;
        e.button = b;
        e.page = {x, y};
        ui.release(e);
    }
    void click(int x, int y, MouseButton b = MouseButton::Left) {
        moveTo(x, y);
        press(x, y, b);
        release(x, y, b);
    }
    // Press at `from`, move with the button held through each step, release at the last.
    void drag(Point from, std::initializer_list<Point> steps) {
        moveTo(from.x, from.y);
        press(from.x, from.y);
        Point last = from;
        for (Point p : steps) {
            moveTo(p.x, p.y, true);
            last = p;
        }
        release(last.x, last.y);
    }
};

// A link without target drawn straight down from (x, y0) to (x, y1), owned by
// a module far away: link pixels where a test wants them.
inline void AddLooseLink(EditFixture& f, int x, int y0, int y1) {
    TFigure* owner = f.Add(TypSequence, 2000, 2000, "Owner");
    TLien& l = owner->EnsureLink(0);
    l.Append(x, y0);
    l.Append(x, y1);
}

}  // namespace qm::test
