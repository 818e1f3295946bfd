#include "canvas/Overlays.h"

#include <algorithm>

#include "canvas/Canvas.h"
#include "canvas/LinkPainter.h"
#include "canvas/LinkPixels.h"
#include "chart/OBox.h"

namespace qm {

namespace {

constexpr Colour kOutlineColour = 0x0000FF;  // red

void PaintOutline(const TOBox& box, Canvas& c) {
    const TFigure* m = box.ModuleBeingPlaced;
    if (!box.Pbx.OutlineShown || !m) return;
    const Rect& r = box.Pbx.Outline;
    const int w = r.right - r.left, h = r.bottom - r.top;
    c.pen = Pen{kOutlineColour, 1, PenStyle::Dotted};
    c.brush = Brush{0, false};
    switch (m->Typ) {
        case TypStart:
        case TypEnd:
            // Two lines closed by half circles at both ends.
            c.line({r.left + h / 2, r.top}, {r.right - h / 2, r.top});
            c.line({r.left + h / 2, r.bottom}, {r.right - h / 2, r.bottom});
            c.arc({r.left, r.top, r.left + h, r.bottom + 1}, {r.left + h / 2, r.top}, {r.left + h / 2, r.bottom});
            c.arc({r.right - h, r.top, r.right, r.bottom + 1}, {r.right - h / 2, r.bottom}, {r.right - h / 2, r.top});
            break;
        case TypDecision:
            c.polyline({{r.left + w / 2, r.top}, {r.right, r.top + h / 2}, {r.left + w / 2, r.bottom},
                        {r.left, r.top + h / 2}, {r.left + w / 2, r.top}});
            break;
        default:
            c.polyline({{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom},
                        {r.left, r.top}});
            break;
    }
}

void PaintBand(const TOBox& box, Canvas& c) {
    if (!box.Pbx.BandShown) return;
    const Point a = box.Pbx.BandStart, b = box.Pbx.BandEnd;
    if (a == b) return;
    const int l = std::min(a.x, b.x), r = std::max(a.x, b.x);
    const int t = std::min(a.y, b.y), btm = std::max(a.y, b.y);
    c.pen = Pen{box.colours().ForegroundColour, 1, PenStyle::Dotted};
    c.polyline({{l, t}, {r, t}, {r, btm}, {l, btm}, {l, t}});
}

// The link being drawn, left out of the link pass, and the rubber band from
// its last bend: down (or up) to the mouse's level, then across to the mouse.
void PaintLinkBeingDrawn(const TOBox& box, Canvas& c) {
    const TFigure* s = box.LinkSource;
    if (!s || !box.Owns(s)) return;
    c.pen = Pen{kOutlineColour, LinkPenWidth(box)};
    if (const TLien* l = s->Link[box.LinkSourceOutput].get(); l && l->PointCount() >= 2) {
        std::vector<Point> pts;
        for (int i = 0; i < l->PointCount(); ++i) pts.push_back(l->PointAt(i));
        c.polyline(pts);
    }
    const Point a = box.LastBend;
    const int y = box.Elbow.y;
    c.polyline({a, {a.x, y}, {box.MousePoint.x, y}});
}

void PaintFlash(const TOBox& box, Canvas& c) {
    c.pen = Pen{box.Pbx.FlashColour, 2};
    for (const auto& [m, output] : box.Pbx.FlashLinks) {
        if (!box.Owns(m) || output < 0 || output > 1) continue;
        const TLien* l = m->Link[output].get();
        if (!l || l->PointCount() < 2) continue;
        std::vector<Point> pts;
        for (int i = 0; i < l->PointCount(); ++i) pts.push_back(l->PointAt(i));
        c.polyline(pts);
    }
}

// A segment being dragged: the three segments around its moved points are
// wiped in the page colour and drawn again in red with the pen merged with the
// inverse of the page, the inverting feedback of the drag.
void PaintSegmentDrag(const TOBox& box, Canvas& c) {
    const std::vector<Point> pts = SegmentDragPoints(box);
    if (pts.size() < 2) return;
    c.pen = Pen{box.Color, LinkPenWidth(box)};
    c.polyline(pts);
    c.pen = Pen{kOutlineColour, LinkPenWidth(box), PenStyle::Solid, PenMode::MergeNotScreen};
    c.polyline(pts);
    c.pen.mode = PenMode::Copy;
}

}  // namespace

std::vector<Point> SegmentDragPoints(const TOBox& box) {
    const TFigure* o = box.LinkOwner;
    if (!box.Pbx.PagePressed || box.Pbx.DragAnchor == Point{0, 0} || !o || !box.Owns(o)) return {};
    if (box.LinkIndex < 0 || box.LinkIndex > 1 || !o->Link[box.LinkIndex]) return {};
    const TLien& l = *o->Link[box.LinkIndex];
    const int p = box.PointIndex;
    // Coordinate indices of the first and last point drawn.
    const int from = std::max(0, box.Pbx.DragVertical ? p - 4 : p - 2);
    const int to = std::min(box.Pbx.DragVertical ? p + 2 : p + 4, l.PointCount() * 2 - 2);
    std::vector<Point> pts;
    for (int k = from; k <= to; k += 2) pts.push_back(l.PointAt(k / 2));
    return pts;
}

void PaintOverlays(const TOBox& box, Canvas& c) {
    PaintFlash(box, c);
    PaintSegmentDrag(box, c);
    PaintLinkBeingDrawn(box, c);
    PaintOutline(box, c);
    PaintBand(box, c);
}

}  // namespace qm
