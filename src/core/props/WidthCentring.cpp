#include "props/WidthCentring.h"

#include "canvas/LinkGeometry.h"
#include "chart/OBox.h"

namespace qm {

int CentringShift(const TOBox& box, int oldWidth) {
    const int diff = oldWidth - static_cast<int>(box.ModuleWidth);
    return diff / (1 << (box.Zoom + 1));  // C++ division rounds toward zero
}

void CentreAfterWidthChange(TOBox& box, int oldWidth) {
    const int s = CentringShift(box, oldWidth);
    if (s == 0) return;
    // Page and module width at the chart's zoom, as the positions are: the
    // zoom-0 lengths would let points go far beyond the page at the usual zoom.
    const int shift = box.Zoom - box.Pbx.PrintShift;
    auto zoomed = [shift](int v) { return shift >= 0 ? v >> shift : v << -shift; };
    const int limit = zoomed(box.PageWidth) - zoomed(box.ModuleWidth);
    for (const auto& m : box.Modules()) {
        m->Left += s;
        const int right = m->Left + m->Width;
        for (const auto& link : m->Link) {
            if (!link) continue;
            for (int i = 0; i + 1 < link->PointsNumber; i += 2) {
                const int x = link->Points[i];
                if (x == 0) break;  // the end of the coordinates
                if (x > right) continue;
                const int moved = x + s;
                // Below 5 the coordinate would be impossible (0 would even end
                // the link's coordinates), and the check would erase the link.
                if (moved < kMinLinkCoordinate || moved > limit) return;
                link->Points[i] = static_cast<std::int16_t>(moved);
            }
        }
    }
}

}  // namespace qm
