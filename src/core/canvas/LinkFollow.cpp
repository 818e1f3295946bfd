#include "canvas/LinkFollow.h"

#include <cstdlib>

#include "canvas/LinkGeometry.h"
#include "chart/OBox.h"

namespace qm {

namespace {

// Writes a coordinate only inside the link, so a short link never grows garbage.
void Set(TLien& link, int k, int v) {
    if (k < link.PointsNumber) link.Points[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(v);
}

int Get(const TLien& link, int k) { return link.Points[static_cast<std::size_t>(k)]; }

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
        Set(*l0, 0, X + W / 2);
        Set(*l0, 1, Y + H - 2);
        Set(*l0, 2, Get(*l0, 0));
        touched = true;
    }

    if (TLien* l1 = m.Link[1].get(); l1 && l1->PointsNumber >= 4) {
        // Judged before the side is refreshed, which puts the start on an edge.
        int startX = Get(*l1, 0);
        bool startsInside = startX >= X && startX <= X + W;
        RefreshSide(box, m);
        Set(*l1, 1, Y + H / 2);
        Set(*l1, 3, Y + H / 2);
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
            const int n = 2 * link->PointCount();  // a damaged file may leave an odd count
            Set(*link, n - 2, X + W / 2);
            Set(*link, n - 1, Y);
            if (box.NoSuperposition && std::abs(Get(*link, n - 3) - Y) <= 12) {
                Set(*link, n - 3, Get(*link, n - 3) - 12);
                if (n >= 6) Set(*link, n - 5, Get(*link, n - 5) - 12);
            }
            Set(*link, n - 4, Get(*link, n - 2));
            touched = true;
        }
        RefreshSide(box, *u);
    }
    return touched;
}

}  // namespace qm
