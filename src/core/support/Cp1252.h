#pragma once
// Windows-1252 <-> UTF-8, for texts crossing the user-interface boundary.
#include <string>

namespace qm {

// Every byte has a form: the five unassigned bytes 81 8D 8F 90 9D become the
// C1 controls of the same code, so a round trip gives the bytes back.
std::string Cp1252ToUtf8(const std::string& text);

// A character with no Windows-1252 form becomes "?", and so does each byte of
// an invalid UTF-8 sequence (overlong, surrogate, truncated, out of range).
std::string Utf8ToCp1252(const std::string& text);

}  // namespace qm
