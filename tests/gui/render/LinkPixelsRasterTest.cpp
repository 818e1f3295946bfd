// What is drawn is what is hit: the screen paint through QPainterCanvas puts
// link-coloured pixels exactly where the geometric link pixels say, for every
// pen width a link can have (1, 2 with bold, 3 below zoom 2).
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <sstream>

#include "ChartFixture.h"
#include "canvas/ChartPaint.h"
#include "canvas/LinkPainter.h"
#include "canvas/LinkPixels.h"
#include "canvas/LinkTrace.h"
#include "canvas/SetZoom.h"
#include "canvas/TextMeasure.h"
#include "chart/OBox.h"

namespace qm::test {
namespace {

// Traced links of every route shape, and a hand-drawn link that ends in open
// page without a head (its free end shows the pen's end cap).
struct Routes : ChartFixture {
    Routes() {
        program.measureText = QtMeasureText;
        TFigure* st = Add(TypStart, 40, 40, "S");
        TFigure* b = Add(TypSequence, 40, 120, "B");
        TFigure* d = Add(TypDecision, 200, 200, "D");
        TFigure* e = Add(TypSequence, 360, 320, "E");
        TFigure* f = Add(TypSequence, 200, 360, "F");
        TFigure* g = Add(TypSequence, 40, 440, "G");
        EXPECT_TRUE(TraceLink(*box, st, b, 0, false, 0));  // straight down
        EXPECT_TRUE(TraceLink(*box, b, d, 0, false, 0));   // a Z
        EXPECT_TRUE(TraceLink(*box, d, e, 1, true, 0));    // out of the side, then down
        EXPECT_TRUE(TraceLink(*box, d, f, 0, false, 0));
        EXPECT_TRUE(TraceLink(*box, f, b, 0, false, 0));   // up again by the detour
        TLien& open = g->EnsureLink(0);
        for (Point p : {Point{88, 478}, Point{88, 520}, Point{150, 520}, Point{150, 500}}) open.Append(p.x, p.y);
        open.Head = 0;
        box->FullArrowHead = true;
        box->Background &= static_cast<std::uint16_t>(~kBackgroundShadows);
    }
};

constexpr QRgb kLinkGreen = 0x008000;

struct Mismatch {
    int x, y;
    bool drawn;
};

// Paints the chart box as the screen does and compares, pixel by pixel near
// every segment and wherever green was drawn, outside module boxes and heads.
std::vector<Mismatch> Compare(TOBox& box) {
    const Rect all = box.Bounds(3);
    QImage img(all.right + 40, all.bottom + 40, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        PaintChartOnPainter(p, box);
    }
    const int w = LinkPenWidth(box);
    std::vector<Rect> skip;  // heads are drawn in the link colour but are not link pixels
    for (const auto& m : box.Modules())
        for (const auto& l : m->Link) {
            if (!l) continue;
            std::vector<Point> tri = ArrowHeadTriangle(box, *l);
            if (tri.empty()) continue;
            Rect r{tri[0].x, tri[0].y, tri[0].x, tri[0].y};
            for (Point q : tri) {
                r.left = std::min(r.left, q.x);
                r.top = std::min(r.top, q.y);
                r.right = std::max(r.right, q.x);
                r.bottom = std::max(r.bottom, q.y);
            }
            skip.push_back({r.left - w - 1, r.top - w - 1, r.right + w + 2, r.bottom + w + 2});
        }
    for (const auto& m : box.Modules()) skip.push_back(m->Bounds());
    std::vector<Rect> near;
    for (const DrawnSegment& s : DrawnLinkSegments(box))
        near.push_back({std::min(s.from.x, s.to.x) - 4, std::min(s.from.y, s.to.y) - 4,
                        std::max(s.from.x, s.to.x) + 5, std::max(s.from.y, s.to.y) + 5});
    auto in = [](const std::vector<Rect>& rs, int x, int y) {
        return std::any_of(rs.begin(), rs.end(), [&](const Rect& r) { return r.contains({x, y}); });
    };
    std::vector<Mismatch> out;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const bool drawn = (img.pixel(x, y) & 0xFFFFFF) == kLinkGreen;
            if (!drawn && !in(near, x, y)) continue;
            if (in(skip, x, y)) continue;
            if (drawn != IsLinkPixel(box, x, y)) out.push_back({x, y, drawn});
        }
    return out;
}

std::string Describe(const std::vector<Mismatch>& ms) {
    std::ostringstream s;
    for (std::size_t i = 0; i < ms.size() && i < 12; ++i)
        s << " (" << ms[i].x << "," << ms[i].y << (ms[i].drawn ? " drawn only)" : " geometric only)");
    return s.str();
}

TEST(LinkPixelsRaster, DrawnPixelsAreTheGeometricLinkPixels) {
    struct Case {
        int zoom;
        bool bold;
        int pen;
    } cases[] = {{2, false, 1}, {2, true, 2}, {3, false, 1}, {1, false, 3}, {1, true, 3}, {0, false, 3}};
    for (const Case& c : cases) {
        Routes r;
        r.box->Pbx.Bold = c.bold;
        SetZoom(*r.box, c.zoom);
        ASSERT_EQ(LinkPenWidth(*r.box), c.pen);
        ASSERT_GE(DrawnLinkSegments(*r.box).size(), 15u);
        const std::vector<Mismatch> ms = Compare(*r.box);
        EXPECT_TRUE(ms.empty()) << "zoom " << c.zoom << " bold " << c.bold << ": " << ms.size()
                                << " pixels differ:" << Describe(ms);
    }
}

}  // namespace
}  // namespace qm::test
