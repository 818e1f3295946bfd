#pragma once
// The chart box painted on screen with a QPainter: what ChartView's renderer calls.
#include <optional>

#include "canvas/LinkPainter.h"

class QPainter;
class QRect;

namespace qm {

class TOBox;

// Paints the chart on a painter already translated by minus the scroll
// position (page coordinates). The visible page is the painter's device less
// that translation. A link stopped by an impossible coordinate comes back:
// hand it to ReportLinkFault once the paint event is over (a warning may show).
// With a device rectangle, only that part of the device is repainted.
std::optional<LinkFault> PaintChartOnPainter(QPainter& painter, TOBox& box);
std::optional<LinkFault> PaintChartOnPainter(QPainter& painter, TOBox& box, const QRect& part);

}  // namespace qm
