#pragma once
// Drawing the links of a chart: shadows, polylines and arrow heads.
#include <vector>

#include "chart/Colours.h"
#include "chart/Geometry.h"

namespace qm {

class Canvas;
class TOBox;
class TFigure;
class TLien;

constexpr Colour kDanglingLinkColour = 0x0070E0;  // orange (224, 112, 0)

// A link whose drawing stopped at an impossible coordinate.
struct LinkFault {
    TFigure* module = nullptr;
    int output = 0;
};

// How many points of a link can be drawn: all of them, or those before the
// first impossible coordinate (none when the first point is impossible). While
// the user draws a link only the first point is judged.
struct LinkScan {
    int points = 0;
    bool stopped = false;
};
LinkScan ScanLink(const TOBox& box, const TLien& link);

// The triangle of a link's arrow head, or nothing when the link shows none
// (no head index, collapsed, or a head index that names no drawn point).
std::vector<Point> ArrowHeadTriangle(const TOBox& box, const TLien& link);

// The pen of every link: the foreground in monochrome drawing, else the chart's
// link colour; 3 wide below zoom 2, else 1 + bold.
Colour LinkPenColour(const TOBox& box);
int LinkPenWidth(const TOBox& box);

// While a drag moves modules, the arrows that moved with them (leaving or
// entering the pressed module, or the selection) show red, in the foreground
// colour under monochrome drawing, until the release.
bool FollowsDrag(const TOBox& box, const TFigure& m, int output);

// Outputs whose links a module draws: 2 for a decision, else 1.
int DrawnOutputs(const TFigure& m);

// The links of m (link 0, then link 1 of a decision). Returns false when a link
// stopped at an impossible coordinate, and names it in *fault.
bool DrawModuleLinks(TOBox& box, TFigure& m, Canvas& c, LinkFault* fault);

// The arrow heads of m, filled with the pen colour (FullArrowHead) or with the
// current brush.
void DrawArrowHeads(const TOBox& box, const TFigure& m, Canvas& c);

// Every link and head in creation order, skipping the link being drawn with the
// mouse. On screen the pass ends at the first stopped link; onto a target it
// goes on with the next module, so a picture loses only the bad link. Returns
// the stopped links. A link wholly outside *cull is only checked, not drawn.
std::vector<LinkFault> DrawAllLinks(TOBox& box, Canvas& c, bool target, bool selectedOnly = false,
                                    const Rect* cull = nullptr);

// After drawing: warns about a stopped link and erases it, by the rules of the
// link check. Call outside of painting.
void ReportLinkFault(TOBox& box, const LinkFault& fault);

}  // namespace qm
