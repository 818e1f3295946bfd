#include "macro/CodeTemplate.h"

#include "support/Text.h"
#include "support/Words.h"

namespace qm {

std::string MemberText(const std::string& text) {
    return (!text.empty() && text[0] == '?') ? std::string() : text;
}

std::string LeadingIdentifier(const std::string& text) {
    constexpr std::size_t kMaxLength = 255;
    std::size_t n = 0;
    while (n < text.size() && n < kMaxLength && IsIdentifierChar(text[n])) ++n;
    return text.substr(0, n);
}

std::string TrailingIdentifier(const std::string& text) {
    const std::string s = Trim(text);
    if (s.empty()) return s;
    // The scan starts before the last character, which always belongs to the
    // result; once it reaches the first character the whole text is taken.
    std::size_t i = s.size() >= 2 ? s.size() - 2 : 0;
    while (i > 0 && IsIdentifierChar(s[i])) --i;
    return i == 0 ? s : s.substr(i + 1);
}

std::string DropHeaderParagraph(const std::string& code) {
    const std::size_t p = code.find("\r\n\r\n");
    return p == std::string::npos ? code : code.substr(p + 4);
}

std::string ApplyBackspaces(const std::string& code) {
    // Deleting the first marker and the character before it, again and again,
    // is the same as one pass where each marker takes back the last kept character.
    std::string out;
    out.reserve(code.size());
    for (char c : code) {
        if (c != kBackspaceMarker)
            out += c;
        else if (!out.empty())
            out.pop_back();
    }
    return out;
}

}  // namespace qm
