#pragma once
// Link pixels, decided geometrically: the pen footprint of the drawn link
// segments, outside the boxes of the shown modules. The renderer draws the
// same segments with the same pen width, so what is drawn is what is hit.
#include <vector>

#include "chart/Geometry.h"

namespace qm {

class TOBox;
class TFigure;

struct DrawnSegment {
    Point from;
    Point to;
    const TFigure* owner = nullptr;
    int output = 0;
};

// Pen width of links: 3 below zoom 2, else 1 + bold. Defined once, with the
// link painter, so the pixels hit are those of the pen that draws.
int LinkPenWidth(const TOBox& box);

// From the first pixel of a link's pen footprint to the line itself: what the
// snap's first pixel must be moved by to land on the link's coordinate.
inline int LinkPenOffset(const TOBox& box) { return LinkPenWidth(box) / 2; }

// The segments a repaint draws, in drawing order: every module's link 0, then
// link 1 of a decision; the link being drawn with the mouse and collapsed links
// are left out, a link stops before an impossible coordinate and the pass
// stops with it. Pure: nothing in the chart changes.
std::vector<DrawnSegment> DrawnLinkSegments(const TOBox& box);

// The pixels a pen of width w covers across a line at coordinate c.
inline int PenLow(int c, int w) { return c - w / 2; }
inline int PenHigh(int c, int w) { return c - w / 2 + w - 1; }

// False in a preview chart.
bool IsLinkPixel(const TOBox& box, int x, int y);

// Whether any link pixel lies in r (right and bottom exclusive).
bool AnyLinkPixelIn(const TOBox& box, const Rect& r);

// Snap bits.
constexpr int kSnapVertical = 1;    // a vertical line crosses the horizontal scan
constexpr int kSnapHorizontal = 2;  // a horizontal line crosses the vertical scan

// Moves SnapPoint onto the nearest link pixel around MousePoint, scanning 7
// pixels each way, and tells which segments lie under the mouse: a line is
// under it when the scan across it meets exactly one pen width of pixels.
int Snap(TOBox& box);

}  // namespace qm
