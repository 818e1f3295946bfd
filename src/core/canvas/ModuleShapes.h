#pragma once
// The outline of each module type and aspect, drawn with the canvas's current
// pen and brush.
#include <cstdint>

namespace qm {

class Canvas;

enum class ShapeKind { None, Rounded, Rectangle, Call, Polygon, Diamond };

// Which outline a module of this type and look has. Types past the known ones
// draw as a plain rectangle; a sequence with an odd look draws nothing.
ShapeKind ShapeOf(std::uint8_t typ, std::uint8_t look);

// The module outline with its inner size w by h at (x0, y0); z is the zoom shift.
void DrawModuleShape(Canvas& c, std::uint8_t typ, std::uint8_t look, int x0, int y0, int w, int h,
                     int z);

// The shadow outline: the same shape over the whole box W by H at (xs, ys).
void DrawShadowShape(Canvas& c, std::uint8_t typ, std::uint8_t look, int xs, int ys, int W, int H,
                     int z);

}  // namespace qm
