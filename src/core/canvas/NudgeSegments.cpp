/*
 * Keeps links clear of a module being dragged. NudgeSegments compares m's top with the one stored
 * on the previous call: moving up, it lifts the last horizontal segment of each link entering m;
 * otherwise it drops the second segment of m's bottom link, by 8 each time. Link points are flat
 * x, y pairs, so coordinate 2k + 1 is the y of point k.
 */
#include "canvas/NudgeSegments.h"

#include "chart/OBox.h"

namespace qm {

namespace {

std::int16_t& At(TLien& l, int k) { return l.Points[static_cast<std::size_t>(k)]; }

// The last horizontal segment of a link entering m, pushed up.
bool RaiseEntering(TOBox& box, TFigure& m) {
    bool moved = false;
    for (int k = 0; k < m.UpStream.Count(); ++k) {
        TFigure* u = m.UpStream[k];
        if (!u || !box.Owns(u)) continue;
        for (int o = 0; o < 2; ++o) {
            TLien* l = u->Link[o].get();
            if (u->DownStream[o] != &m || !l) continue;
            const int n = 2 * l->PointCount();
            if (n < 6) continue;
            const int yh = At(*l, n - 3);
            if (At(*l, n - 5) != yh) continue;
            // The segment is raised only when it lies below both m's top less 8 and the upstream
            // module's bottom plus 8. E.g. with m.Top at 200, a segment at y 205 moves to 197.
            if (m.Top - 8 < yh && u->Top + u->Height + 8 < yh) {
                At(*l, n - 3) = static_cast<std::int16_t>(yh - 8);
                At(*l, n - 5) = static_cast<std::int16_t>(yh - 8);
                moved = true;
            }
        }
    }
    return moved;
}

// The second segment of m's bottom link, pushed down.
bool LowerLeaving(TFigure& m) {
    TLien* l = m.Link[0].get();
    TFigure* t = m.DownStream[0];
    if (!l || !t || l->PointCount() < 3) return false;
    // Coordinates 3 and 5 are the y of points 1 and 2, so this is the second segment, handled only
    // when it is horizontal.
    const int yh = At(*l, 3);
    if (At(*l, 5) != yh) return false;
    if (m.Top + m.Height + 8 > yh && t->Top - 8 > yh) {
        At(*l, 3) = static_cast<std::int16_t>(yh + 8);
        At(*l, 5) = static_cast<std::int16_t>(yh + 8);
        return true;
    }
    return false;
}

}  // namespace

bool NudgeSegments(TOBox& box, TFigure& m) {
    const bool moved = m.Top < box.LastTop ? RaiseEntering(box, m) : LowerLeaving(m);
    box.LastTop = m.Top;
    if (moved) box.Repaint();
    return moved;
}

}  // namespace qm
