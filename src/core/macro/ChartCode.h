#pragma once
// The code of a whole chart: every macro-structure group translated from the
// current texts of its members, as the code pane shows a structure.
#include <string>
#include <vector>

namespace qm {

class TOBox;

// What a structure type stands for ("if else", "switch of 3 cases"...), or
// "unknown structure" for "0" and anything that is no type.
std::string StructureName(char type);

struct GroupCode {
    char Group = 'A';
    char Type = '0';
    // Re-indented lines joined by CR LF; "// Bad macro" when nothing translates.
    std::string Code;
};

// One entry per group letter found in the chart, in letter order. The
// translation prepares the members as placing does (trimmed texts, structure
// types filled in, markers of missing members gone from the head's template).
std::vector<GroupCode> ChartCode(TOBox& box);

}  // namespace qm
