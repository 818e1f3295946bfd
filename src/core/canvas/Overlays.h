#pragma once
// What the mouse work shows over the chart: the rubber band and the dotted
// outline of the module being placed (drawn with inverting pens on the old
// system, painted last here).
#include <vector>

#include "chart/Geometry.h"

namespace qm {

class Canvas;
class TOBox;

void PaintOverlays(const TOBox& box, Canvas& c);

// The points of the segments a segment drag shows in its inverting pen (the
// moved segment and one on each side), none when no segment drag runs.
std::vector<Point> SegmentDragPoints(const TOBox& box);

}  // namespace qm
