#pragma once
// The rules of the arrow head dialog: where on its link an arrow head sits.
#include <optional>

namespace qm {

class TOBox;

struct ArrowHeadRange {
    int maximum = 0;   // the slider runs from 0 ("Origin") to here ("End")
    int position = 0;
};

// The slider for the link LinkOwner / LinkIndex; none when there is no link
// owner, or (after "No arrow found") when that output has no link.
std::optional<ArrowHeadRange> OpenArrowHead(TOBox& box);

// Puts the head on the position's point. The first move of an opening pushes
// a snapshot; firstMove is cleared by it.
void SetArrowHeadPosition(TOBox& box, int position, bool& firstMove);

}  // namespace qm
