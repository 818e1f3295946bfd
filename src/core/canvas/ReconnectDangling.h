#pragma once
// Arrows a macro-structure left without a target find one: a module put where
// such an arrow ends.
namespace qm {

class TOBox;

// At zoom 1, with dangling macro arrows and a current sequence, decision or
// end: every link without target ending within 30 pixels of its top centre
// (30 above to 20 below its top) enters it. Returns how many were joined.
int ReconnectDangling(TOBox& box);

}  // namespace qm
