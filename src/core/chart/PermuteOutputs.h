#pragma once
namespace qm {

class TOBox;

// Modes of the "Permute" submenu.
enum PermuteMode : int {
    PermuteCircleAndArrows = 0,  // "&Circle and arrows"
    PermuteCircleOnly = 1,       // "Circle &only"
    PermuteArrowsOnly = 2,       // "&Arrows only"
};

// On the current module: snapshot; the yes/no circle swaps sides (modes 0, 1)
// and the two arrows exchange their targets (modes 0, 2).
bool PermuteOutputs(TOBox& box, int mode);

}  // namespace qm
