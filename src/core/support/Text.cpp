/*
 * Byte-level helpers on std::string: escaping line breaks and undoing it, flattening, trimming,
 * title checking, ASCII case changes, replacement and line-width measurement. Each function works
 * on its own input with no shared state. Only CR LF pairs, codes below 33 and ASCII letters get
 * special handling; every other byte passes through as it is.
 */
#include "support/Text.h"

namespace qm {

std::string EscapeLineBreaks(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Only a CR directly followed by LF becomes one $A3 byte, and the ++i skips that LF; a
        // lone CR or LF is copied, so "a\r\nb\n" gives "a", $A3, "b\n".
        if (s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
            out += kEscapedLineBreak;
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

std::string UnescapeLineBreaks(const std::string& s) {
    std::string out;
    out.reserve(s.size() + 16);
    for (char c : s) {
        // Every $A3 turns into CR LF, including one that was already in the text before escaping,
        // so such a byte does not come back unchanged from an escape/unescape round trip.
        if (c == kEscapedLineBreak)
            out += "\r\n";
        else
            out += c;
    }
    return out;
}

std::string Flatten(const std::string& s, const std::string& replacement) {
    std::string out;
    for (char c : s) {
        // Each CR becomes the replacement and every LF is dropped: "a\r\nb" with " " gives "a b".
        if (c == '\r')
            out += replacement;
        else if (c != '\n')
            out += c;
    }
    return out;
}

std::string TrimRight(const std::string& s) {
    std::size_t n = s.size();
    while (n > 0 && static_cast<unsigned char>(s[n - 1]) < 33) --n;
    return s.substr(0, n);
}

std::string Trim(const std::string& s) {
    std::string r = TrimRight(s);
    std::size_t i = 0;
    while (i < r.size() && static_cast<unsigned char>(r[i]) < 33) ++i;
    return r.substr(i);
}

bool ValidTitle(const std::string& s) {
    if (s.empty()) return false;
    for (char ch : s) {
        auto c = static_cast<unsigned char>(ch);
        // Control codes other than CR and LF, and $7F, make the title invalid; bytes of $80 and
        // above pass.
        bool ok = c == '\r' || c == '\n' || (c >= 0x20 && c <= 0x7E) || c >= 0x80;
        if (!ok) return false;
    }
    return true;
}

std::string DigitOfBool(bool b) { return b ? "1" : "0"; }

std::string ToLowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return s;
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    // The next search starts after the inserted text, so "aaa" with "a" -> "aa" gives "aaaaaa":
    // each original "a" is replaced once.
    for (std::size_t pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
        s.replace(pos, from.size(), to);
}

char UpperLetter(char c) {
    auto u = static_cast<unsigned char>(c);
    return u > 'Z' ? static_cast<char>(u - 32) : c;
}

int WidestLine(const std::string& text) {
    const std::string s = text + "\r\n";
    std::size_t widest = 0;
    std::size_t start = 0;
    std::size_t end;
    while ((end = s.find("\r\n", start)) != std::string::npos) {
        std::size_t tabs = 0;
        while (start + tabs < end && s[start + tabs] == '\t') ++tabs;
        // Each leading tab adds 7 to its own 1. For "abc\r\n\tx" the second line's width is 2 + 7
        // = 9, capped to 3 (the "x" plus the appended CR LF), so the result is 3.
        std::size_t width = (end - start) + 7 * tabs;
        std::size_t available = s.size() - (start + tabs);
        if (width > available) width = available;
        if (width > widest) widest = width;
        start = end + 2;
    }
    return static_cast<int>(widest);
}

}  // namespace qm
