/*
 * Reads and completes the macro membership code kept in a module's File, and scans the modules for
 * group heads and free letters. MacroType fills a missing or '?' structure type from the source of
 * the head that GroupHead finds, through StructureTypeOfSource. That call can therefore change
 * File and show a message.
 */
#include "chart/Macro.h"

#include "chart/OBox.h"
#include "support/Text.h"
#include "support/Words.h"

namespace qm {

namespace {

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

}  // namespace

bool IsMacroMember(const TFigure& m) { return m.File.size() >= 3 && m.File[0] == '>'; }

char GroupLetter(const TFigure& m) { return IsMacroMember(m) ? m.File[1] : '\0'; }

char MemberLetter(const TFigure& m) { return IsMacroMember(m) ? m.File[2] : '\0'; }

char StructureTypeOfSource(const std::string& hint) {
    std::string s = Flatten(hint, " ");
    int ifs = CountOccurrences("if(", s);
    // The tests run in order, so a count of "if(" wins over case, while, for and " ? ": two "if("
    // give 'C' even when a while is present.
    if (ifs == 1) return s.find("else") != std::string::npos ? '2' : '1';
    if (ifs == 2) return 'C';
    if (ifs == 3) return 'D';
    int cases = CountOccurrences("case", s);
    // Two to four "case" give '3' to '5'; for example 3 gives '4'.
    if (cases >= 2 && cases <= 4) return static_cast<char>('3' + cases - 2);
    bool hasWhile = s.find("while") != std::string::npos;
    if (hasWhile) return s.find("do") != std::string::npos ? '8' : '6';
    if (s.find("for") != std::string::npos) return 'A';
    if (s.find(" ? ") != std::string::npos) return 'E';
    return '0';
}

char MacroType(TOBox& box, TFigure& m) {
    if (!IsMacroMember(m)) return '0';
    if (m.File.size() < 4 || m.File[3] == '?') {
        TFigure* head = GroupHead(box, m.File[1]);
        char t = StructureTypeOfSource(head ? head->Hint : std::string());
        if (t == '0') {
            box.dialogs().message("Impossible d'identifier le type de macro\rpour le module \"" +
                                      m.Title + "\"",
                                  MsgInformation);
        }
        if (m.File.size() < 4)
            m.File += t;
        else
            m.File[3] = t;
        // A four-character code gains 'P', so File then holds at least five characters.
        if (m.File.size() == 4) m.File += 'P';
    }
    return UpperAscii(m.File[3]);
}

TFigure* GroupHead(const TOBox& box, char group) {
    for (const auto& m : box.Modules())
        if (IsMacroMember(*m) && m->File[1] == group && m->File[2] == 'A') return m.get();
    return nullptr;
}

char NextGroupLetter(const TOBox& box) {
    char highest = 0;
    for (const auto& m : box.Modules())
        if (IsMacroMember(*m) && m->File[1] > highest) highest = m->File[1];
    // The next letter follows the highest one in use, not the first gap: with groups A and C
    // present, D comes next.
    return highest ? static_cast<char>(highest + 1) : 'A';
}

char NextMemberLetter(const TOBox& box, char group) {
    char highest = 0;
    for (const auto& m : box.Modules())
        if (IsMacroMember(*m) && m->File[1] == group && m->File[2] > highest) highest = m->File[2];
    char next = static_cast<char>(highest + 1);
    // Member letters start at C, so A, the letter GroupHead looks for, and B are never handed out
    // here.
    return next < 'C' ? 'C' : next;
}

}  // namespace qm
