#pragma once
// Canvas: the drawing port of the renderer. Coordinates are pixels; rectangles
// and ellipses take exclusive right and bottom edges, as raster canvases do.
// Drawing state (pen, brush, font, origin) lives here; a backend reads it in
// each primitive.
#include <optional>
#include <string>
#include <vector>

#include "chart/Colours.h"
#include "chart/Geometry.h"

namespace qm {

enum class PenStyle { Solid, Dotted };
// Mask combines the pen with what is under it by a bitwise AND; MergeNotScreen
// by an OR with the inverse of what is under it (red over a white page stays
// red, over a dark link it turns light): the feedback of a segment drag.
enum class PenMode { Copy, Mask, MergeNotScreen };

struct Pen {
    Colour colour = 0;
    int width = 1;
    PenStyle style = PenStyle::Solid;
    PenMode mode = PenMode::Copy;
    bool operator==(const Pen& o) const {
        return colour == o.colour && width == o.width && style == o.style && mode == o.mode;
    }
};

// A brush that is not solid leaves shapes and text backgrounds unfilled.
struct Brush {
    Colour colour = 0xFFFFFF;
    bool solid = true;
    bool operator==(const Brush& o) const { return colour == o.colour && solid == o.solid; }
};

struct Font {
    std::string name = "Arial";
    int points = 8;
    bool bold = false;
    Colour colour = 0;
    bool operator==(const Font& o) const {
        return name == o.name && points == o.points && bold == o.bold && colour == o.colour;
    }
};

class Canvas {
public:
    virtual ~Canvas() = default;

    Pen pen;
    Brush brush;
    Font font;
    // Added to every coordinate given to a primitive.
    Point origin;
    // When set, nothing is drawn outside it (origin applied, like the primitives):
    // on screen a module draws on its own surface, which ends at its box.
    std::optional<Rect> clip;

    virtual void line(Point from, Point to) = 0;
    virtual void polyline(const std::vector<Point>& points) = 0;
    // Filled with the brush, outlined with the pen.
    virtual void polygon(const std::vector<Point>& points) = 0;
    virtual void rectangle(const Rect& r) = 0;
    // Corners are quarters of an ellipse of ellipseW by ellipseH.
    virtual void roundRect(const Rect& r, int ellipseW, int ellipseH) = 0;
    virtual void ellipse(const Rect& r) = 0;
    // The part of the ellipse in r running counter-clockwise from the ray
    // through start to the ray through end.
    virtual void arc(const Rect& r, Point start, Point end) = 0;
    // Fills r with the brush colour, without outline.
    virtual void fillRect(const Rect& r) = 0;
    // One line of Windows-1252 text with its top-left corner at p, over the
    // brush when the brush is solid.
    virtual void text(Point p, const std::string& line) = 0;
    virtual TextSize textSize(const std::string& line) = 0;
};

}  // namespace qm
