#pragma once
// The macro-structure a link runs through, which decides what may be inserted
// into it.
namespace qm {

class TOBox;
class TFigure;

// Structure code of the link from a to b ('0' outside any structure); with a
// missing, a is b's first upstream module. linkHits is how many links pass
// through the point where the link was hit.
char LinkStructureCode(TOBox& box, TFigure* a, TFigure* b, int linkHits);

}  // namespace qm
