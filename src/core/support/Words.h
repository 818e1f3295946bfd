#pragma once
// Word extraction and whole-word search in Windows-1252 texts; positions are 1-based.
#include <string>

namespace qm {

// Flag bits of Word(): which characters separate words besides tab and space.
enum WordFlags : unsigned {
    WordToEnd = 1,         // return from the word's start to the end of the text
    WordKeepPunct = 2,     // "," ":" ";" are NOT separators
    WordDot = 4,           // "." separates
    WordOperators = 8,     // " # & ' ( ) * + , - / : < = > ^ | separate
    WordLineBreaks = 16,   // CR and LF separate
    WordLines = 32,        // only CR and LF separate (before bits 6 and 7)
    WordParens = 64,       // "(" and ")" separate
    WordSlashBrackets = 128  // "/" "[" "]" separate
};

// The n-th word (n <= 1 gives the first). Empty when there are fewer words, or
// when the word reaches the end of the text with no separator after it (line mode).
// With WordToEnd the result carries the space appended while splitting.
std::string Word(int n, const std::string& text, unsigned flags);

// Position of the first occurrence of word not glued to an identifier:
// no letter or "_" before it, no identifier character after it. 0 when none.
int WholeWordPos(const std::string& word, const std::string& text, bool ignoreCase);

// Occurrences of the trimmed word; one character after each occurrence is skipped.
int CountOccurrences(const std::string& word, const std::string& text);

bool IsIdentifierChar(char c);

}  // namespace qm
