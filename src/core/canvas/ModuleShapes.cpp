/*
 * Maps a module's type and look to one outline kind through ShapeOf, then draws that outline in
 * one of two ways. DrawModuleShape draws the module body inset a pixel inside w by h.
 * DrawShadowShape draws the shadow over the whole W by H. Both share AspectPolygon for the slanted
 * and cut sequence looks, built at the origin and moved into place by Moved. Each outline uses the
 * pen and brush the caller has already set on the canvas.
 */
#include "canvas/ModuleShapes.h"

#include <vector>

#include "canvas/Canvas.h"
#include "chart/Figure.h"

namespace qm {

namespace {

// The polygon of the slanted and cut aspects, relative to the origin.
std::vector<Point> AspectPolygon(std::uint8_t look, int w, int h) {
    // The cut and slant offsets are fixed pixel counts, not shifted by the zoom, and points sit a
    // pixel in from the edges. A look with no case here gives an empty polygon.
    switch (look) {
        case LookInputOutput: return {{6, 1}, {w - 1, 1}, {w - 6, h - 1}, {0, h - 1}};
        case LookManual: return {{1, 1}, {w - 1, 1}, {w - 10, h - 1}, {10, h - 1}};
        case LookPrepare:
            return {{10, 1}, {w - 10, 1}, {w - 1, h / 2}, {w - 10, h - 1}, {10, h - 1}, {1, h / 2}};
        case LookLoopBegin:
            return {{10, 1}, {w - 10, 1}, {w - 1, h / 2}, {w - 1, h - 1}, {1, h - 1}, {1, h / 2}};
        case LookLoopEnd:
            return {{1, 1}, {w - 1, 1}, {w - 1, h / 2}, {w - 10, h - 1}, {10, h - 1}, {1, h / 2}};
        default: return {};
    }
}

// Takes the points by value and returns the shifted copy.
std::vector<Point> Moved(std::vector<Point> pts, int dx, int dy) {
    for (auto& p : pts) {
        p.x += dx;
        p.y += dy;
    }
    return pts;
}

}  // namespace

ShapeKind ShapeOf(std::uint8_t typ, std::uint8_t look) {
    switch (typ) {
        case TypStart:
        case TypEnd: return ShapeKind::Rounded;
        case TypDecision: return ShapeKind::Diamond;
        case TypComment:
        case TypAnnotation: return ShapeKind::None;
        case TypSequence:
            // Odd looks are tested before the call and polygon checks, so any odd look draws
            // nothing whatever range it falls in.
            if (look & 1) return ShapeKind::None;
            if (look == LookCall) return ShapeKind::Call;
            if (look >= LookInputOutput && look <= LookLoopEnd) return ShapeKind::Polygon;
            return ShapeKind::Rectangle;  // general processing, and aspects this program lacks
        default: return ShapeKind::Rectangle;
    }
}

void DrawModuleShape(Canvas& c, std::uint8_t typ, std::uint8_t look, int x0, int y0, int w, int h,
                     int z) {
    switch (ShapeOf(typ, look)) {
        case ShapeKind::None: return;
        // The corner radius equals h, so both ends are full half circles.
        case ShapeKind::Rounded: c.roundRect({x0 + 1, y0 + 1, x0 + w - 1, y0 + h - 1}, h, h); return;
        case ShapeKind::Rectangle: c.rectangle({x0 + 1, y0 + 1, x0 + w - 1, y0 + h - 1}); return;
        case ShapeKind::Call: {
            c.rectangle({x0 + 1, y0 + 1, x0 + w - 1, y0 + h - 1});
            // The inner bars of a call box sit 6 pixels in at zoom shifts 0 and 1, and 4 pixels in
            // above.
            int k = z < 2 ? 6 : 4;
            c.line({x0 + k, y0 + 2}, {x0 + k, y0 + h - 2});
            c.line({x0 + w - k - 1, y0 + 2}, {x0 + w - k - 1, y0 + h - 2});
            return;
        }
        case ShapeKind::Polygon: c.polygon(Moved(AspectPolygon(look, w, h), x0, y0)); return;
        case ShapeKind::Diamond: {
            // The side tips are pulled in by 6 >> z, which is 0 from zoom shift 3 on. The bottom
            // tip is raised by that amount plus one pixel.
            int t = 6 >> z;
            c.polygon({{x0 + t, y0 + h / 2}, {x0 + w / 2, y0}, {x0 + w - t, y0 + h / 2},
                       {x0 + w / 2, y0 + h - t - 1}});
            return;
        }
    }
}

void DrawShadowShape(Canvas& c, std::uint8_t typ, std::uint8_t look, int xs, int ys, int W, int H,
                     int z) {
    switch (ShapeOf(typ, look)) {
        case ShapeKind::None: return;
        case ShapeKind::Rounded: c.roundRect({xs, ys, xs + W, ys + H}, H, H); return;
        case ShapeKind::Rectangle:
        // A call's shadow is a plain rectangle, without the inner bars.
        case ShapeKind::Call: c.rectangle({xs, ys, xs + W, ys + H}); return;
        case ShapeKind::Polygon: c.polygon(Moved(AspectPolygon(look, W, H), xs, ys)); return;
        case ShapeKind::Diamond: {
            // Unlike the body, the shadow's bottom tip rises only one pixel, whatever the zoom.
            int t = 6 >> z;
            c.polygon({{xs + t, ys + H / 2}, {xs + W / 2, ys}, {xs + W - t, ys + H / 2},
                       {xs + W / 2, ys + H - 1}});
            return;
        }
    }
}

}  // namespace qm
