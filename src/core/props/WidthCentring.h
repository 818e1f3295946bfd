#pragma once
// After the module width changes, modules and the link points at their left
// move by half the change, so that the chart stays centred on the old places.
namespace qm {

class TOBox;

// The shift for a width change from oldWidth to the chart's ModuleWidth (both
// zoom-0 lengths): half the difference at the chart's zoom, toward zero.
int CentringShift(const TOBox& box, int oldWidth);

// Moves each module by the shift, and each x coordinate of its links that is
// not to the right of its new right edge. The move stops at the first
// coordinate that would leave the page (0 or below, or within a module width of
// the right edge, at the chart's zoom); what was not reached stays put.
void CentreAfterWidthChange(TOBox& box, int oldWidth);

}  // namespace qm
