#pragma once
// The pieces of a structure's code template: its markers, the parts of a
// member's text they stand for, the header paragraph and the backspace marker.
#include <string>

namespace qm {

// Two-character markers: the first character below, then a member letter.
constexpr char kLeadingNameMarker = '\xB2';  // the leading identifier of the member's text
constexpr char kLabelMarker = '\xE9';        // its trailing identifier followed by ":"
constexpr char kTextMarker = '@';            // the member's text itself
// Deletes itself and the character before it once every marker is replaced.
constexpr char kBackspaceMarker = '\xB0';

// A text whose first character is "?" counts as empty.
std::string MemberText(const std::string& text);

// Longest prefix of identifier characters, at most 255 of them.
std::string LeadingIdentifier(const std::string& text);

// After trimming blanks: the last character and the identifier characters just
// before it ("count = i + 1;" gives "1;", "case 3" gives "3"); the whole text
// when every character between its first and its last is one.
std::string TrailingIdentifier(const std::string& text);

// Drops everything up to and including the first empty line, when there is one.
std::string DropHeaderParagraph(const std::string& code);

// Each backspace marker deletes itself and the character before it.
std::string ApplyBackspaces(const std::string& code);

}  // namespace qm
