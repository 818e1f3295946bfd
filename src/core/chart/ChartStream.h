#pragma once
// The binary chart stream: chart files (.alm), undo snapshots and, in its
// selection form, the module clipboard.
#include <cstdint>
#include <string>

#include "chart/ParsedChart.h"

namespace qm {

class TOBox;

constexpr std::uint8_t kStreamVersion = 2;
constexpr std::size_t kMaxStreamString = 65000;

// A title as a stream reads it back: trailing backspaces, line breaks and spaces go.
std::string StreamTitle(std::string s);

// The whole stream; a selection stream holds only the selected modules and no settings.
std::string WriteChartStream(const TOBox& box, bool selectionOnly);

// Parses without touching any chart. A stream that ends early leaves the
// fields it never reached empty; a string longer than the format allows fails.
bool ParseChartStream(const std::string& bytes, bool selectionOnly, ParsedChart& out,
                      std::string* error);

// Reads a stream into the chart, adding its modules to those present.
// On failure the chart is unchanged.
bool ReadChartStream(TOBox& box, const std::string& bytes, bool selectionOnly, std::string* error);

}  // namespace qm
