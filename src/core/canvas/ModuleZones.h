#pragma once
// The hot zones of a module: where the pointer arms an output, where a link
// being drawn can end, and the cursor each place shows.
#include "chart/Geometry.h"

namespace qm {

class TOBox;
class TFigure;

enum class Zone {
    None,
    Entry,         // the top of a module a link can enter
    Exit,          // the bottom output
    SideExit,      // a decision's "no" output, on either side
    SideBand,      // a decision's side strip away from the output: nothing changes
    EraseComment,  // a help comment that goes as soon as the pointer touches it
};

// The zone under `inside` (the pointer relative to m's top-left), judged at
// the zoom-0 scale.
Zone ZoneAt(const TOBox& box, const TFigure& m, Point inside);

struct Hover {
    int cursor = 0;           // the cursor m shows now
    bool endsMove = false;    // the rest of the module move does not run
    bool moduleGone = false;  // m was erased (a help comment)
};

// The pointer moves over m (not in a preview chart): m becomes the current
// module, a held button over the source of the link being drawn counts towards
// cancelling it, and the zone sets the cursor, arms a free output or flips a
// decision's "no" side. pressed: m is held down and follows the mouse, zones
// or not.
Hover HoverModule(TOBox& box, TFigure& m, Point inside, bool buttonHeld, bool pressed);

}  // namespace qm
