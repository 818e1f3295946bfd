#pragma once
// Colours are 32-bit values $00BBGGRR (red in the low byte).
#include <cstdint>

namespace qm {

using Colour = std::uint32_t;

constexpr std::uint8_t RedOf(Colour c) { return c & 0xFF; }
constexpr std::uint8_t GreenOf(Colour c) { return (c >> 8) & 0xFF; }
constexpr std::uint8_t BlueOf(Colour c) { return (c >> 16) & 0xFF; }
constexpr Colour Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return Colour(r) | (Colour(g) << 8) | (Colour(b) << 16);
}

// The colours of one scheme. LinkColour is kept per chart; the others are program-wide.
struct SchemeColours {
    Colour SelectionColour;
    Colour GreyColour;
    Colour LinkColour;
    Colour BlueColour;
    Colour BackgroundColour;
    Colour ForegroundColour;
    Colour BeginEndFill;
    Colour SequenceFill;
    Colour SpareFill;
    Colour DecisionFill;
    Colour ShadowColour;
};

constexpr SchemeColours kWhiteScheme{0xC0C0C0, 0x808080, 0x008000, 0xFF0000, 0xFFFFFF, 0x000000,
                                     0xFFE0E0, 0xE0FFFF, 0xFDC8FD, 0xE0FFE0, 0xDDDDDD};
constexpr SchemeColours kBlackScheme{0x404040, 0x808080, 0x00FF00, 0xFF0000, 0x000000, 0xFFFFFF,
                                     0x708030, 0x337372, 0x9A039A, 0x10B010, 0x606060};

}  // namespace qm
