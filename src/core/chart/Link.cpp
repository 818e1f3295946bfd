/*
 * Maintains a link's flat coordinate array, in which point i occupies Points[2i] and Points[2i+1]
 * and PointsNumber counts coordinates.
 */
#include "chart/Link.h"

namespace qm {

bool TLien::Append(int x, int y) {
    if (PointsNumber >= kMaxCoordinates) return false;
    Points[PointsNumber] = static_cast<std::int16_t>(x);
    Points[PointsNumber + 1] = static_cast<std::int16_t>(y);
    // Head holds the coordinate index of the new point, for example 4 for the third point.
    Head = PointsNumber;
    PointsNumber = static_cast<std::uint8_t>(PointsNumber + 2);
    return true;
}

void TLien::Reset() {
    Points.fill(0);
    PointsNumber = 0;
    Head = 0;
}

void TLien::SetPoint(int i, Point p) {
    Points[2 * i] = static_cast<std::int16_t>(p.x);
    Points[2 * i + 1] = static_cast<std::int16_t>(p.y);
}

}  // namespace qm
