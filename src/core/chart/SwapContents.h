#pragma once
namespace qm {

class TOBox;
class TFigure;

// Snapshot, then a and b exchange title, text, symbol, file, hint and aspect;
// positions, types and connections stay.
bool SwapContents(TOBox& box, TFigure* a, TFigure* b);

}  // namespace qm
