#pragma once
// Links follow a module that moved or changed size.
namespace qm {

class TOBox;
class TFigure;

// Moves the ends of every link attached to m: its own links leave it by the
// rules of a well-formed link, and the links entering it end on its top centre.
// With repair, links that a macro-structure brought in are rebuilt at the start.
// Nothing happens while a link is drawn with the mouse or in a preview chart.
// Returns true when a link was touched.
bool BougeLiens(TOBox& box, TFigure& m, bool repair);

// After the selected modules moved together: their links follow them, and the
// arrows they send into modules left behind end on those modules again.
void SelectionLinksFollow(TOBox& box);

}  // namespace qm
