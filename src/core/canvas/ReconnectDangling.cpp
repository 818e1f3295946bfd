#include "canvas/ReconnectDangling.h"

#include <cstdlib>
#include <utility>
#include <vector>

#include "canvas/LinkFollow.h"
#include "chart/ConnectOutput.h"
#include "chart/EraseLink.h"
#include "chart/OBox.h"

namespace qm {

namespace {

constexpr Colour kLime = 0x00FF00;

// Five drawings 25 ms apart, lime and background in turn, ending in lime.
void Flash(TOBox& box, const std::vector<std::pair<const TFigure*, int>>& links) {
    box.Pbx.FlashLinks = links;
    for (int i = 0; i < 5; ++i) {
        box.Pbx.FlashColour = i % 2 ? box.colours().BackgroundColour : kLime;
        box.Repaint();
        if (i < 4) box.dialogs().wait(25, false);
    }
    box.Pbx.FlashLinks.clear();
}

}  // namespace

int ReconnectDangling(TOBox& box) {
    TFigure* c = box.CurrentModule;
    if (box.Zoom != 2 || !box.DanglingMacroLink || !c || !box.Owns(c)) return 0;
    if (c->Typ < TypSequence || c->Typ > TypEnd) return 0;
    const int cx = c->Left + c->Width / 2;
    int joined = 0;
    std::vector<std::pair<const TFigure*, int>> flash;
    for (const auto& u : box.Modules()) {
        if (u.get() == c) continue;
        for (int o = 0; o < 2; ++o) {
            TLien* l = u->Link[o].get();
            if (!l || u->DownStream[o] || l->PointCount() < 2) continue;
            const Point end = l->LastPoint();
            if (std::abs(end.x - cx) <= 30 && end.y >= c->Top - 30 && end.y <= c->Top + 20) {
                SetDownStream(*u, o, c);
                flash.emplace_back(u.get(), o);
                ++joined;
            }
        }
    }
    if (joined) {
        // The joined arrows end on the module's top, like any arrow into it.
        BougeLiens(box, *c, false);
        box.Pbx.Modified = true;
        Flash(box, flash);
    }
    // Only arrows still without target keep the flag (and their orange colour).
    box.DanglingMacroLink = HasDanglingMacroLink(box);
    box.Repaint();
    return joined;
}

}  // namespace qm
