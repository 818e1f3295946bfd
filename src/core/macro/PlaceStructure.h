#pragma once
// Placing a macro-structure: where the main window's macro command puts it,
// and the copy of the preview into the user's chart as a new group.
#include <cstdint>

namespace qm {

class TOBox;

struct MacroInsertion {
    std::int16_t InsertX = 0;
    std::int16_t InsertY = 0;
    char GroupLetter = 'A';
};

// Under the current module (its left, 25 pixels below its bottom), or (0, 0)
// without one; the chart's next free group letter.
MacroInsertion MacroCommandPoint(const TOBox& box);

// Group letters run from "A" to "Z": past them the codes would stop being
// letters and, further on, repeat. True (after a warning) when the chart has
// no letter left for a new group.
bool NoGroupLetterLeft(TOBox& box, char group);

// Re-letters the preview's sequences and decisions for group L: labels,
// placeholder names, membership codes, the head's "Macro L :" header (in place
// of the file's header paragraph) and the other members' hints. Turns the
// insertion point into the paste offsets when the head lies left of it.
MacroInsertion RelabelForGroup(TOBox& preview, MacroInsertion at);

// The whole placing: re-lettering, a copy of every preview module into the
// program's chart clipboard at zoom 2, then the paste into the user's chart
// (at (500, 20) for a subroutine), its links following, and the chart waiting
// for a dangling arrow of the structure. The user's chart becomes current.
// False when the preview is empty (the copy says so) — nothing is placed.
bool PlaceStructure(TOBox& preview, TOBox& user, MacroInsertion at, bool subroutine);

}  // namespace qm
