#include "chart/ShiftModules.h"

#include <vector>

#include "canvas/LinkFollow.h"
#include "canvas/LinkGeometry.h"
#include "chart/ChartCheck.h"
#include "chart/OBox.h"
#include "chart/SnapshotTable.h"

namespace qm {

bool ShiftModules(TOBox& box, int dx, int dy) {
    bool any = box.CountSelected(false) != 0;
    std::vector<TFigure*> moved;
    for (const auto& m : box.Modules())
        if (!any || box.IsSelected(*m)) moved.push_back(m.get());

    // Positions are page pixels at the current zoom, so the page extent and the
    // module size are taken at that zoom too (as the chart check's page test
    // does): zoom-0 lengths would let a module go up to four times beyond the
    // page at the usual zoom, where the next check drags it back to the corner.
    const int margin = box.Zoom <= 1 ? 5 : 0;
    const int shift = box.Zoom - box.Pbx.PrintShift;
    auto zoomed = [shift](int v) { return shift >= 0 ? v >> shift : v << -shift; };
    const int right = zoomed(box.PageWidth) - margin;
    const int bottom = zoomed(box.PageHeight) - margin;
    auto fits = [&](int x, int y) {
        return x >= margin && x + box.ModuleW() <= right && y >= margin && y + box.DecisionH() <= bottom;
    };
    for (TFigure* m : moved) {
        if (!fits(m->Left + dx, m->Top + dy)) return false;
        for (const auto& link : m->Link) {
            if (!link) continue;
            for (int p = 0; p < link->PointCount(); ++p) {
                Point pt = link->PointAt(p);
                if (!fits(pt.x + dx, pt.y + dy)) return false;
            }
        }
    }
    for (TFigure* m : moved) {
        m->Left += dx;
        m->Top += dy;
        for (const auto& link : m->Link) {
            if (!link) continue;
            for (int p = 0; p < link->PointCount(); ++p) {
                Point pt = link->PointAt(p);
                // A point that would come within 5 of the page's edge stays
                // possible; its segment partner stops at the same place.
                link->SetPoint(p, {LinkCoordinate(pt.x + dx), LinkCoordinate(pt.y + dy)});
            }
        }
    }
    box.Repaint();
    return true;
}

bool ArrowKeyMove(TOBox& box, ArrowKey key, bool large) {
    const int big = (box.ModuleWidth + 128) >> (box.Zoom + 2);
    int dx = 0;
    int dy = 0;
    switch (key) {
        case ArrowKey::Right: dx = large ? big : 1; break;
        case ArrowKey::Left: dx = large ? -big : -1; break;
        case ArrowKey::Up: dy = large ? -16 : -1; break;
        case ArrowKey::Down: dy = large ? 16 : 1; break;
    }
    bool moved = ShiftModules(box, dx, dy);
    if (box.CountSelected(false))
        CheckChart(box, false, "");
    else if (moved)
        for (const auto& m : box.Modules()) BougeLiens(box, *m, false);  // ends kept off the page's edge
    return moved;
}

bool ArrowKeyShift(TOBox& box, ArrowKey key, bool large) {
    SnapshotBefore(box, EditOp::ArrowKeyShift);
    return ArrowKeyMove(box, key, large);
}

}  // namespace qm
