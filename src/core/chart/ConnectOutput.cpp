#include "chart/ConnectOutput.h"

#include <algorithm>

#include "canvas/LinkGeometry.h"
#include "chart/OBox.h"

namespace qm {

void SetDownStream(TFigure& a, int output, TFigure* target) {
    TFigure* old = a.DownStream[output];
    if (old && old != target && a.DownStream[1 - output] != old) old->UpStream.Enleve(&a);
    a.DownStream[output] = target;
    if (target) target->AddUpStream(&a);
}

bool ConnectOutput(TOBox& box, TFigure& a, int output, TFigure& b) {
    if (output < 0 || output > 1) return false;
    TLien& link = a.EnsureLink(output);
    if (link.PointsNumber >= TLien::kMaxCoordinates) return false;
    SetDownStream(a, output, &b);
    // The end lies where following the module puts it, so the chart check
    // finds nothing to repair on a link just drawn.
    const Point entry = EntryPoint(b);
    link.Append(entry.x, entry.y);
    int head = link.PointsNumber - 2 - 2 * (b.UpStream.Count() - 1);
    // Many arrows into one module must not push the head before the second
    // point (0 is no head at all); a link of one point has no segment to carry a head.
    link.Head = static_cast<std::uint8_t>(link.PointsNumber >= 4 ? (head < 0 ? 2 : head) : 0);
    if (link.PointCount() == 2) {
        Point p0 = link.PointAt(0);
        Point p1 = link.PointAt(1);
        // 5 pixels above the point just over B's top where links used to end:
        // 6 from the end, clear of the chart check's 5-pixel alignment.
        const int level = LinkCoordinate(entry.y - 6);
        link.Reset();
        link.Append(p0.x, p0.y);
        link.Append(p0.x, level);
        link.Append(p1.x, level);
        link.Append(p1.x, p1.y);
        link.Head = 6;
    }
    a.PenColour = box.colours().ForegroundColour;
    box.Repaint();
    return true;
}

}  // namespace qm
