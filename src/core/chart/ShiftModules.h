#pragma once
// Moving modules with their links, all or nothing.
namespace qm {

class TOBox;

// Moves the selected modules (every module when none is selected) and the
// links they own by (dx, dy). Refused, moving nothing, when any of them would
// leave the page.
bool ShiftModules(TOBox& box, int dx, int dy);

enum class ArrowKey { Left, Right, Up, Down };

// The arrow-key move: a one-pixel step, or a large one, and a silent chart
// check afterwards when something is selected. No snapshot.
bool ArrowKeyMove(TOBox& box, ArrowKey key, bool large);

// The arrow keys: a snapshot first, then the arrow-key move.
bool ArrowKeyShift(TOBox& box, ArrowKey key, bool large);

}  // namespace qm
