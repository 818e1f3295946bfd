/*
 * Builds one identifier from an expression in a single pass over its characters: letters are kept
 * and the first letter of each word is made upper case, operators become words, the listed
 * accented vowels lose their accents and other characters are dropped.
 */
#include "support/Identifier.h"

#include "support/Text.h"

namespace qm {

std::string IdentifierOfExpression(const std::string& expression) {
    if (expression.empty()) return {};
    const std::string s = Flatten(expression, " ");
    std::string out;
    // capitalise is set at the start, after a blank and after each operator word; it is cleared by
    // the next letter kept.
    bool capitalise = true;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const char next = i + 1 < s.size() ? s[i + 1] : '\0';
        // Operator words; "pair" is the form taken when the next character is `second`.
        auto op = [&](const char* single, char second, const char* pair) {
            // A two-character operator uses up its second character: "a<=b" gives "ALowEqB".
            if (second && next == second) {
                out += pair;
                ++i;
            } else {
                out += single;
            }
            capitalise = true;
        };
        switch (c) {
            case '\t':
            case ' ': capitalise = true; break;
            case '&': op("And", '/', "Nand"); break;
            case '|': op("Or", '/', "Nor"); break;
            case '^': op("XOr", '/', "NoXOr"); break;
            case '*': op("Mult", 0, ""); break;
            case '+': op("Plus", 0, ""); break;
            case '-': op("Minus", 0, ""); break;
            case '/': op("Div", '/', "Mod"); break;
            case '<':
                // "<>" is handled by passing ">" as the pair character, so it gives "NonEqal"
                // rather than "Lower".
                if (next == '>') op("Lower", '>', "NonEqal");
                else op("Lower", '=', "LowEq");
                break;
            case '=': op("Eqal", 0, ""); break;
            case '>': op("Greater", '=', "GreatEg"); break;
            // "?" puts "si" in front of everything built so far and leaves capitalise as it was,
            // so "a?b" gives "siAb".
            case '?': out.insert(0, "si"); break;
            case '\xE0': out += 'a'; break;                                // à
            case '\xE8': case '\xE9': case '\xEA': out += 'e'; break;      // è é ê
            case '\xF4': out += 'o'; break;                                // ô
            case '\xF9': case '\xFB': out += 'u'; break;                   // ù û
            default:
                if (c >= '0' && c <= '9') {
                    if (!out.empty()) out += c;  // an identifier cannot start with a digit
                } else if ((c >= 'A' && c <= 'Z') || c == '_') {
                    out += c;
                    capitalise = false;
                } else if (c >= 'a' && c <= 'z') {
                    out += capitalise ? static_cast<char>(c - 32) : c;
                    capitalise = false;
                }
                break;
        }
    }
    return out;
}

}  // namespace qm
