#pragma once
// Editing existing links with the mouse: the pointer tells what lies under it,
// a drag moves a segment sideways (and the matching segments of the other
// arrows into the same module), a release on an insertion place offers to
// insert a module.
#include "chart/Geometry.h"

namespace qm {

class TOBox;

// The pointer over the page with no button, no link drawn, nothing placed:
// returns the cursor (arrow, horizontal or vertical sizing over a movable
// segment, insert over a segment leaving or entering a module) and chooses
// the popup menu.
int PointerOverPage(TOBox& box, Point mouse);

// The left button goes down on the page showing `cursor`.
void PressPage(TOBox& box, int cursor);

// A move with the left button held on the page: the segment follows the mouse.
// Returns the cursor the page shows afterwards (the insert cursor turns into
// a sizing or a no-entry cursor after a few moves).
int DragSegment(TOBox& box, Point mouse, int cursor);

// The left button comes up on the page: the insertion offer on the insert
// cursor, or the end of a segment drag with its propagation to the arrows
// sharing the segment. Returns true when a segment drag ended.
bool ReleaseSegment(TOBox& box, Point mouse, int cursor);

}  // namespace qm
