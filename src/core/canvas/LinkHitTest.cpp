#include "canvas/LinkHitTest.h"

#include "canvas/LinkPixels.h"
#include "chart/OBox.h"

namespace qm {

namespace {

bool Between(int v, int a, int b) { return a <= b ? (v >= a && v <= b) : (v >= b && v <= a); }

}  // namespace

bool LinkHitTest(TOBox& box, bool every, std::uint8_t first) {
    box.LinkHits = 0;
    box.PointIndex = 0;
    bool result = false;
    const int px = box.SnapPoint.x;
    const int py = box.SnapPoint.y;
    // The snap leaves SnapPoint on the first pixel of a line's pen; from zoom 2 on
    // that is the line itself, or one before it when bold. Zoomed in, the 3-pixel
    // pen starts one before the line too.
    const int b = LinkPenOffset(box);
    for (const auto& mp : box.Modules()) {
        TFigure& m = *mp;
        for (int i = 0; i < 2; ++i) {
            const TLien* l = m.Link[i].get();
            if (!l) continue;
            const int last = l->PointsNumber - (every ? 3 : 5);
            for (int j = 0; j <= last; j += 2) {
                auto at = [l](int k) { return int(l->Points[static_cast<std::size_t>(k)]); };
                bool hit = false;
                bool vertical = false;
                if (every || j >= first) {
                    int x = at(j);
                    if (x == 0) break;
                    if (px + b == x && Between(py, at(j + 1), at(j + 3))) hit = vertical = true;
                }
                if (!hit && (every || j > i + 1)) {
                    int y = at(j + 1);
                    if (y == 0) break;
                    if (py + b == y && Between(px, at(j), at(j + 2))) hit = true;
                }
                if (!hit) continue;
                ++box.LinkHits;
                if (!result) {
                    box.LinkOwner = &m;
                    box.LinkIndex = i;
                    box.PointIndex = vertical && i == 0 ? j + 2 : j;
                    box.HitSegment = j;
                    box.VerticalHit = vertical;
                    box.HitPoint = vertical ? Point{at(j), py} : Point{px, at(j + 1)};
                    result = true;
                }
                break;
            }
        }
    }
    return result;
}

}  // namespace qm
