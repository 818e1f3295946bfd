#pragma once
// Zoom shifts: 0 shows four times the 1:1 size, 2 is 1:1, 4 a quarter;
// 5 exists only inside the print preview.
#include <cstdint>

namespace qm {

constexpr std::uint8_t kMaxZoom = 4;
constexpr std::uint8_t kDefaultZoom = 2;

// Font size in points for a zoom; at 5 (and beyond) the size stays as it was.
inline int FontPointsOfZoom(int zoom, int current) {
    static constexpr int kPoints[] = {28, 16, 8, 4, 2};
    return zoom >= 0 && zoom <= 4 ? kPoints[zoom] : current;
}

}  // namespace qm
