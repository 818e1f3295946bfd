#pragma once
// The chart box painted on screen with a QPainter: what ChartView's renderer calls.
#include <optional>

#include "canvas/LinkPainter.h"

class QPainter;

namespace qm {

class TOBox;

// Paints the chart on a painter already translated by minus the scroll
// position (page coordinates). The visible page is the painter's device less
// that translation. A link stopped by an impossible coordinate comes back:
// hand it to ReportLinkFault once the paint event is over (a warning may show).
std::optional<LinkFault> PaintChartOnPainter(QPainter& painter, TOBox& box);

}  // namespace qm
