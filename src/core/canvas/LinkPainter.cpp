/*
 * Paints a chart's links in one pass over its modules. DrawAllLinks sets the pen and brush,
 * DrawModuleLinks draws each output through DrawLink, and DrawArrowHeads adds the triangles.
 * ScanLink cuts each polyline short at its first impossible coordinate. A link that stops this way
 * is returned as a LinkFault. ReportLinkFault, called after painting, runs the link check, which
 * may warn and erase. Modules whose links lie wholly outside the cull rectangle draw into a
 * NoCanvas instead: their checks and collapsed flags still update, but nothing shows.
 */
#include "canvas/LinkPainter.h"

#include <cstdlib>

#include "canvas/Canvas.h"
#include "canvas/LinkGeometry.h"
#include "canvas/PaintDamage.h"
#include "chart/OBox.h"

namespace qm {

LinkScan ScanLink(const TOBox& box, const TLien& link) {
    LinkScan r;
    const int n = link.PointCount();
    if (n == 0) return r;
    // This mirrors CheckLinkWhileDrawing, without the message or the erase.
    if (!PossibleCoordinate(link.Points[0]) || !PossibleCoordinate(link.Points[1])) {
        r.stopped = true;
        return r;
    }
    r.points = 1;
    for (int p = 1; p < n; ++p) {
        // While a link is drawn with the mouse (LinkSource set), the points after the first are
        // not judged.
        if (!box.LinkSource && (!PossibleCoordinate(link.Points[2 * p]) ||
                                !PossibleCoordinate(link.Points[2 * p + 1]))) {
            r.stopped = true;
            return r;
        }
        r.points = p + 1;
    }
    return r;
}

std::vector<Point> ArrowHeadTriangle(const TOBox& box, const TLien& link) {
    const int h = link.HeadIndex();
    // A head index from a file may be odd or lie past the points in use.
    if (h == 0 || (link.Head & TLien::kHeadFlag) || h < 2 || (h & 1) || h + 1 >= link.PointsNumber)
        return {};
    const int z = box.Zoom;
    const int s = box.ArrowHeadSize >> z;
    const int x = link.Points[h], y = link.Points[h + 1];
    const int xp = link.Points[h - 2], yp = link.Points[h - 1];
    // When the head lies within 15 >> zoom pixels horizontally of the point before it, the last
    // segment counts as vertical. Coming from below (yp > y), the base is drawn at y + s, below
    // the tip; coming from above, it is drawn above the tip.
    if (std::abs(x - xp) < (15 >> z)) {
        const int c = yp > y ? s : -s;
        return {{x, y}, {x - s, y + c}, {x + s, y + c}};
    }
    // For a horizontal segment, a link arriving from the right (x < xp) gets its base to the right
    // of the tip.
    const int c = x < xp ? s : -s;
    return {{x, y}, {x + c, y - s}, {x + c, y + s}};
}

Colour LinkPenColour(const TOBox& box) {
    return (box.Background & kBackgroundMonochrome) ? box.colours().ForegroundColour : box.LinkColour;
}

int LinkPenWidth(const TOBox& box) { return box.Zoom < 2 ? 3 : 1 + (box.Pbx.Bold ? 1 : 0); }

int DrawnOutputs(const TFigure& m) { return m.Typ == TypDecision ? 2 : 1; }

namespace {

constexpr Colour kDragRed = 0x0000FF;

// During a selection drag every selected module counts as dragged; otherwise only CurrentModule
// does.
bool Dragged(const TOBox& box, const TFigure* m) {
    if (!m) return false;
    return box.Pbx.SelectionDrag ? box.IsSelected(*m) : m == box.CurrentModule;
}

}  // namespace

bool FollowsDrag(const TOBox& box, const TFigure& m, int output) {
    // No red is shown when rendering to a target, or when the drag has not moved the links.
    if (!box.ModuleDragging || !box.Pbx.DragMovedLinks || box.Pbx.RenderingToTarget) return false;
    if (output < 0 || output > 1 || !m.Link[output]) return false;
    return Dragged(box, &m) || Dragged(box, m.DownStream[output]);
}

namespace {

std::vector<Point> PointsOf(const TLien& link, int count, int dx, int dy) {
    std::vector<Point> pts;
    pts.reserve(static_cast<std::size_t>(count));
    // dx and dy shift every point; a shadow uses 2, 2.
    for (int p = 0; p < count; ++p) pts.push_back({link.Points[2 * p] + dx, link.Points[2 * p + 1] + dy});
    return pts;
}

// One link; false when it stopped at an impossible coordinate.
bool DrawLink(TOBox& box, TFigure& m, int output, Canvas& c, const Colour penColour) {
    TLien& link = *m.Link[output];
    c.pen.colour = penColour;
    if (FollowsDrag(box, m, output))
        c.pen.colour = (box.Background & kBackgroundMonochrome) ? box.colours().ForegroundColour : kDragRed;
    if (box.DanglingMacroLink) c.pen.colour = m.DownStream[output] ? box.LinkColour : kDanglingLinkColour;
    // A collapsed link is skipped and counts as drawn, so it never causes a fault.
    if (UpdateCollapsed(box, m, link)) return true;
    const LinkScan scan = ScanLink(box, link);
    // With no drawable points, an empty link counts as success and a stopped first point counts as
    // a fault.
    if (scan.points == 0) return !scan.stopped;
    // The shadow is drawn first so that the line paints over it. No shadow is drawn during a
    // module drag.
    if ((box.Background & kBackgroundShadows) && !box.ModuleDragging) {
        const Colour own = c.pen.colour;
        c.pen.colour = box.colours().ShadowColour;
        c.polyline(PointsOf(link, link.PointCount(), 2, 2));
        c.pen.colour = own;
    }
    // A single good point draws nothing.
    if (scan.points > 1) c.polyline(PointsOf(link, scan.points, 0, 0));
    return !scan.stopped;
}

}  // namespace

bool DrawModuleLinks(TOBox& box, TFigure& m, Canvas& c, LinkFault* fault) {
    // Each link may change the pen colour, so the caller's colour is restored on both ways out.
    const Colour penColour = c.pen.colour;
    for (int o = 0; o < DrawnOutputs(m); ++o) {
        if (!m.Link[o]) continue;
        if (!DrawLink(box, m, o, c, penColour)) {
            if (fault) *fault = {&m, o};
            c.pen.colour = penColour;
            return false;
        }
    }
    c.pen.colour = penColour;
    return true;
}

void DrawArrowHeads(const TOBox& box, const TFigure& m, Canvas& c) {
    const Brush kept = c.brush;
    // Without FullArrowHead the brush the caller left is used; in DrawAllLinks that is the
    // background.
    if (box.FullArrowHead) c.brush = Brush{c.pen.colour, true};
    for (int o = 0; o < DrawnOutputs(m); ++o) {
        if (!m.Link[o]) continue;
        std::vector<Point> tri = ArrowHeadTriangle(box, *m.Link[o]);
        if (!tri.empty()) c.polygon(tri);
    }
    c.brush = kept;
}

namespace {

// Takes a link's drawing when none of its pixels would show, so the pass keeps
// its checks and its stop at a bad link.
class NoCanvas : public Canvas {
public:
    void line(Point, Point) override {}
    void polyline(const std::vector<Point>&) override {}
    void polygon(const std::vector<Point>&) override {}
    void rectangle(const Rect&) override {}
    void roundRect(const Rect&, int, int) override {}
    void ellipse(const Rect&) override {}
    void arc(const Rect&, Point, Point) override {}
    void fillRect(const Rect&) override {}
    void text(Point, const std::string&) override {}
    TextSize textSize(const std::string&) override { return {}; }
};

bool LinksOutside(const TOBox& box, const TFigure& m, const Rect& cull) {
    for (int o = 0; o < DrawnOutputs(m); ++o)
        if (m.Link[o] && Intersects(LinkExtent(box, m, *m.Link[o]), cull)) return false;
    return true;
}

}  // namespace

std::vector<LinkFault> DrawAllLinks(TOBox& box, Canvas& screen, bool target, bool selectedOnly,
                                    const Rect* cull) {
    std::vector<LinkFault> faults;
    NoCanvas hidden;
    screen.pen = Pen{LinkPenColour(box), LinkPenWidth(box)};
    // Heads that are not full are filled with the background, never left open.
    screen.brush = Brush{box.colours().BackgroundColour, true};
    for (const auto& owned : box.Modules()) {
        TFigure& m = *owned;
        // The links of the module whose link is being drawn with the mouse are skipped.
        if (&m == box.LinkSource) continue;
        if (selectedOnly && !box.IsSelected(m)) continue;
        Canvas& c = cull && LinksOutside(box, m, *cull) ? hidden : screen;
        // The hidden canvas gets the same pen and brush, so DrawLink's colour handling behaves
        // exactly as it does on screen.
        if (&c == &hidden) {
            hidden.pen = screen.pen;
            hidden.brush = screen.brush;
        }
        LinkFault fault;
        if (!DrawModuleLinks(box, m, c, &fault)) {
            faults.push_back(fault);
            // On screen the pass ends at the first fault; onto a target it moves on to the next
            // module.
            if (!target) break;
            continue;
        }
        // Heads are not drawn while modules are dragged.
        if (!box.ModuleDragging) DrawArrowHeads(box, m, c);
    }
    return faults;
}

void ReportLinkFault(TOBox& box, const LinkFault& fault) {
    // The fault may be stale: its module may have been removed, or its link may be gone, since
    // painting.
    if (!fault.module || !box.Owns(fault.module) || !fault.module->Link[fault.output]) return;
    // Repainting a link that stays would stop the pass again: only after an erase.
    if (CheckLinkWhileDrawing(box, *fault.module, fault.output).erased) box.Repaint();
}

}  // namespace qm
