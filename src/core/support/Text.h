#pragma once
// Text helpers on Windows-1252 byte strings; positions are 1-based.
#include <string>

namespace qm {

constexpr char kEscapedLineBreak = '\xA3';

std::string EscapeLineBreaks(const std::string& s);    // CR LF -> $A3
std::string UnescapeLineBreaks(const std::string& s);  // $A3 -> CR LF
std::string Flatten(const std::string& s, const std::string& replacement);
std::string TrimRight(const std::string& s);           // drops trailing codes below 33
std::string Trim(const std::string& s);                // both ends, codes below 33
bool ValidTitle(const std::string& s);
std::string DigitOfBool(bool b);
std::string ToLowerAscii(std::string s);

}  // namespace qm
