#include "canvas/LinkTrace.h"

#include <cstdlib>

#include "canvas/LinkFollow.h"
#include "canvas/LinkGeometry.h"
#include "canvas/LinkHitTest.h"
#include "chart/ConnectOutput.h"
#include "chart/EraseLink.h"
#include "chart/OBox.h"
#include "chart/SnapshotTable.h"

namespace qm {

namespace {

// The route of a link, before it is stored: at most a handful of points.
// Points next to the page's edge are kept possible coordinates: a route above
// a module at the top of the page must not make an impossible link.
struct Route {
    Point pts[8];
    int n = 0;
    void add(int x, int y) { pts[n++] = {LinkCoordinate(x), LinkCoordinate(y)}; }
};

Route RouteOf(const TOBox& box, const TFigure& s, int output, bool direct, Point start, Point end,
              int left0, int right0, int detourX) {
    Route r;
    const int z = box.Zoom;
    r.add(start.x, start.y);
    auto side = [&] {
        int column = (s.Gauche & kGaucheLeft) ? left0 - 5 : right0 + 5;
        r.add(column, start.y);
        r.add(column, end.y - 20);
        r.add(end.x, end.y - 20);
        r.add(end.x, end.y);
    };
    if (end.y > start.y) {
        if (output == 0) {
            r.add(start.x, end.y - (52 >> z));
            r.add(end.x, end.y - (52 >> z));
            r.add(end.x, end.y);
        } else if (direct) {
            r.add(end.x, start.y);
            r.add(end.x, end.y);
        } else {
            side();
        }
    } else if (output == 0) {
        r.add(start.x, start.y + 20);
        r.add(detourX, start.y + 20);
        r.add(detourX, end.y - 20);
        r.add(end.x, end.y - 20);
        r.add(end.x, end.y);
    } else {
        side();
    }
    return r;
}

}  // namespace

bool TraceLink(TOBox& box, TFigure* s, TFigure* t, int output, bool direct, int sideX) {
    if (output < 0 || output > 1 || !s || !t || !box.Owns(s) || !box.Owns(t)) return false;
    const Rect all = box.Bounds(3);
    const int detourX = sideX > 0 ? sideX : all.right + 5;

    TLien* link = s->Link[output].get();
    const bool sameTarget = s->DownStream[output] == t;
    Point start, end;
    if (link && link->PointCount() >= 2) {
        start = UnsignedPoint(link->PointAt(0));
        // A link re-aimed at another module must end on that one.
        end = sameTarget ? UnsignedPoint(link->LastPoint()) : EntryPoint(*t);
    } else {
        start = DrawingStart(*s, output);
        end = EntryPoint(*t);
    }
    SetDownStream(*s, output, t);
    TLien& l = s->EnsureLink(output);
    Route r = RouteOf(box, *s, output, direct, start, end, all.left, all.right, detourX);
    l.Reset();
    for (int k = 0; k < r.n; ++k) l.Append(r.pts[k].x, r.pts[k].y);
    bool ok = PlaceIncomingHeads(*t);
    // The ends where following puts them: the side the route leaves by, and
    // the target's top (raised off it when the user asked for that).
    RefreshSide(box, *s);
    BougeLiens(box, *t, false);
    box.Repaint();
    return ok;
}

bool AutoLinkPlaced(TOBox& box, TFigure& m) {
    TFigure* p = box.AutoLinkSource;
    box.AutoLinkSource = &m;
    if (!p || p == &m || !box.Owns(p)) return false;
    if (p->Typ > TypDecision || m.Typ < TypSequence || m.Typ > TypEnd) return false;
    int output = 0;
    bool leftOf = false;
    if (p->Typ == TypDecision) {
        leftOf = m.Left < p->Left - 10;
        output = (leftOf || m.Left > p->Left + p->Width + 10) ? 1 : 0;
    }
    // An arrow already leaving that output is the user's: it is not replaced
    // behind their back.
    if (p->Link[output] || p->DownStream[output]) return false;
    SnapshotBefore(box, EditOp::AutoLink);
    if (p->Typ == TypDecision) {
        if (leftOf)
            p->Gauche |= kGaucheLeft;
        else
            p->Gauche &= static_cast<std::uint8_t>(~kGaucheLeft);
    }
    return TraceLink(box, p, &m, output, true, 0);
}

bool SimplifyLink(TOBox& box) {
    TFigure* owner = box.LinkOwner;
    if (!owner || !box.Owns(owner) || box.LinkIndex < 0 || box.LinkIndex > 1) return false;
    TFigure* target = owner->DownStream[box.LinkIndex];
    if (!target || !owner->Link[box.LinkIndex]) return false;
    SnapshotBefore(box, EditOp::SimplifyLink);
    return TraceLink(box, owner, target, box.LinkIndex, true, 0);
}

void OptimizeLinkPoints(TLien& link) {
    const int n = link.PointsNumber;
    if (n < 7) return;
    for (int k = 0; k + 2 < n; ++k) {
        auto& a = link.Points[static_cast<std::size_t>(k)];
        auto& b = link.Points[static_cast<std::size_t>(k + 2)];
        if (std::abs(a - b) < 20) b = a;
    }
}

bool OptimizeLink(TOBox& box) {
    if (!LinkHitTest(box, false, 4)) return false;
    TLien* link = box.LinkOwner->Link[box.LinkIndex].get();
    if (!link) return false;
    SnapshotBefore(box, EditOp::OptimizeLink);
    OptimizeLinkPoints(*link);
    box.Repaint();
    return true;
}

bool MoveArrowHead(TOBox& box, TFigure& m, int output, int step) {
    if (output < 0 || output > 1 || !m.Link[output]) return false;
    TLien& link = *m.Link[output];
    int head = link.HeadIndex() + (step > 0 ? 2 : -2);
    if (head < 2 || head > link.PointsNumber - 2) return false;
    SnapshotBefore(box, EditOp::MoveArrowHead);
    link.Head = static_cast<std::uint8_t>(head);
    box.Repaint();
    return true;
}

}  // namespace qm
