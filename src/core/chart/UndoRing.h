#pragma once
// Whole-chart undo: a ring of 256 full chart streams and one redo level.
#include <array>
#include <cstdint>
#include <string>

namespace qm {

class TOBox;

struct TUndoRing {
    static constexpr int kSlots = 256;
    std::array<std::string, kSlots> Slots;
    std::uint8_t UndoIndex = 0;   // slot the next push writes; wraps 255 -> 0
    std::uint16_t UndoCount = 0;  // snapshots undo can still restore, at most 256
    std::string RedoSnapshot;     // the chart just before the last undo
    bool RedoAvailable = false;   // one redo follows one undo, and no push in between
    // An open user action (UndoAction): the first snapshot taken in it is its only one.
    int ActionDepth = 0;
    bool ActionPushed = false;
    bool ActionOwnsSnapshot = false;  // the snapshot was pushed inside the action, not before it
};

// Writes a full chart stream into the next slot.
void PushUndo(TOBox& box);

// Takes back the last snapshot pushed, as if it had never been pushed.
void WithdrawUndo(TOBox& box);

// Restores the last snapshot ("Cannot undo.." when there is none).
bool Undo(TOBox& box);

// Brings back the chart the last undo replaced; does nothing without one.
bool Redo(TOBox& box);

}  // namespace qm
