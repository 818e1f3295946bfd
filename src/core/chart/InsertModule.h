#pragma once
// Dropping a sequence or a decision into an existing arrow.
#include <cstdint>
#include <string>

namespace qm {

class TOBox;

// Inserts a module of type typ (sequence or decision) at the last link hit
// (SnapPoint, found again with the link hit test). Returns the reason it could
// not, already shown as "Cannot insert a module " + reason; empty on success
// and when no link lies there. insertCursor: the page shows the insert cursor,
// which allows a horizontal segment to have been hit first.
std::string InsertModule(TOBox& box, std::uint8_t typ, bool insertCursor = false);

}  // namespace qm
