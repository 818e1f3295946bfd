#pragma once
// Painting a whole chart: on screen as the chart box shows it, or onto a
// target (a picture or a printed page).
#include <optional>
#include <vector>

#include "canvas/LinkPainter.h"
#include "chart/Geometry.h"

namespace qm {

class Canvas;
class TOBox;

// Where the chart box sits, for the screen paint. The canvas takes page
// coordinates: the view translates by the scroll position.
struct ScreenArea {
    Rect visible;         // page rectangle to repaint: nothing wholly outside it is drawn
    int boxTop = 0;       // the chart box's top in its parent
    int boxHeight = 600;  // the chart box's height
};

// The chart box on screen: background, grid while a module is pressed (or when
// wanted), shadows, links with their heads, the page frame, the modules in
// creation order, the red frame of a picture copy, and the grid again over a
// selection drag. Returns the link that stopped the pass, if one did: hand it
// to ReportLinkFault once painting is over.
std::optional<LinkFault> PaintChartBox(TOBox& box, Canvas& c, const ScreenArea& area);

// The chart onto a target, in the screen's layers: module shadows, then links
// with their shadows and heads, then the modules in creation order, at page
// positions (translate the canvas to place them). No grid, no page frame.
// selectedOnly: only the selected modules and their own links. Returns the
// links that stopped.
std::vector<LinkFault> RenderChartOnTarget(TOBox& box, Canvas& c, bool selectedOnly);

}  // namespace qm
