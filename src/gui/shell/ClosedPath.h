#pragma once
// A closed outline through the given corners, for the drawn icons and cursors.
#include <QPainterPath>
#include <QPolygonF>
#include <initializer_list>

namespace qm {

inline QPainterPath ClosedPath(std::initializer_list<QPointF> corners) {
    QPainterPath path;
    path.addPolygon(QPolygonF(corners));
    path.closeSubpath();
    return path;
}

}  // namespace qm
