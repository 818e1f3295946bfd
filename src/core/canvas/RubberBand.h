#pragma once
// The rubber band: a rectangle dragged on the page selects the modules
// lying strictly inside it.
#include "chart/Geometry.h"

namespace qm {

class TOBox;

void StartBand(TOBox& box, Point page);
void MoveBand(TOBox& box, Point page);

// Ends the band. When it is at least 9 pixels wide the modules strictly inside
// become selected and every other one deselected. Returns how many got selected.
int EndBand(TOBox& box);

}  // namespace qm
