#include "canvas/ChartPaint.h"

#include <QPaintDevice>
#include <QPainter>

#include "canvas/ChartPainter.h"
#include "canvas/QPainterCanvas.h"

namespace qm {

std::optional<LinkFault> PaintChartOnPainter(QPainter& painter, TOBox& box) {
    const QPaintDevice* device = painter.device();
    const int width = device ? device->width() : 0;
    const int height = device ? device->height() : 0;
    const QPointF shift = painter.transform().map(QPointF(0, 0));
    const int left = -static_cast<int>(shift.x());
    const int top = -static_cast<int>(shift.y());
    QPainterCanvas canvas(painter);
    return PaintChartBox(box, canvas, {{left, top, left + width, top + height}, 0, height});
}

}  // namespace qm
