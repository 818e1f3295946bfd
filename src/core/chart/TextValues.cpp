#include "chart/TextValues.h"

#include "chart/ChartStream.h"
#include "chart/IniFile.h"
#include "support/Text.h"

namespace qm {

namespace {

// The $A3 escape stands for CR LF in these fields; Symbol is written as it is.
bool Escaped(TextField f) { return f != TextField::Symbol; }

// What the value is once read, with the field's own rule on top.
std::string Normalised(TextField f, const std::string& s) { return f == TextField::Title ? StreamTitle(s) : s; }

std::string PlainFromRead(TextField f, const std::string& asRead) {
    if (f == TextField::Symbol) return asRead;
    const std::string s = UnescapeLineBreaks(asRead);
    return f == TextField::Title ? TrimRight(s) : s;
}

bool EndByte(char c) { return c == ' ' || c == '\t' || c == '"' || c == '\''; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

const char* FieldKey(TextField field) {
    static const char* const kKeys[] = {"Title", "Symbol", "Hint", "File", "Text"};
    return kKeys[static_cast<int>(field)];
}

std::string ExactKey(TextField field) { return std::string(FieldKey(field)) + "Exact"; }

std::string EncodeExact(const std::string& s) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        const bool atEnd = i == 0 || i + 1 == s.size();
        if (c == '%' || c < 0x20 || c == 0x7F || (atEnd && EndByte(s[i]))) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += s[i];
        }
    }
    return out;
}

std::string DecodeExact(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const int hi = s[i] == '%' && i + 2 < s.size() ? HexDigit(s[i + 1]) : -1;
        const int lo = hi >= 0 ? HexDigit(s[i + 2]) : -1;
        if (lo < 0) {
            out += s[i];  // a lone "%" stays as it is
            continue;
        }
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

WrittenValue WriteTextValue(TextField field, const std::string& value) {
    WrittenValue w;
    // The plain form never breaks its line: a line break it cannot carry as
    // written becomes the escape (or, in Symbol, a space).
    w.plain = Escaped(field) ? EscapeLineBreaks(value) : value;
    for (char& c : w.plain)
        if (c == '\r' || c == '\n') c = Escaped(field) ? '\xA3' : ' ';
    // A value wholly in quotes loses them: that is how chart texts have always
    // been read, and what readers of them expect; anything else lost calls
    // for the exact key.
    std::string expected = Normalised(field, value);
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        expected = Normalised(field, value.substr(1, value.size() - 2));
    if (PlainFromRead(field, IniFile::ValueAsRead(w.plain)) != expected) w.exact = EncodeExact(Normalised(field, value));
    return w;
}

std::string ReadTextValue(TextField field, const std::optional<std::string>& plain,
                          const std::optional<std::string>& exact) {
    if (exact) return Normalised(field, DecodeExact(*exact));
    return PlainFromRead(field, plain.value_or(""));
}

}  // namespace qm
