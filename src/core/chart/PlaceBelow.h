#pragma once
namespace qm {

class TOBox;
class TFigure;

// A module dropped onto another: snapshot, m goes right under t (3 pixels
// overlap) and t's free bottom output is traced to it.
bool PlaceBelow(TOBox& box, TFigure* m, TFigure* t);

}  // namespace qm
