#pragma once
// Automatic tracing of links and the link straightening commands.
namespace qm {

class TOBox;
class TFigure;
class TLien;

// Traces output i of s to t: a Z down into a lower module, a detour to the
// right of everything (or to sideX when above 0) up into a higher one, and a
// side route out of a decision's "no" output (straight across with direct).
// Refused for an output above 1 or a missing module, or when the link is full.
bool TraceLink(TOBox& box, TFigure* s, TFigure* t, int output, bool direct, int sideX);

// After a module is placed in auto-link mode: links the previous auto-link
// source to it when both types allow it (snapshot first), and makes it the source.
bool AutoLinkPlaced(TOBox& box, TFigure& placed);

// Traces the selected link (LinkOwner, LinkIndex) again to its downstream module.
bool SimplifyLink(TOBox& box);

// Pulls each coordinate within 20 of the same coordinate of the point before
// it onto that value, down the whole link. Links of fewer than 7 coordinates stay.
void OptimizeLinkPoints(TLien& link);

// "Optimize link": the link under SnapPoint (first segments and last one
// excluded), straightened.
bool OptimizeLink(TOBox& box);

// One wheel step on an arrow head: +1 moves it a point further along the link,
// -1 back; refused outside 2 .. PointsNumber - 2.
bool MoveArrowHead(TOBox& box, TFigure& m, int output, int step);

}  // namespace qm
