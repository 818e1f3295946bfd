/*
 * Holds the geometry rules for links. Link coordinates are checked or clamped to 5..45535, read as
 * unsigned 16-bit values. The ends of a well-formed link are worked out from the bounds of the
 * modules it joins, and IsWellFormed checks a stored link against them. RefreshSide and
 * UpdateCollapsed write their findings back into a decision's Gauche flags and a link's Head.
 * PlaceIncomingHeads moves the heads of later incoming arrows. CheckLinkWhileDrawing walks the
 * points, x then y, and may warn and erase the link through EraseLink.
 */
#include "canvas/LinkGeometry.h"

#include <algorithm>
#include <cstdlib>

#include "chart/EraseLink.h"
#include "chart/OBox.h"

namespace qm {

bool PossibleCoordinate(int value) {
    // The int is cut to 16 bits and read as unsigned, so -1 becomes 65535 and fails the upper
    // bound, and 65540 becomes 4 and fails the lower bound.
    unsigned v = static_cast<std::uint16_t>(value);
    return v >= kMinLinkCoordinate && v <= kMaxLinkCoordinate;
}

int LinkCoordinate(int v) { return std::clamp(v, kMinLinkCoordinate, kMaxLinkCoordinate); }

Point UnsignedPoint(Point stored) {
    return {static_cast<std::uint16_t>(stored.x), static_cast<std::uint16_t>(stored.y)};
}

Point OutputStart(const TFigure& s, int output) {
    // Output 0 leaves at the bottom centre, two pixels above the bottom edge; with Left 50, Width
    // 60, Top 100 and Height 40 this gives (80, 138). Only y is clamped here.
    if (output == 0) return {s.Left + s.Width / 2, LinkCoordinate(s.Top + s.Height - 2)};
    // The side output starts at the left edge when the left flag is set, 4 pixels inside the right
    // edge when the permuted flag is set, or else at the right edge; it leaves at mid-height.
    int x = (s.Gauche & kGaucheLeft) ? s.Left
            : (s.Gauche & kGauchePermuted) ? s.Left + s.Width - 4
                                           : s.Left + s.Width;
    return {LinkCoordinate(x), LinkCoordinate(s.Top + s.Height / 2)};
}

Point DrawingStart(const TFigure& s, int output) {
    // Only output 1 of a decision starts from the side; every other case maps to the bottom start.
    return OutputStart(s, output == 1 && s.Typ == TypDecision ? 1 : 0);
}

Point EntryPoint(const TFigure& t) { return {LinkCoordinate(t.Left + t.Width / 2), LinkCoordinate(t.Top)}; }

bool IsWellFormed(const TFigure& s, int output) {
    if (output < 0 || output > 1) return false;
    const TLien* link = s.Link[output].get();
    const TFigure* t = s.DownStream[output];
    if (!link || !t || link->PointCount() < 2) return false;
    for (int k = 0; k < link->PointsNumber; ++k)
        if (!PossibleCoordinate(link->Points[static_cast<std::size_t>(k)])) return false;
    Point first = link->PointAt(0);
    Point second = link->PointAt(1);
    Point start = OutputStart(s, output);
    // Output 0 must start exactly on the bottom start and leave vertically. Output 1 only has to
    // share the start's y and leave horizontally, so its x is not compared.
    if (output == 0 && (first.x != start.x || first.y != start.y || second.x != first.x)) return false;
    if (output == 1 && (first.y != start.y || second.y != first.y)) return false;
    Point last = link->LastPoint();
    Point before = link->PointAt(link->PointCount() - 2);
    // The last segment must be vertical and land on the target's top edge, anywhere across its
    // width, so an end shifted sideways still counts as well-formed.
    if (before.x != last.x) return false;
    return last.y == EntryPoint(*t).y && last.x >= t->Left && last.x <= t->Left + t->Width;
}

void RefreshSide(TOBox& box, TFigure& d) {
    if (d.Typ != TypDecision) return;
    TLien* link = d.Link[1].get();
    if (!link || link->PointsNumber < 4) return;
    std::uint8_t before = d.Gauche;
    // A fixed side is never switched. Otherwise the x of the link's second point (Points[2])
    // decides the side, and an x that lies within the module's width leaves the flag as it was.
    if (!(d.Gauche & kGaucheFixed)) {
        int x2 = link->Points[2];
        if (x2 < d.Left)
            d.Gauche |= kGaucheLeft;
        else if (x2 > d.Left + d.Width)
            d.Gauche &= static_cast<std::uint8_t>(~kGaucheLeft);
    }
    // The first x is rewritten even when the side stays the same, so it always matches
    // OutputStart.
    link->Points[0] = static_cast<std::int16_t>(OutputStart(d, 1).x);
    if (d.Gauche != before) box.Repaint();
}

bool UpdateCollapsed(const TOBox& box, const TFigure& s, TLien& link) {
    if (link.PointCount() < 1) return false;
    Point first = link.PointAt(0);
    Point last = link.LastPoint();
    // For example, ArrowHeadSize 16 at Zoom 1 gives a limit of 8: ends fewer than 8 pixels apart
    // vertically, and less than half the width apart horizontally, count as collapsed.
    bool collapsed = std::abs(first.y - last.y) < (box.ArrowHeadSize >> box.Zoom) &&
                     std::abs(first.x - last.x) < s.Width / 2;
    if (collapsed)
        link.Head |= TLien::kHeadFlag;
    else
        link.Head &= static_cast<std::uint8_t>(~TLien::kHeadFlag);
    return collapsed;
}

bool PlaceIncomingHeads(TFigure& t) {
    // The first upstream arrow always keeps its head where it is.
    if (t.UpStream.Count() < 2) return true;
    for (int k = 1; k < t.UpStream.Count(); ++k) {
        TFigure* u = t.UpStream[k];
        if (!u) continue;
        for (int o = 0; o < 2; ++o) {
            TLien* link = u->Link[o].get();
            // Only the arrows that enter t, and only where a point before the end exists.
            if (!link || u->DownStream[o] != &t || link->PointsNumber < 6) continue;
            // An output-0 arrow whose first x lies more than 8 pixels from its source's centre has
            // been moved off its usual start.
            bool farStart = o == 0 && std::abs(link->Points[0] - (u->Left + u->Width / 2)) > 8;
            if (link->PointsNumber > 8 || farStart)
                link->Head = static_cast<std::uint8_t>(link->PointsNumber - 4);
        }
    }
    return true;
}

LinkDrawCheck CheckLinkWhileDrawing(TOBox& box, TFigure& s, int output) {
    LinkDrawCheck r;
    TLien* link = s.Link[output].get();
    if (!link) return r;
    const int points = link->PointCount();
    if (points == 0) return r;
    // An impossible first point leaves drawablePoints at 0 and shows no message.
    if (!PossibleCoordinate(link->Points[0]) || !PossibleCoordinate(link->Points[1])) {
        r.stopped = true;
        return r;
    }
    r.drawablePoints = 1;
    // While the user draws a link its points are not judged.
    if (box.LinkSource) {
        r.drawablePoints = points;
        return r;
    }
    for (int p = 1; p < points; ++p) {
        for (int axis = 0; axis < 2; ++axis) {
            int value = link->Points[static_cast<std::size_t>(2 * p + axis)];
            if (PossibleCoordinate(value)) continue;
            r.stopped = true;
            // The warning and the erase happen only at zoom 2 or less, with no module dragged and
            // the output connected; in every other case the link just stops after its good points.
            if (box.Zoom <= 2 && !box.ModuleDragging && s.DownStream[output]) {
                box.dialogs().message(std::string("Bad coordinate : ") + (axis ? "Y" : "X") + " = " +
                                          std::to_string(value) + "\r" + "for point " +
                                          std::to_string(p - 1) + "/" +
                                          std::to_string(link->PointsNumber) +
                                          " of downstream link " + std::to_string(output) + " of\r" +
                                          "\"" + s.Title + "\".\r\r" + "This link must be erased.",
                                      MsgWarning);
                EraseLink(box, s, output);
                r.erased = true;
                // The link has been erased: nothing more is read from it, and no point of it is
                // drawn.
                r.drawablePoints = 0;
            }
            return r;
        }
        // Once point p has passed both axes, p + 1 points can be drawn.
        r.drawablePoints = p + 1;
    }
    return r;
}

}  // namespace qm
