#pragma once
// The chart text: the sectioned key=value form of a chart (.alt files, the
// export command, the macro library).
#include <string>

#include "chart/ParsedChart.h"

namespace qm {

class TOBox;

constexpr int kMaxTextModules = 255;

// The chart text; chartName is the file name without folder and extension
// (empty for a chart that has none).
std::string WriteChartText(const TOBox& box, const std::string& chartName);

// Parses without touching any chart; fails on more module sections than a
// chart can hold. skipGeneral leaves the chart's settings alone.
bool ParseChartText(const std::string& text, bool skipGeneral, ParsedChart& out, std::string* error);

// Replaces the chart's modules with those of the text. On failure the chart is unchanged.
bool ReadChartText(TOBox& box, const std::string& text, bool skipGeneral, std::string* error);

}  // namespace qm
