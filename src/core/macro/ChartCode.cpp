#include "macro/ChartCode.h"

#include <set>

#include "chart/Macro.h"
#include "chart/OBox.h"
#include "macro/Route.h"

namespace qm {

std::string StructureName(char type) {
    switch (type) {
        case '1': return "if";
        case '2': return "if else";
        case 'C': return "if else if";
        case 'D': return "if else if else if";
        case '3': return "switch of 2 cases";
        case '4': return "switch of 3 cases";
        case '5': return "switch of 4 cases";
        case '6': return "while";
        case '8': return "do while";
        case 'A': return "for";
        case 'E': return "conditional expression";
        default: return "unknown structure";
    }
}

std::vector<GroupCode> ChartCode(TOBox& box) {
    // Unsigned, so that a damaged file's codes above "Z" sort after the letters.
    std::set<unsigned char> groups;
    for (const auto& m : box.Modules())
        if (IsMacroMember(*m)) groups.insert(static_cast<unsigned char>(GroupLetter(*m)));
    std::vector<GroupCode> out;
    for (unsigned char g : groups) {
        GroupCode c;
        c.Group = static_cast<char>(g);
        // The head tells the structure; a group that lost its head has members
        // that still know theirs.
        TFigure* typed = GroupHead(box, c.Group);
        for (const auto& m : box.Modules())
            if (!typed && IsMacroMember(*m) && GroupLetter(*m) == c.Group) typed = m.get();
        c.Type = MacroType(box, *typed);
        std::string code = Route(box, c.Group).CodeText;
        c.Code = CodePaneText(code);
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace qm
