/*
 * Works out the positioning grid's dotted lines and the page outline, then draws them on a Canvas
 * from the chart box's page size, zoom, module width and colour settings. DrawGrid draws nothing
 * unless GridVisible allows it. Both drawing functions leave the pen solid, one pixel wide or two
 * when bold.
 */
#include "canvas/GridAndPage.h"

#include "canvas/Canvas.h"
#include "chart/OBox.h"

namespace qm {

namespace {

// Halves v s times when s is positive and doubles it -s times when negative; for example
// Shifted(800, 1) is 400 and Shifted(800, -1) is 1600.
int Shifted(int v, int s) { return s >= 0 ? v >> s : v << -s; }

}  // namespace

Rect SurfaceRect(const TOBox& box) { return {0, 0, box.PageWidth / 3, box.PageHeight / 3}; }

std::vector<int> GridRows(int zoom, int height) {
    std::vector<int> rows;
    // Zoom 2 gives rows 1, 17, 33 and so on; from zoom 7 the step is 0 and no rows come back.
    const int step = 64 >> zoom;
    if (step <= 0) return rows;
    for (int y = 1; y < height; y += step) rows.push_back(y);
    return rows;
}

std::vector<int> GridColumns(int moduleWidth, int width) {
    std::vector<int> cols;
    // The double modulo keeps the step in 0..255 even when the module width is under 12; a width
    // of 100 gives 22.
    const int step = ((moduleWidth / 4 - 3) % 256 + 256) % 256;
    int x = 0;
    bool toGrid = true;
    while (x < width) {
        cols.push_back(x);
        // With a step of 22: 0, then ((0+32)&~7)+1 = 33, then 55, then 81, then 103. A step of 0
        // still ends, because every second turn advances by the grid rule.
        x = toGrid ? ((x + 32) & ~7) + 1 : x + step;
        toGrid = !toGrid;
    }
    return cols;
}

bool GridVisible(const TOBox& box) {
    return !(box.Background & kBackgroundMonochrome) && box.Zoom <= 2 &&
           box.Grid != box.colours().BackgroundColour;
}

void DrawGrid(const TOBox& box, Canvas& c, bool mask) {
    if (!GridVisible(box)) return;
    const Rect surface = SurfaceRect(box);
    const bool white = !(box.Background & kBackgroundBlack);
    // Only the low 24 bits of the XOR are kept. Mask mode is used only when the caller asks for it
    // and the scheme is not black.
    c.pen = Pen{(box.Color ^ box.Grid) & 0xFFFFFF, 1, PenStyle::Dotted,
                mask && white ? PenMode::Mask : PenMode::Copy};
    for (int y : GridRows(box.Zoom, surface.bottom)) c.line({0, y}, {surface.right, y});
    for (int x : GridColumns(box.ModuleWidth, surface.right)) c.line({x, 0}, {x, surface.bottom});
    c.pen = Pen{c.pen.colour, 1 + (box.Pbx.Bold ? 1 : 0)};
}

std::string PrintLimitsText(const TOBox& box) {
    return "Print Limits : " + std::to_string(box.PageWidth / 2) + " x " +
           std::to_string(box.PageHeight / 2) + " pixels";
}

void DrawPageFrame(const TOBox& box, Canvas& c, int boxTop, int boxHeight) {
    const int z = box.Zoom;
    if (z <= 1) return;
    // Zoom 2 with a print shift of 1 gives s = 1, so the frame is half the page extent.
    const int s = z - box.Pbx.PrintShift;
    const int right = Shifted(box.PageWidth, s);
    const int bottom = Shifted(box.PageHeight, s);
    c.pen = Pen{box.colours().BlueColour, 1};
    c.polyline({{0, 0}, {right - 1, 0}, {right - 1, bottom - 1}, {0, bottom - 1}, {0, 0}});
    c.font = Font{"Arial", 8, false, box.colours().ForegroundColour};
    c.brush = Brush{box.colours().BackgroundColour, true};
    // Below zoom 4 the text sits right of the frame, near the box's bottom; otherwise it goes
    // under the frame, a fifth of the way across.
    const Point at = z < 4 ? Point{right + 2, boxTop + boxHeight - 50} : Point{right / 5, bottom + 2};
    c.text(at, PrintLimitsText(box));
    c.pen.width = 1 + (box.Pbx.Bold ? 1 : 0);
}

}  // namespace qm
