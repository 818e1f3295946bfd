#include "chart/JoinGroup.h"

#include <string>

#include "chart/OBox.h"
#include "support/Text.h"

namespace qm {

namespace {

// A structure without else whose first branch now holds the new placeholder
// gets that placeholder moved into an else branch.
void MoveIntoElse(std::string& code) {
    std::size_t p = code.find("if(");
    if (p == std::string::npos || p + 8 >= code.size() || code[p + 7] != '@') return;
    char z = code[p + 8];
    code.erase(p + 5, 4);
    code += std::string("else\r\n{\r\n@") + z + "\r\n}\r\n";
}

}  // namespace

void JoinGroup(TOBox& box, char g, TFigure& m) {
    TFigure* n = m.DownStream[0];
    if (!n) return;
    const bool before = n->Typ == TypSequence && IsMacroMember(*n) && GroupLetter(*n) == g &&
                        MemberLetter(*n) != 'A';
    TFigure* e = before ? n : (m.UpStream.Vide() ? nullptr : m.UpStream[0]);
    if (!e) return;
    TFigure* head = GroupHead(box, g);
    // A neighbour outside the group (an arrow entering the structure from
    // before it) has no letter to place the new one by, nor a structure type:
    // the group's own type is taken, and only the loop rule below can place it.
    const char eLetter = IsMacroMember(*e) ? MemberLetter(*e) : '\0';
    const char type = IsMacroMember(*e) ? MacroType(box, *e) : head ? MacroType(box, *head) : '0';
    const char next = NextMemberLetter(box, g);

    m.File = std::string(">") + g + next + type + "S";
    m.Hint = std::string("Macro ") + g;
    m.Title = std::string(1, g) + ":" + next;
    m.Text = std::string(1, g) + "_" + next + ";";

    if (!head) return;
    char s = eLetter;
    char x = before ? next : eLetter;
    char y = before ? eLetter : next;
    const char code = box.InsertMacroCode;
    if ((code == '8' || code == '9') && box.LinkHits == 2) {
        x = next;
        s = y = MemberLetter(*n);
    }
    if ((code == 'A' || code == 'B') && MemberLetter(*n) == 'C' && !m.UpStream.Vide() && m.UpStream[0]) {
        y = next;
        s = x = MemberLetter(*m.UpStream[0]);
    }
    std::string text = head->Hint;
    if (s == '\0' || x == '\0' || y == '\0') return;  // no placeholder to put it next to
    // A statement of the library's templates ends its line with its ";": the
    // two statements then keep one each, rather than the first losing it.
    const std::string marker = std::string("@") + s;
    if (text.find(marker + ";") != std::string::npos)
        ReplaceAll(text, marker + ";", std::string("@") + x + ";\r\n@" + y + ";");
    else
        ReplaceAll(text, marker, std::string("@") + x + "\r\n@" + y);
    MoveIntoElse(text);
    head->Hint = text;
}

}  // namespace qm
