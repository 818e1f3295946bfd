#pragma once
// The chart check: modules back on the page at their standard size, links that
// cannot be right erased, upstream entries without a matching arrow dropped,
// and nearly aligned arrow coordinates snapped together.
#include <string>

namespace qm {

class TOBox;

// Returns true when an upstream entry was dropped or an incorrect self link
// erased. With report false only the out-of-page warning is shown. Without
// align, nearly aligned coordinates are left as they are: what remains is
// the repairs alone.
bool CheckChart(TOBox& box, bool report, const std::string& prefix, bool align = true);

}  // namespace qm
