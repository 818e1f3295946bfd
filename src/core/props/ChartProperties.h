#pragma once
// The rules of the chart properties dialog: what its controls show when it
// opens and what each of them does at once to the chart.
#include <cstdint>

#include "chart/Colours.h"
#include "chart/ShiftModules.h"

namespace qm {

class TOBox;

constexpr Colour kGridStep = 0x202020;
// The grid at "Maxi": 8 steps would overflow the 24 bits of the colour into a
// nearly invisible 0x010100; the strongest grid that is not white is kept instead.
constexpr Colour kGridMaxi = 0xFEFEFE;

// Slider ranges.
constexpr int kGridContrastMax = 8;
constexpr int kWidthSliderMax = 16;
constexpr int kHeightSliderMax = 6;
constexpr int kArrowSizeSliderMax = 10;

// What the controls show, read from the chart.
struct ChartPropertiesView {
    int gridContrast = 0;
    int width = 0;
    int height = 0;
    int arrowSize = 0;
    bool fullArrowHead = false;
    bool blackBackground = false;
    bool noColour = false;
    bool shadows = false;
};

// The control positions for a chart, each within its slider's range.
ChartPropertiesView ReadChartProperties(const TOBox& box);

// Opening: one snapshot, so that everything the dialog changes undoes at once.
ChartPropertiesView OpenChartProperties(TOBox& box);

// Each control acts at once. The grid slider shows the grid on the page until
// the next pending repaint; its return says a repaint is now pending.
bool SetGridContrast(TOBox& box, int position);
void SetModuleWidthPosition(TOBox& box, int position);
void SetModuleHeightPosition(TOBox& box, int position);
void SetArrowSizePosition(TOBox& box, int position);
void SetFullArrowHead(TOBox& box, bool full);
void SetBlackBackground(TOBox& box, bool black);
void SetNoColour(TOBox& box, bool on);
void SetShadows(TOBox& box, bool on);

// A pending repaint (the grid shown by the grid slider) is made.
void MakePendingRepaint(TOBox& box);

// One step of a position button: the arrow-key move without a snapshot of
// its own (the opening pushed one).
bool PositionStep(TOBox& box, ArrowKey direction, bool large);

// Closing: the chart repaints; the toolbar states the dialog leaves.
struct ChartToolbarState {
    bool blackWhiteDown = false;  // bit 0 of Background
    bool shadowDown = false;      // bit 2 of Background
};
ChartToolbarState CloseChartProperties(TOBox& box);

}  // namespace qm
