/*
 * Gives the structure code of the link from a to b from the macro types of both ends and from how
 * many links pass through the hit point.
 */
#include "chart/LinkStructure.h"

#include "chart/OBox.h"

namespace qm {

char LinkStructureCode(TOBox& box, TFigure* a, TFigure* b, int hits) {
    if (!b) return '0';
    if (!a) a = b->UpStream.Vide() ? nullptr : b->UpStream[0];
    if (a && IsMacroMember(*a) && IsMacroMember(*b) && GroupLetter(*a) == GroupLetter(*b))
        return MacroType(box, *a);
    const char ta = a ? MacroType(box, *a) : '0';
    const char r = ta != '0' ? ta : MacroType(box, *b);
    // upTo(n) keeps the code only when a itself has it and at most n links meet; for example code
    // '3' with 3 hits gives '0'.
    auto upTo = [&](int most) { return ta == r && hits <= most ? r : '0'; };
    switch (r) {
        case '1': case '2': case 'E': return upTo(1);
        case '3': case 'C': return upTo(2);
        case '4': case 'D': return upTo(3);
        case '5': return upTo(4);
        case '6': case '7': case '8': case '9': return hits == 1 ? '0' : r;
        case 'A': case 'B': return '0';
        default: return r;
    }
}

}  // namespace qm
