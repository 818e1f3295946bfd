/*
 * Works out from the link data which pixels the painter covers, without reading the screen.
 * DrawnLinkSegments repeats the painter's choices: it skips the mouse-drawn link and collapsed
 * links, and it stops at the first impossible coordinate. OnSegment tests one pixel against a
 * segment's pen footprint. IsLinkPixel, AnyLinkPixelIn and Snap build on these, and a pixel inside
 * any visible module's bounds never counts as a link pixel. Snap writes SnapPoint, which
 * LinkHitTest reads afterwards.
 */
#include "canvas/LinkPixels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "canvas/LinkGeometry.h"
#include "chart/OBox.h"

namespace qm {

namespace {

// This is the same test as UpdateCollapsed, but it sets no flag, so segment listing leaves the
// chart unchanged.
bool Collapsed(const TOBox& box, const TFigure& s, const TLien& link) {
    Point first = link.PointAt(0);
    Point last = link.LastPoint();
    return std::abs(first.y - last.y) < (box.ArrowHeadSize >> box.Zoom) &&
           std::abs(first.x - last.x) < s.Width / 2;
}

// The segments of one link; false when an impossible coordinate stopped it.
bool SegmentsOf(const TOBox& box, const TFigure& s, int output, std::vector<DrawnSegment>& out) {
    const TLien* link = s.Link[output].get();
    if (!link || link->PointCount() == 0) return true;
    if (Collapsed(box, s, *link)) return true;
    Point prev = link->PointAt(0);
    // A false return ends the whole segment pass, not just this link.
    if (!PossibleCoordinate(prev.x) || !PossibleCoordinate(prev.y)) return false;
    for (int p = 1; p < link->PointCount(); ++p) {
        Point next = link->PointAt(p);
        // This uses the same mouse-drawing exemption as ScanLink.
        if (!box.LinkSource && (!PossibleCoordinate(next.x) || !PossibleCoordinate(next.y))) return false;
        out.push_back({prev, next, &s, output});
        prev = next;
    }
    return true;
}

// The footprint of a segment as a rectangle (right and bottom exclusive); a
// slanted segment from a damaged file gets its bounding box.
Rect Footprint(const DrawnSegment& seg, int w) {
    int x0 = std::min(seg.from.x, seg.to.x), x1 = std::max(seg.from.x, seg.to.x);
    int y0 = std::min(seg.from.y, seg.to.y), y1 = std::max(seg.from.y, seg.to.y);
    // Worked example: a vertical segment at x 10 from y 20 to 50 with w 3 gives left 9, right 12,
    // top 19 and bottom 52.
    return {PenLow(x0, w), PenLow(y0, w), PenHigh(x1, w) + 1, PenHigh(y1, w) + 1};
}

bool OnSegment(const DrawnSegment& seg, int w, int x, int y) {
    if (!Footprint(seg, w).contains({x, y})) return false;
    if (seg.from.x == seg.to.x || seg.from.y == seg.to.y) return true;
    // Slanted: within half a pen of the line through the two points.
    long dx = seg.to.x - seg.from.x, dy = seg.to.y - seg.from.y;
    // The cross product divided by the length is the pixel's distance from the line; up to half a
    // pen plus half a pixel counts as on it.
    long cross = dx * (y - seg.from.y) - dy * (x - seg.from.x);
    double len = std::sqrt(double(dx * dx + dy * dy));
    return std::abs(double(cross)) / len <= w / 2.0 + 0.5;
}

bool InsideShownModule(const TOBox& box, int x, int y) {
    for (const auto& m : box.Modules())
        if (m->Visible && m->Bounds().contains({x, y})) return true;
    return false;
}

}  // namespace

std::vector<DrawnSegment> DrawnLinkSegments(const TOBox& box) {
    std::vector<DrawnSegment> out;
    for (const auto& m : box.Modules()) {
        if (m.get() == box.LinkSource) continue;
        const int outputs = m->Typ == TypDecision ? 2 : 1;
        for (int o = 0; o < outputs; ++o)
            if (!SegmentsOf(box, *m, o, out)) return out;
    }
    return out;
}

bool IsLinkPixel(const TOBox& box, int x, int y) {
    if (box.PreviewChart) return false;
    const int w = LinkPenWidth(box);
    for (const auto& seg : DrawnLinkSegments(box))
        if (OnSegment(seg, w, x, y)) return !InsideShownModule(box, x, y);
    return false;
}

bool AnyLinkPixelIn(const TOBox& box, const Rect& r) {
    if (box.PreviewChart) return false;
    const int w = LinkPenWidth(box);
    for (const auto& seg : DrawnLinkSegments(box)) {
        Rect f = Footprint(seg, w);
        // This is the overlap of the footprint with r; when it is empty, left >= right or top >=
        // bottom, and the loops do not run.
        Rect i{std::max(f.left, r.left), std::max(f.top, r.top), std::min(f.right, r.right),
               std::min(f.bottom, r.bottom)};
        for (int y = i.top; y < i.bottom; ++y)
            for (int x = i.left; x < i.right; ++x)
                if (OnSegment(seg, w, x, y) && !InsideShownModule(box, x, y)) return true;
    }
    return false;
}

int Snap(TOBox& box) {
    const int mx = box.MousePoint.x, my = box.MousePoint.y;
    box.SnapPoint = box.MousePoint;
    // Only the segments that reach the scanned cross matter.
    const int w = LinkPenWidth(box);
    // A 15 by 15 square around the mouse (right and bottom exclusive) filters out segments the
    // scans cannot reach.
    const Rect around{mx - 7, my - 7, mx + 8, my + 8};
    std::vector<DrawnSegment> segs;
    if (!box.PreviewChart) {
        for (const auto& seg : DrawnLinkSegments(box)) {
            Rect f = Footprint(seg, w);
            if (f.left < around.right && around.left < f.right && f.top < around.bottom && around.top < f.bottom)
                segs.push_back(seg);
        }
    }
    auto pixel = [&](int x, int y) {
        for (const auto& seg : segs)
            if (OnSegment(seg, w, x, y)) return !InsideShownModule(box, x, y);
        return false;
    };
    int nh = 0, nv = 0;
    bool xSet = false, ySet = false;
    // The scans run from -7 upward, so the first hit puts SnapPoint on the left or top pixel of
    // the pen.
    for (int d = -7; d <= 7; ++d) {
        if (pixel(mx + d, my)) {
            ++nh;
            if (!xSet) box.SnapPoint.x = mx + d;
            xSet = true;
        }
        if (pixel(mx, my + d)) {
            ++nv;
            if (!ySet) box.SnapPoint.y = my + d;
            ySet = true;
        }
    }
    // The pen actually drawn: 1 + bold from zoom 2 on, 3 when zoomed in. A width
    // of 1 + bold at zooms 0 and 1 would never match a 3-pixel line.
    const int p = w;
    // At w 1, a single vertical line crossed by the row gives nh 1 and sets kSnapVertical, while
    // two such lines give nh 2 and no bit. At zoom 0, one 3-pixel line gives nh 3.
    return (nh == p ? kSnapVertical : 0) | (nv == p ? kSnapHorizontal : 0);
}

}  // namespace qm
