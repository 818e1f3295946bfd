/*
 * Paints the chart box through a QPainterCanvas, turning a rectangle of the device into the page
 * rectangle that PaintChartBox repaints.
 */
#include "canvas/ChartPaint.h"

#include <QPaintDevice>
#include <QPainter>
#include <QRect>

#include "canvas/ChartPainter.h"
#include "canvas/QPainterCanvas.h"

namespace qm {

std::optional<LinkFault> PaintChartOnPainter(QPainter& painter, TOBox& box) {
    const QPaintDevice* device = painter.device();
    // Without a device, the rectangle is empty and the height passed on is 0.
    return PaintChartOnPainter(painter, box, device ? QRect(0, 0, device->width(), device->height()) : QRect());
}

std::optional<LinkFault> PaintChartOnPainter(QPainter& painter, TOBox& box, const QRect& part) {
    const QPaintDevice* device = painter.device();
    const int height = device ? device->height() : 0;
    // The origin lands at minus the scroll position: with scroll (100, 40), part (0,0,300,200)
    // becomes page rectangle 100..400 by 40..240.
    const QPointF shift = painter.transform().map(QPointF(0, 0));
    const int left = part.left() - static_cast<int>(shift.x());
    const int top = part.top() - static_cast<int>(shift.y());
    QPainterCanvas canvas(painter);
    return PaintChartBox(box, canvas, {{left, top, left + part.width(), top + part.height()}, 0, height});
}

}  // namespace qm
