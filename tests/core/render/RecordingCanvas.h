/*
 * Records painting instead of showing it: each Canvas call becomes one Drawn in ops, carrying the
 * pen, brush, font and clip current at that moment. Points, rectangles and clips are shifted by
 * the canvas origin, so tests compare absolute chart coordinates however a painter moves the
 * origin. The of and texts helpers filter the record in drawing order, and tests clear ops between
 * passes. Text measurement goes through ApproximateTextSize with the current font size, matching
 * the headless program's widths.
 */
#pragma once
// A Canvas that records every primitive with the drawing state it was given,
// in absolute coordinates (origin applied). Text is measured like the
// headless program measures it.
#include <optional>
#include <string>
#include <vector>

#include "canvas/Canvas.h"
#include "chart/Program.h"

namespace qm::test {

enum class Op { Line, Polyline, Polygon, Rectangle, RoundRect, Ellipse, Arc, FillRect, Text };

struct Drawn {
    Op op;
    std::vector<Point> points;  // line ends, polyline and polygon corners, arc rays
    Rect rect;                  // rectangles, ellipses, arcs
    // Set only by roundRect: the corner ellipse size, left at 0 for every other op.
    int ellipseW = 0, ellipseH = 0;
    std::string text;
    Pen pen;
    Brush brush;
    Font font;
    // Empty when the canvas had no clip at the time of the call.
    std::optional<Rect> clip;  // origin applied
};

class RecordingCanvas : public Canvas {
public:
    std::vector<Drawn> ops;

    void line(Point a, Point b) override { add(Op::Line, {a, b}); }
    void polyline(const std::vector<Point>& p) override { add(Op::Polyline, p); }
    void polygon(const std::vector<Point>& p) override { add(Op::Polygon, p); }
    void rectangle(const Rect& r) override { add(Op::Rectangle, {}, r); }
    void roundRect(const Rect& r, int ew, int eh) override {
        add(Op::RoundRect, {}, r);
        ops.back().ellipseW = ew;
        ops.back().ellipseH = eh;
    }
    void ellipse(const Rect& r) override { add(Op::Ellipse, {}, r); }
    void arc(const Rect& r, Point s, Point e) override { add(Op::Arc, {s, e}, r); }
    void fillRect(const Rect& r) override { add(Op::FillRect, {}, r); }
    void text(Point p, const std::string& line) override {
        add(Op::Text, {p});
        ops.back().text = line;
    }
    // Uses the current font's point size, so titles are fitted exactly as the
    // TitlePlacementAndFitting widths expect.
    TextSize textSize(const std::string& line) override { return ApproximateTextSize(line, font.points); }

    std::vector<Drawn> of(Op op) const {
        std::vector<Drawn> out;
        for (const auto& d : ops)
            if (d.op == op) out.push_back(d);
        return out;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& d : ops)
            if (d.op == Op::Text) out.push_back(d.text);
        return out;
    }

private:
    // The rectangle is shifted even for point-only ops, so their default rect ends up at the
    // origin. The clip is copied before shifting, so later changes to the canvas clip do not alter
    // earlier records.
    void add(Op op, std::vector<Point> pts, Rect r = {}) {
        for (auto& p : pts) {
            p.x += origin.x;
            p.y += origin.y;
        }
        r = {r.left + origin.x, r.top + origin.y, r.right + origin.x, r.bottom + origin.y};
        std::optional<Rect> cut = clip;
        if (cut) *cut = {cut->left + origin.x, cut->top + origin.y, cut->right + origin.x, cut->bottom + origin.y};
        ops.push_back({op, std::move(pts), r, 0, 0, {}, pen, brush, font, cut});
    }
};

}  // namespace qm::test
