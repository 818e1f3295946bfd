#pragma once
// Which link segment passes through the snapped mouse position.
#include <cstdint>

namespace qm {

class TOBox;

// Finds the link segment through SnapPoint and fills LinkOwner, LinkIndex,
// PointIndex, LinkHits (how many links pass there), VerticalHit, HitPoint and
// HitSegment. Without `every`, a link's first segments (vertical ones before
// coordinate index `first`, the first horizontal one of a side output) and its
// last segment are never hit.
bool LinkHitTest(TOBox& box, bool every, std::uint8_t first);

}  // namespace qm
