#pragma once
// TMacro and the macro membership code kept in a member's File:
// ">" + group letter + member letter + structure type + "P"/"S".
#include <string>

namespace qm {

class TOBox;
class TFigure;

class TMacro {
public:
    char Highlighted = '0';  // group under the mouse, '0' for none
};

bool IsMacroMember(const TFigure& m);
char GroupLetter(const TFigure& m);   // '\0' for a non-member
char MemberLetter(const TFigure& m);  // '\0' for a non-member

// Structure type read from a head's source code, or '0' when it cannot be told.
char StructureTypeOfSource(const std::string& hint);

// Membership test: position 4 of the code in upper case (determined on demand,
// with its message when it cannot be), or '0' for a module that is not a member.
char MacroType(TOBox& box, TFigure& m);

TFigure* GroupHead(const TOBox& box, char group);
char NextGroupLetter(const TOBox& box);
char NextMemberLetter(const TOBox& box, char group);

}  // namespace qm
