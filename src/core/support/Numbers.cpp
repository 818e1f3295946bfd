/*
 * Parses numbers written in decimal, hexadecimal or binary into 32-bit values, with 0 for any text
 * that is not one. It also offers small 16-bit helpers for binary text, ranges, swaps and shifts.
 */
#include "support/Numbers.h"

#include <utility>

#include "support/Text.h"

namespace qm {

namespace {

int DigitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    // Comparing with the base rejects digits too large for it, such as "2" in binary or "A" in
    // decimal.
    return v < base ? v : -1;
}

// All characters must be digits of the base, and at least one.
std::int32_t ParseDigits(const std::string& s, int base) {
    if (s.empty()) return 0;
    std::uint64_t v = 0;
    for (char c : s) {
        int d = DigitValue(c, base);
        if (d < 0) return 0;
        // The 64-bit sum cannot overflow, because the limit is checked after every digit.
        v = v * static_cast<unsigned>(base) + static_cast<unsigned>(d);
        // Hexadecimal may use the full 32 bits (as a signed value); decimal may not.
        if (v > (base == 10 ? 0x7FFFFFFFull : 0xFFFFFFFFull)) return 0;
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

}  // namespace

std::int32_t ParseNumber(const std::string& text) {
    if (text.empty() || text == "$" || text == "0x" || text.size() > 255) return 0;
    std::string s = Trim(text);
    std::size_t hashes = 0;
    while (hashes < s.size() && s[hashes] == '#') ++hashes;
    s.erase(0, hashes);
    while (s.size() >= 2 && s[1] == '$') s.erase(1, 1);
    // Prefix and suffix forms are rewritten to "$": "0x1F" and "1Fh" both become "$1F", which is
    // 31.
    if (s.size() >= 2 && s[0] == '0' && s[1] == 'x')
        s = "$" + s.substr(2);
    else if (!s.empty() && (s.back() == 'H' || s.back() == 'h'))
        s = "$" + s.substr(0, s.size() - 1);
    if (s.empty()) return 0;
    // "$FFFFFFFF" gives -1, while a decimal value above 2147483647 gives 0.
    if (s[0] == '$') return ParseDigits(s.substr(1), 16);
    if (s[0] == '%') return ParseDigits(s.substr(1), 2);
    return ParseDigits(s, 10);
}

std::uint16_t BinaryValue(const std::string& text) {
    std::uint32_t value = 0;  // wraps modulo 2^32, a multiple of 2^16
    std::uint32_t weight = 1;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        if (*it == ' ') continue;
        if (*it == '1') value += weight;
        else if (*it != '0') return 0;
        weight <<= 1;
    }
    return static_cast<std::uint16_t>(value);
}

bool InRange(std::int32_t value, std::int32_t a, std::int32_t b, bool keepOrder) {
    if (!keepOrder && b < a) std::swap(a, b);
    return a <= value && value <= b;
}

void Swap(std::uint16_t& a, std::uint16_t& b) { std::swap(a, b); }
void Swap(std::int16_t& a, std::int16_t& b) { std::swap(a, b); }

std::uint16_t Shift(std::uint16_t value, int count) {
    // Counts of 16 or more give 0; the left shift runs in 32 bits and is then cut back, so
    // Shift(0x8001, -1) gives 0x0002.
    if (count > 0) return count >= 16 ? 0 : static_cast<std::uint16_t>(value >> count);
    if (count <= -16) return 0;
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(value) << -count);
}

}  // namespace qm
