#pragma once
// The rules that tie a link's ends to the modules it joins, the side of a
// decision's "no" output, the collapsed test, the heads of incoming links and
// the coordinate check the link drawing runs.
#include "chart/Geometry.h"

namespace qm {

class TOBox;
class TFigure;
class TLien;

constexpr int kMinLinkCoordinate = 5;
constexpr int kMaxLinkCoordinate = 45535;

// 5..45535 taken as an unsigned 16-bit value: 0..4 and negatives are impossible.
bool PossibleCoordinate(int value);

// A coordinate a link may hold, the nearest to v: links written next to the
// page's edge stay links instead of being erased as impossible.
int LinkCoordinate(int v);
// A stored link point read as the unsigned 16-bit values the files hold.
Point UnsignedPoint(Point stored);

// Where a well-formed link of output i leaves module s.
Point OutputStart(const TFigure& s, int output);
// Where the mouse and the tracing start a link: where following would put its
// start, so a new link needs no repair. Output 1 of a module that is not a
// decision leaves at the bottom.
Point DrawingStart(const TFigure& s, int output);
// Where a link enters module t: its top centre, kept a possible coordinate for
// a module at the very top of the page.
Point EntryPoint(const TFigure& t);

// Checks every rule of a well-formed link from output i of s to its downstream module.
bool IsWellFormed(const TFigure& s, int output);

// Sets or clears the left-side flag of a decision from its side link's second
// point, then places that link's first x. Repaints when the side changed.
void RefreshSide(TOBox& box, TFigure& decision);

// The collapsed test of a link of s; sets or clears the collapsed bit of Head.
bool UpdateCollapsed(const TOBox& box, const TFigure& s, TLien& link);

// On a module entered by several arrows, the later ones show their head one
// point before the end (arrows that run in from afar or have many bends).
bool PlaceIncomingHeads(TFigure& target);

// Result of checking one link before drawing it.
struct LinkDrawCheck {
    int drawablePoints = 0;  // points to draw, from the first
    bool stopped = false;    // an impossible coordinate stopped the link
    bool erased = false;     // and the link was erased with a warning
};

// The check run while drawing the link of output i of s: every point after the
// first, x then y. At an impossible coordinate the link stops; at zoom 2 or
// less, with no module dragged and a linked output, the user is warned and the
// link erased. An impossible first point stops the link without a message.
LinkDrawCheck CheckLinkWhileDrawing(TOBox& box, TFigure& s, int output);

}  // namespace qm
