/*
 * Plain value types for chart coordinates: a point, a rectangle whose contains test leaves out the
 * right and bottom edges, and a text extent.
 */
#pragma once

namespace qm {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};

// Right and bottom are exclusive, as with window rectangles.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    // A rectangle {0,0,10,5} contains (9,4) but not (10,4).
    bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    bool operator==(const Rect& o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

struct TextSize {
    int cx = 0;
    int cy = 0;
};

}  // namespace qm
