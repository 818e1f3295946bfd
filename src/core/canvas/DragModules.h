#pragma once
// Pressing, dragging and releasing modules: one module alone on the 8-pixel
// grid, or the whole selection in steps of at least 8 pixels.
#include "chart/Geometry.h"

namespace qm {

class TOBox;
class TFigure;

// Left button down on m showing the move cursor: a selected module starts a
// selection drag from the mouse, any other is pressed alone.
void PressModule(TOBox& box, TFigure& m, Point page);

// The mouse moved to `page` while m is pressed or dragged with the selection.
// The first step of a drag pushes an undo snapshot. Returns true when modules moved.
bool DragModule(TOBox& box, TFigure& m, Point page);

// Left button up on m: a module let go on the lower part of a sequence at zoom
// 1 goes below it, the drag ends, and a dragged selection settles on the grid.
void ReleaseModule(TOBox& box, TFigure& m);

// The sequence m would be placed below when let go where it is, if any.
TFigure* SequenceToDropOn(const TOBox& box, const TFigure& m);

}  // namespace qm
