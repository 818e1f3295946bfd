#include "canvas/SetZoom.h"

#include <cstdint>

#include "canvas/LinkGeometry.h"
#include "chart/ChartCheck.h"
#include "chart/OBox.h"
#include "chart/Zoom.h"

namespace qm {

namespace {

// Positions and sizes are unsigned 16-bit values (valid up to 45535): a
// value above 32767 halves to a smaller positive one, never to a negative.
// What overflows on the way up wraps as it would there.
int Rescale(int v, int d) {
    const auto v16 = static_cast<std::uint16_t>(v);
    if (d > 0) return static_cast<std::uint16_t>(v16 >> d);
    return static_cast<std::uint16_t>(v16 << -d);
}

// A link keeps its coordinates 16-bit as the files do. A point near the
// page's edge that the shift would make impossible stays on the edge, so
// zooming out and back never erases an arrow.
std::int16_t RescaleLinkCoordinate(std::int16_t p, int d) {
    return static_cast<std::int16_t>(LinkCoordinate(Rescale(p, d)));
}

}  // namespace

bool SetZoom(TOBox& box, int n) {
    if (n == box.Zoom || n < 0 || n > 5) return false;
    if (box.Pbx.DirectEdit) {
        box.dialogs().message("Zoom impossible in direct edit mode", MsgWarning);
        return false;
    }
    const int d = n - box.Zoom;
    box.Zoom = static_cast<std::uint8_t>(n);
    box.Pbx.FontSize = FontPointsOfZoom(n, box.Pbx.FontSize);
    for (const auto& m : box.Modules()) {
        m->Left = Rescale(m->Left, d);
        m->Top = Rescale(m->Top, d);
        m->Height = Rescale(m->Height, d);
        m->Width = Rescale(m->Width, d);
        for (auto& link : m->Link) {
            if (!link) continue;
            for (auto& p : link->Points) {
                if (p == 0) break;
                p = RescaleLinkCoordinate(p, d);
            }
        }
    }
    if (n < 3 && !box.Pbx.RenderingToTarget)
        CheckChart(box, false, "");
    else
        box.Repaint();
    return true;
}

bool ZoomIn(TOBox& box) { return box.Zoom > 0 && SetZoom(box, box.Zoom - 1); }

bool ZoomOut(TOBox& box) { return box.Zoom < kMaxZoom && SetZoom(box, box.Zoom + 1); }

}  // namespace qm
