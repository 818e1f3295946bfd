#pragma once
// Changing a chart's zoom: every position, size and link coordinate is rescaled.
namespace qm {

class TOBox;

// Rescales the chart from its zoom to n (0..4, and 5 for the print preview)
// and sets the font size. Refused with a warning while direct edit is on.
// After a zoom to 2 or below (and not while drawing onto a target) the chart
// check runs silently; otherwise the chart repaints.
// Returns true when the zoom changed.
bool SetZoom(TOBox& box, int n);

// "In" and "Out" of the zoom menu: one step, within 0..4.
bool ZoomIn(TOBox& box);
bool ZoomOut(TOBox& box);

}  // namespace qm
