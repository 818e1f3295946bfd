#pragma once
// Screen cursors by number, as Program::setCursor takes them: 0 the standard
// arrow, 1..13 the program's own cursors, and the system shapes above 100.
namespace qm {

constexpr int kCursorArrow = 0;
// Placing a module: type + 1.
constexpr int kCursorArrowRight = 7;   // "FLECHED"
constexpr int kCursorArrowLeft = 8;    // "FLECHG"
constexpr int kCursorArrowDown = 9;    // "FLECHEB"
constexpr int kCursorTargetLeft = 10;  // "CIBLEG"
constexpr int kCursorTargetUp = 11;    // "CIBLEH"
constexpr int kCursorTargetRight = 12; // "CIBLED"
constexpr int kCursorTargetDown = 13;  // "CIBLEB"

constexpr int kCursorMove = 101;       // four-way sizing: the module can be moved
constexpr int kCursorCross = 102;      // a click starts or ends a link here
constexpr int kCursorNo = 103;         // nothing can be done here
constexpr int kCursorBusy = 104;
constexpr int kCursorHSize = 105;      // a vertical segment can be moved sideways
constexpr int kCursorVSize = 106;      // a horizontal segment can be moved up or down
constexpr int kCursorInsert = 107;     // vertical split: a module can be inserted here
constexpr int kCursorHidden = 108;     // no pointer while a module is being placed

inline bool IsArrowCursor(int c) { return c >= kCursorArrowRight && c <= kCursorArrowDown; }
inline bool IsTargetCursor(int c) { return c >= kCursorTargetLeft && c <= kCursorTargetDown; }

}  // namespace qm
