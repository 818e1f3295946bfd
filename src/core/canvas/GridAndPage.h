#pragma once
// The positioning grid and the page frame with its print limits text.
#include <string>
#include <vector>

#include "chart/Geometry.h"

namespace qm {

class Canvas;
class TOBox;

// The drawing surface: a third of the page extent, fixed when the chart box is made.
Rect SurfaceRect(const TOBox& box);

// Grid rows: y = 1, then every 64 >> zoom, below height.
std::vector<int> GridRows(int zoom, int height);
// Grid columns: x = 0, then by turns the next multiple of 8 past x + 32 (plus
// one) and x + (ModuleWidth div 4 - 3) mod 256, below width.
std::vector<int> GridColumns(int moduleWidth, int width);

// Whether the grid is drawn at all: not in monochrome drawing, not at zoom ½
// or ¼, not when it has the background colour (grid option off).
bool GridVisible(const TOBox& box);

// Dotted lines in the box colour XOR the grid colour over the surface; in mask
// mode on the white scheme they combine with the page by AND.
void DrawGrid(const TOBox& box, Canvas& c, bool mask);

std::string PrintLimitsText(const TOBox& box);

// The page outline in blue and the print limits text, only at zoom 1 and
// below (z > 1). boxTop and boxHeight place the text beside the frame.
void DrawPageFrame(const TOBox& box, Canvas& c, int boxTop, int boxHeight);

}  // namespace qm
