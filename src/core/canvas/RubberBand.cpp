/*
 * The band's state lives in box.Pbx: StartBand records the press, MoveBand stretches the band
 * while it is shown, and EndBand selects by setting each module's DrawColour, then resets the
 * band. MoveBand and EndBand do nothing unless StartBand set BandShown first.
 */
#include "canvas/RubberBand.h"

#include <algorithm>
#include <cstdlib>

#include "chart/OBox.h"

namespace qm {

void StartBand(TOBox& box, Point page) {
    box.Pbx.BandStart = box.Pbx.BandEnd = page;
    box.Pbx.BandShown = true;
}

void MoveBand(TOBox& box, Point page) {
    if (!box.Pbx.BandShown) return;
    box.Pbx.BandEnd = page;
    box.Repaint();
}

int EndBand(TOBox& box) {
    if (!box.Pbx.BandShown) return 0;
    box.Pbx.BandShown = false;
    const Point a = box.Pbx.BandStart;
    const Point b = box.Pbx.BandEnd;
    int selected = 0;
    // Only the width is tested: a band 5 pixels wide and 200 tall leaves every module's colour as
    // it was and returns 0.
    if (std::abs(a.x - b.x) >= 9) {
        const int left = std::min(a.x, b.x), right = std::max(a.x, b.x);
        const int top = std::min(a.y, b.y), bottom = std::max(a.y, b.y);
        const SchemeColours& s = box.colours();
        for (const auto& m : box.Modules()) {
            // The comparisons are strict, so a module touching an edge is outside; hidden modules
            // are always deselected.
            const bool inside = m->Visible && m->Left > left && m->Left + m->Width < right &&
                                m->Top > top && m->Top + m->Height < bottom;
            m->DrawColour = inside ? s.SelectionColour : s.ForegroundColour;
            selected += inside;
        }
    }
    box.Pbx.BandStart = box.Pbx.BandEnd = {0, 0};
    box.Repaint();
    return selected;
}

}  // namespace qm
