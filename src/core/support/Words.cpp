/*
 * Splits texts into words using a table of separator bytes built per call from flag bits, and
 * searches for whole words or counts substrings. Word builds its table with SeparatorsFor and
 * walks the text one word at a time. WholeWordPos and CountOccurrences search with
 * std::string::find and return a 1-based position or a count.
 */
#include "support/Words.h"

#include <array>

#include "support/Text.h"

namespace qm {

namespace {

using Separators = std::array<bool, 256>;

void Mark(Separators& sep, const char* chars) {
    for (const char* p = chars; *p; ++p) sep[static_cast<unsigned char>(*p)] = true;
}

// Flags are applied in a fixed order: WordLines clears everything marked before it, but WordParens
// and WordSlashBrackets still add their characters afterwards, so flags 32|64 separate at CR, LF,
// "(" and ")".
Separators SeparatorsFor(unsigned flags) {
    Separators sep{};
    Mark(sep, "\t ");
    if (!(flags & WordKeepPunct)) Mark(sep, ",:;");
    if (flags & WordDot) Mark(sep, ".");
    if (flags & WordOperators) Mark(sep, "\"#&'()*+,-/:<=>^|");
    if (flags & WordLineBreaks) Mark(sep, "\r\n");
    if (flags & WordLines) {
        sep = Separators{};
        Mark(sep, "\r\n");
    }
    if (flags & WordParens) Mark(sep, "()");
    if (flags & WordSlashBrackets) Mark(sep, "/[]");
    return sep;
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

bool IsIdentifierChar(char c) { return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

std::string Word(int n, const std::string& text, unsigned flags) {
    const Separators sep = SeparatorsFor(flags);
    // The appended space ends the last word whenever space is a separator, so Word(2, "a b", 0) is
    // "b". In line mode space does not separate, so the last line runs to the end of the text and
    // Word(1, "abc", WordLines) is empty.
    const std::string s = text + " ";
    auto isSep = [&](std::size_t i) { return sep[static_cast<unsigned char>(s[i])]; };
    if (n < 1) n = 1;
    std::size_t i = 0;
    for (int found = 0;;) {
        while (i < s.size() && isSep(i)) ++i;
        if (i >= s.size()) return {};
        std::size_t start = i;
        while (i < s.size() && !isSep(i)) ++i;
        // Words before the n-th are skipped; i already stands on the separator after the word just
        // passed.
        if (++found < n) continue;
        if (i >= s.size()) return {};  // no separator after the word
        return (flags & WordToEnd) ? s.substr(start) : s.substr(start, i - start);
    }
}

int WholeWordPos(const std::string& word, const std::string& text, bool ignoreCase) {
    if (word.empty()) return 0;
    // Both strings are lowered by ASCII rules only, so bytes above $7F must match exactly.
    const std::string w = ignoreCase ? ToLowerAscii(word) : word;
    const std::string t = ignoreCase ? ToLowerAscii(text) : text;
    std::size_t from = 0;
    std::size_t p;
    while ((p = t.find(w, from)) != std::string::npos) {
        // A digit before the word does not glue it; a digit after it does.
        bool freeBefore = p == 0 || !(IsAsciiLetter(t[p - 1]) || t[p - 1] == '_');
        std::size_t after = p + w.size();
        bool freeAfter = after >= t.size() || !IsIdentifierChar(t[after]);
        if (freeBefore && freeAfter) return static_cast<int>(p + 1);
        // The next search starts one byte further on: "x" in "ax x" is rejected at position 2,
        // glued to "a", and found at 4.
        from = p + 1;
    }
    return 0;
}

int CountOccurrences(const std::string& word, const std::string& text) {
    const std::string w = Trim(word);
    if (w.empty()) return 0;
    int count = 0;
    std::size_t from = 0;
    std::size_t p;
    while (from < text.size() && (p = text.find(w, from)) != std::string::npos) {
        ++count;
        // Because one byte is skipped after each match, "aa" is counted once in "aaaa": after the
        // match at 0 the search resumes at 3.
        from = p + w.size() + 1;
    }
    return count;
}

}  // namespace qm
