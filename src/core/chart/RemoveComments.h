#pragma once
#include <cstdint>

namespace qm {

class TOBox;

// Snapshot, then every comment goes (annotations stay). Returns how many went.
std::uint8_t RemoveComments(TOBox& box);

// The command: removes them and tells the user how many.
void RemoveCommentsCommand(TOBox& box);

}  // namespace qm
