#pragma once
// Number helpers: parsing in decimal, hexadecimal and binary notations.
#include <cstdint>
#include <string>

namespace qm {

// Decimal, "$1F" / "0x1F" / "1Fh" hexadecimal, "%101" binary; anything else is 0.
// A value that does not fit in 32 bits is 0 too.
std::int32_t ParseNumber(const std::string& text);

}  // namespace qm
