#pragma once
// TLien: the arrow leaving one output of a module.
#include <array>
#include <cstdint>

#include "chart/Geometry.h"

namespace qm {

class TLien {
public:
    static constexpr int kMaxCoordinates = 254;  // 127 points
    static constexpr std::uint8_t kHeadIndexMask = 0x7F;
    static constexpr std::uint8_t kHeadFlag = 0x80;

    std::array<std::int16_t, 256> Points{};
    std::uint8_t PointsNumber = 0;
    std::uint8_t Head = 0;

    // Appends a point and puts the head on it; refuses a 128th point.
    bool Append(int x, int y);
    void Reset();

    // Number of whole points in use (an odd coordinate count from a file is cut).
    int PointCount() const { return PointsNumber / 2; }
    Point PointAt(int i) const { return {Points[2 * i], Points[2 * i + 1]}; }
    void SetPoint(int i, Point p);
    Point LastPoint() const { return PointAt(PointCount() - 1); }
    int HeadIndex() const { return Head & kHeadIndexMask; }
};

}  // namespace qm
