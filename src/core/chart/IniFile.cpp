/*
 * Parses INI-style text once, in the constructor, into a map from lower-cased section names to
 * maps of lower-cased keys, and answers lookups from it. Lines end at CR, LF or CRLF. Blank lines
 * and lines starting with ';' are skipped. Get cuts values to kMaxValue while GetWhole returns
 * them uncut. ValueAsRead applies the same cleaning and cut to a value as written, so a caller can
 * predict what a later read returns.
 */
#include "chart/IniFile.h"

#include "support/Text.h"

namespace qm {

namespace {

std::string TrimBlanks(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}

std::string CleanValue(std::string v) {
    v = TrimBlanks(v);
    // Quotes go only when both ends carry the same mark: 'ab' becomes ab, while 'ab" stays as it
    // is.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return v;
}

std::string Cut(std::string v) {
    if (v.size() > IniFile::kMaxValue) v.resize(IniFile::kMaxValue);
    return v;
}

}  // namespace

IniFile::IniFile(const std::string& text) {
    Keys* current = nullptr;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string::npos) end = text.size();
        std::string line = TrimBlanks(text.substr(pos, end - pos));
        pos = end;
        // Steps over one line ending; with CRLF both characters go, so no empty line is seen
        // between them.
        if (pos < text.size() && text[pos] == '\r') ++pos;
        if (pos < text.size() && text[pos] == '\n') ++pos;

        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            std::size_t close = line.find(']');
            std::string name = ToLowerAscii(TrimBlanks(line.substr(1, close == std::string::npos
                                                                          ? std::string::npos
                                                                          : close - 1)));
            // Only the first section of a name is read.
            current = sections_.count(name) ? nullptr : &sections_[name];
            continue;
        }
        std::size_t eq = line.find('=');
        // Lines without '=' and keys before any section header are ignored.
        if (eq == std::string::npos || !current) continue;
        std::string key = ToLowerAscii(TrimBlanks(line.substr(0, eq)));
        // emplace leaves an existing key untouched, so the first of duplicate keys wins.
        current->emplace(key, CleanValue(line.substr(eq + 1)));
    }
}

bool IniFile::HasSection(const std::string& section) const {
    return sections_.count(ToLowerAscii(section)) != 0;
}

std::optional<std::string> IniFile::GetWhole(const std::string& section, const std::string& key) const {
    auto s = sections_.find(ToLowerAscii(section));
    if (s == sections_.end()) return std::nullopt;
    auto k = s->second.find(ToLowerAscii(key));
    if (k == s->second.end()) return std::nullopt;
    return k->second;
}

std::optional<std::string> IniFile::Get(const std::string& section, const std::string& key) const {
    auto v = GetWhole(section, key);
    if (v) *v = Cut(std::move(*v));
    return v;
}

std::string IniFile::ValueAsRead(const std::string& written) { return Cut(CleanValue(written)); }

std::string IniFile::Get(const std::string& section, const std::string& key,
                         const std::string& fallback) const {
    auto v = Get(section, key);
    return v ? *v : fallback;
}

}  // namespace qm
