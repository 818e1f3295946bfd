#pragma once
// The three print scales: the zoom of the preview, the print shift of the page
// frame, the zoom the chart is printed at and the printer font height.
#include <cstdint>

namespace qm {

struct PrintScale {
    const char* caption;
    int previewZoom;     // 5 - index: the preview is one eighth of the print
    int printShift;      // 1 - index: keeps the page frame the same size on screen
    int printZoom;       // 2 - index
    int fontHeight;      // printer dots, negative: character height
};

constexpr int kPrintScaleCount = 3;
constexpr int kDefaultPrintScale = 1;

inline constexpr PrintScale kPrintScales[kPrintScaleCount] = {
    {"1/2 Sketch", 5, 1, 2, -10},
    {"1    Normal", 4, 0, 1, -20},
    {"2 Presentation", 3, -1, 0, -40},
};

// An index outside the table falls back to the default scale.
const PrintScale& PrintScaleAt(int index);

}  // namespace qm
