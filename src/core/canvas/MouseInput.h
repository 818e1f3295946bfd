#pragma once
// One mouse event as the canvas tools take it: which button, the keys held and
// the position on the page (page pixels at the current zoom).
#include "chart/Geometry.h"

namespace qm {

enum class MouseButton { None, Left, Right, Middle };

struct MouseInput {
    MouseButton button = MouseButton::None;  // the button pressed or released; None for moves
    Point page;
    bool leftHeld = false;  // the left button is down (during moves)
    bool anyHeld = false;   // some button is down (during moves)
    bool control = false;
};

}  // namespace qm
