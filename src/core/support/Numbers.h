#pragma once
// Number helpers: parsing in decimal, hexadecimal and binary notations.
#include <cstdint>
#include <string>

namespace qm {

// Decimal, "$1F" / "0x1F" / "1Fh" hexadecimal, "%101" binary; anything else is 0.
// A value that does not fit in 32 bits is 0 too.
std::int32_t ParseNumber(const std::string& text);

// "1 0 1" -> 5: digits read from the right, blanks skipped, modulo 65536;
// any character other than "0", "1" and space gives 0.
std::uint16_t BinaryValue(const std::string& text);

// a <= value <= b, signed; without keepOrder, reversed bounds are swapped first.
bool InRange(std::int32_t value, std::int32_t a, std::int32_t b, bool keepOrder);

void Swap(std::uint16_t& a, std::uint16_t& b);
void Swap(std::int16_t& a, std::int16_t& b);

// Right shift by a positive count, left shift by -count otherwise, kept to 16 bits.
std::uint16_t Shift(std::uint16_t value, int count);

}  // namespace qm
