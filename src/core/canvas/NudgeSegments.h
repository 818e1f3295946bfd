#pragma once
// While a module moves, the nearby horizontal segment of a link entering it
// (when it moved up) or leaving it (otherwise) is pushed 8 pixels away, so
// the arrow does not run through the module.
namespace qm {

class TOBox;
class TFigure;

// Returns true when a segment moved. Remembers m's top for the next move.
bool NudgeSegments(TOBox& box, TFigure& m);

}  // namespace qm
