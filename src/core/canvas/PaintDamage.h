#pragma once
// Which parts of the chart box a screen paint has to redo: every piece that
// draws on screen (a module with its shadow and connector, a link with its
// shadow and head, each overlay of the mouse work) has the page rectangle it
// can touch and a key of everything its pixels depend on. Comparing the
// pieces before and after a step of mouse work gives the rectangles to
// repaint; anything that changes the whole picture asks for a full repaint.
#include <cstdint>
#include <optional>
#include <vector>

#include "chart/Geometry.h"

namespace qm {

class TOBox;
class TFigure;
class TLien;

struct PaintPiece {
    const void* owner = nullptr;  // the module, or the box for an overlay
    int part = 0;                 // which piece of that owner
    Rect extent;                  // empty when it draws nothing
    std::uint64_t key = 0;
};

struct PaintState {
    std::uint64_t whole = 0;  // what changes every pixel (zoom, scheme, scroll, ...)
    std::vector<PaintPiece> pieces;
};

PaintState CapturePaintState(const TOBox& box);

// The page rectangles that differ between two states (the old and the new
// place of each changed piece), or nothing when the whole view must repaint.
std::optional<std::vector<Rect>> PaintDamage(const PaintState& before, const PaintState& after);

// Where one module can draw on screen: its box, its shadow and an
// annotation's connector.
Rect ModuleExtent(const TOBox& box, const TFigure& m);
// Where a link of m can draw: its points with the pen, its shadow and head.
Rect LinkExtent(const TOBox& box, const TFigure& m, const TLien& link);

bool Intersects(const Rect& a, const Rect& b);
Rect United(const Rect& a, const Rect& b);

}  // namespace qm
