#pragma once
// Placing a module made by the toolbar or a menu: its outline follows the
// mouse on the 8-pixel grid until a left click drops it or a right click
// cancels it.
#include "chart/Geometry.h"

namespace qm {

class TOBox;
class TFigure;

// The left and top of m with its centre on the mouse, on the 8-pixel grid and
// never beyond the left or top edge of the page.
Point PlacementPosition(const TFigure& m, Point mouse);

// Moves the outline of the module being placed to the mouse.
void FollowPlacement(TOBox& box, Point mouse);

enum class DropResult {
    NothingPlaced,  // no module was being placed
    Placed,
    Aborted,        // dropped on an arrow and the user gave up: the module is gone
};

// Drops the module being placed at the mouse. Over a link the user is asked
// whether to abort. A placed module is shown, current, the auto-link source
// (tracing from the previous one in auto-link mode) and takes the look letter.
DropResult DropPlacedModule(TOBox& box, Point mouse);

// Drops the module being placed at the mouse without asking: it moves down by
// its own height while it lies on a link, at most 4 times.
bool PlaceWithoutAsking(TOBox& box, Point mouse);

// Right click while placing: the module goes and nothing is being placed.
void CancelPlacement(TOBox& box);

// The look and title a sequence button's letter gives ("I", "E", "S", "D",
// "F", "A", "M"); other letters change nothing.
void ApplyPlacementLetter(TFigure& m, char letter);

}  // namespace qm
