#pragma once
// The keyboard and the Edit menu commands on the current chart, without any
// widget: the shell decides when a key reaches them and repaints afterwards.
namespace qm {

class TOBox;
class TFigure;

// Keys the chart takes while the tab control has the focus.
enum class ChartKey { Left, Right, Up, Down, Delete, ZoomIn, ZoomOut, ZoomOne };

// Arrow keys shift the selection (the small step when shiftOnly), Delete
// removes the selection after a question, I / O / Z zoom. True when the key
// did something.
bool ChartKeyDown(TOBox& box, ChartKey key, bool shiftOnly);

// Delete with a selection: "Remove all modules and arrows ?", then a snapshot
// and the selected modules go with their links.
bool DeleteSelection(TOBox& box);

// Typed control characters (Ctrl+A 1, Ctrl+C 3, Ctrl+V 22, Ctrl+X 24, Ctrl+Z 26).
enum class CharResult { Ignored, Done, Undone };
CharResult ChartControlChar(TOBox& box, int code);

// The Edit menu's commands.
bool CutFromMenu(TOBox& box);       // snapshot, then cut
bool CopyCommand(TOBox& box);       // refusing macro members
bool PasteCommand(TOBox& box);      // a snapshot, then the default move
// The page menu's "C&leanup / optimize": the chart check with its report; one
// snapshot when it changed the chart.
void CleanupCommand(TOBox& box);
void SelectAllCommand(TOBox& box);
void UnselectAllCommand(TOBox& box);

// The "Chart" toolbar's "Shadow" and "B/W background": settings the chart
// file keeps, so each press marks the chart modified and is undone by itself.
void ShadowButton(TOBox& box, bool down);
void BlackBackgroundButton(TOBox& box, bool down);

// The module menu's "Se&lect": the mark toggles between the two colours.
void ToggleSelection(TOBox& box, TFigure& m);

}  // namespace qm
