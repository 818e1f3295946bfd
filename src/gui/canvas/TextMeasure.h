#pragma once
// Text measuring with the fonts the canvas draws with, for Program::measureText.
#include <string>

#include "chart/Geometry.h"

namespace qm {

// One line of Windows-1252 text in the chart font (Arial) at a size in points.
TextSize QtMeasureText(const std::string& line, int points);

}  // namespace qm
