#include "dialogs/AspectPictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QtMath>
#include <QPainterPath>
#include <QPolygonF>

namespace qm {

QPixmap AspectPicture(int item, int w, int h, qreal ratio) {
    if (ratio <= 0) ratio = qApp ? qApp->devicePixelRatio() : 1;
    QPixmap pm(qCeil(w * ratio), qCeil(h * ratio));
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(0xFF, 0xFF, 0xE0));
    const qreal l = 2, t = 2, r = w - 3, b = h - 3;
    const qreal cut = (b - t) / 3;
    QPolygonF shape;
    switch (item) {
        case 2:  // input / output: a parallelogram
            shape << QPointF(l + cut, t) << QPointF(r, t) << QPointF(r - cut, b) << QPointF(l, b);
            break;
        case 3:  // manual action: a trapezoid, wide at the top
            shape << QPointF(l, t) << QPointF(r, t) << QPointF(r - cut, b) << QPointF(l + cut, b);
            break;
        case 4:  // prepare: a hexagon
            shape << QPointF(l + cut, t) << QPointF(r - cut, t) << QPointF(r, (t + b) / 2) << QPointF(r - cut, b)
                  << QPointF(l + cut, b) << QPointF(l, (t + b) / 2);
            break;
        case 5:  // beginning of loop: top corners cut
            shape << QPointF(l + cut, t) << QPointF(r - cut, t) << QPointF(r, t + cut) << QPointF(r, b)
                  << QPointF(l, b) << QPointF(l, t + cut);
            break;
        case 6:  // end of loop: bottom corners cut
            shape << QPointF(l, t) << QPointF(r, t) << QPointF(r, b - cut) << QPointF(r - cut, b)
                  << QPointF(l + cut, b) << QPointF(l, b - cut);
            break;
        default:  // general processing and call subroutine: a rectangle
            shape << QPointF(l, t) << QPointF(r, t) << QPointF(r, b) << QPointF(l, b);
            break;
    }
    p.drawPolygon(shape);
    if (item == 1) {  // call subroutine: a bar inside each side
        p.drawLine(QPointF(l + 5, t), QPointF(l + 5, b));
        p.drawLine(QPointF(r - 5, t), QPointF(r - 5, b));
    }
    return pm;
}

}  // namespace qm
