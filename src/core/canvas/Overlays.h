#pragma once
// What the mouse work shows over the chart: the rubber band and the dotted
// outline of the module being placed (drawn with inverting pens on the old
// system, painted last here).
namespace qm {

class Canvas;
class TOBox;

void PaintOverlays(const TOBox& box, Canvas& c);

}  // namespace qm
