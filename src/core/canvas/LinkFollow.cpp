#include "canvas/LinkFollow.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "canvas/LinkGeometry.h"
#include "chart/OBox.h"

namespace qm {

namespace {

// Writes a coordinate only inside the link, so a short link never grows garbage.
void Set(TLien& link, int k, int v) {
    if (k < link.PointsNumber) link.Points[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(v);
}

// As the unsigned 16-bit value the files store (valid up to 45535).
int Get(const TLien& link, int k) { return static_cast<std::uint16_t>(link.Points[static_cast<std::size_t>(k)]); }

// A straight link cannot follow one of its ends sideways and stay orthogonal:
// it takes a bend halfway between from and to, keeping its head on its end.
void Bend(TLien& link, Point from, Point to) {
    if (link.PointsNumber != 4) return;
    const std::uint8_t flag = link.Head & TLien::kHeadFlag;
    const bool headOnEnd = link.HeadIndex() == 2;
    const int mid = LinkCoordinate((from.y + to.y) / 2);
    const int xs[] = {from.x, from.x, to.x, to.x};
    const int ys[] = {from.y, mid, mid, to.y};
    for (int i = 0; i < 4; ++i) {
        link.Points[static_cast<std::size_t>(2 * i)] = static_cast<std::int16_t>(xs[i]);
        link.Points[static_cast<std::size_t>(2 * i + 1)] = static_cast<std::int16_t>(ys[i]);
    }
    link.PointsNumber = 8;
    link.Head = static_cast<std::uint8_t>((headOnEnd ? 6 : link.HeadIndex()) | flag);
}

}  // namespace

bool BougeLiens(TOBox& box, TFigure& m, bool repair) {
    if (box.LinkSource || box.PreviewChart) return false;
    const int X = m.Left, Y = m.Top, W = m.Width, H = m.Height;
    bool touched = false;

    if (TLien* l0 = m.Link[0].get(); l0 && l0->PointsNumber >= 2) {
        if (repair && l0->PointsNumber >= 8 && Get(*l0, 0) == Get(*l0, 6)) {
            Set(*l0, 4, X + W / 2);
            Set(*l0, 6, X + W / 2);
        }
        const Point start = OutputStart(m, 0);
        if (l0->PointsNumber == 4 && m.DownStream[0] && Get(*l0, 2) != start.x)
            Bend(*l0, start, {Get(*l0, 2), Get(*l0, 3)});
        Set(*l0, 0, start.x);
        Set(*l0, 1, start.y);
        Set(*l0, 2, Get(*l0, 0));
        touched = true;
    }

    if (TLien* l1 = m.Link[1].get(); l1 && l1->PointsNumber >= 4) {
        // Judged before the side is refreshed, which puts the start on an edge.
        int startX = Get(*l1, 0);
        bool startsInside = startX >= X && startX <= X + W;
        RefreshSide(box, m);
        Set(*l1, 1, LinkCoordinate(Y + H / 2));
        Set(*l1, 3, LinkCoordinate(Y + H / 2));
        if (repair && startsInside) {
            int out = X + W + ((m.Gauche & kGaucheLeft) ? 60 : 20);
            Set(*l1, 0, out);
            Set(*l1, 2, out);
            Set(*l1, 4, out);
            Set(*l1, 6, X + W / 2);
            Set(*l1, 8, X + W / 2);
        }
        touched = true;
    }

    for (int k = 0; k < m.UpStream.Count(); ++k) {
        TFigure* u = m.UpStream[k];
        if (!u) continue;
        bool seen = false;
        for (int j = 0; j < k; ++j) seen = seen || m.UpStream[j] == u;
        if (seen) continue;
        for (int o = 0; o < 2; ++o) {
            TLien* link = u->Link[o].get();
            if (u->DownStream[o] != &m || !link || link->PointsNumber < 4) continue;
            const Point entry = EntryPoint(m);
            if (link->PointsNumber == 4 && Get(*link, 0) != entry.x)
                Bend(*link, {Get(*link, 0), Get(*link, 1)}, entry);
            const int n = 2 * link->PointCount();  // a damaged file may leave an odd count
            Set(*link, n - 2, entry.x);
            Set(*link, n - 1, entry.y);
            if (box.NoSuperposition && std::abs(Get(*link, n - 3) - Y) <= 12) {
                Set(*link, n - 3, LinkCoordinate(Get(*link, n - 3) - 12));
                if (n >= 6) Set(*link, n - 5, LinkCoordinate(Get(*link, n - 5) - 12));
            }
            Set(*link, n - 4, Get(*link, n - 2));
            touched = true;
        }
        RefreshSide(box, *u);
    }
    return touched;
}

void SelectionLinksFollow(TOBox& box) {
    std::vector<TFigure*> left;  // targets that did not move
    for (const auto& m : box.Modules()) {
        if (!box.IsSelected(*m)) continue;
        BougeLiens(box, *m, false);
        for (TFigure* d : m->DownStream)
            if (d && box.Owns(d) && !box.IsSelected(*d) && std::find(left.begin(), left.end(), d) == left.end())
                left.push_back(d);
    }
    for (TFigure* d : left) BougeLiens(box, *d, false);
}

}  // namespace qm
