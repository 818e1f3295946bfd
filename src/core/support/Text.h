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

// Every occurrence of from replaced by to, in one pass from the start: text put
// in by a replacement is not searched again. An empty from changes nothing.
void ReplaceAll(std::string& s, const std::string& from, const std::string& to);

// The code minus 32 for every code above "Z" (meant for lower-case letters).
char UpperLetter(char c);

// Width in characters of the widest line, a leading tab counting as 8; a line's
// width is capped by the characters from its first non-tab to the text's end + 2.
int WidestLine(const std::string& s);

}  // namespace qm
