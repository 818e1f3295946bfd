/*
 * Draws the program's own cursors as pixmaps 32 units square, numbered 1 to kCount. The
 * constructor draws them once into a table. cursor() maps the numbers of system shapes to Qt's
 * built-in cursors, and any other unknown number to the arrow. Every outline is stroked twice,
 * white and then black, so it shows on any background. The placing cursors add a small pointer
 * whose tip is the hot spot.
 */
#include "shell/Cursors.h"

#include <QGuiApplication>
#include <QtMath>

#include "canvas/Cursors.h"
#include "shell/ClosedPath.h"

#include <QPainter>
#include <QPainterPath>

namespace qm {

namespace {

// Entry n-1 holds the resource name of cursor n.
const char* const kNames[CursorTable::kCount] = {"DEBUT",  "SEQ",    "TEST",    "FIN",    "TEXTE",
                                                 "SP",     "FLECHED", "FLECHG", "FLECHEB", "CIBLEG",
                                                 "CIBLEH", "CIBLED",  "CIBLEB"};

// Strokes a path twice: a white halo, then black, so it shows on any page.
void Stroke(QPainter& p, const QPainterPath& path, const QBrush& fill = Qt::NoBrush) {
    p.setBrush(Qt::NoBrush);
    // A width of 3 under the black width of 1.2 leaves 0.9 units of white on each side of the
    // line.
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    // The brush is set only for the second pass, so the fill is painted once, inside the black
    // outline.
    p.setBrush(fill);
    p.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// The small pointer in the top-left corner of the placing cursors.
void Pointer(QPainter& p) {
    // Its tip at (1,1) is the default hot spot in draw.
    const QPainterPath a = ClosedPath({{1, 1}, {1, 12}, {4, 9}, {7, 14}, {9, 13}, {6, 8}, {10, 8}});
    Stroke(p, a, Qt::white);
}

// dir is taken as a unit vector, and side is dir turned a quarter turn. For tip (29,16) and dir
// (1,0): base (19,16), head corners (19,22) and (19,10), and a shaft 4 wide back to x 11.
QPainterPath Arrow(QPointF tip, QPointF dir, double scale = 1.0) {
    const QPointF side = QPointF(-dir.y(), dir.x()) * scale;
    const QPointF d = dir * scale;
    QPainterPath a;
    const QPointF base = tip - d * 10;
    a.moveTo(tip);
    a.lineTo(base + side * 6);
    a.lineTo(base + side * 2);
    a.lineTo(base + side * 2 - d * 8);
    a.lineTo(base - side * 2 - d * 8);
    a.lineTo(base - side * 2);
    a.lineTo(base - side * 6);
    a.closeSubpath();
    return a;
}

void Target(QPainter& p, QPointF from) {
    QPainterPath c;
    c.addEllipse(QPointF(16, 16), 7, 7);
    c.moveTo(16, 6);
    c.lineTo(16, 26);
    c.moveTo(6, 16);
    c.lineTo(26, 16);
    Stroke(p, c);
    // A short arrow coming from the side the link will enter by.
    const QPointF dir = (QPointF(16, 16) - from) / 16.0;
    Stroke(p, Arrow(from + dir * 8, dir, 0.45), Qt::black);
}

}  // namespace

const char* CursorTable::resourceName(int number) {
    // A number out of range gives an empty name.
    return number >= 1 && number <= kCount ? kNames[number - 1] : "";
}

QPixmap CursorTable::draw(int number, QPoint* hotSpot, qreal ratio) {
    // A ratio of zero or less means the application's own ratio, or 1 when there is no application
    // object.
    if (ratio <= 0) ratio = qApp ? qApp->devicePixelRatio() : 1;
    // Rounded up so the whole cursor fits: a ratio of 1.25 gives 40 pixels, while drawing
    // coordinates stay 0 to 32.
    QPixmap pm(qCeil(32 * ratio), qCeil(32 * ratio));
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPoint hot(1, 1);
    const QColor fill(255, 255, 220);
    switch (number) {
    case 1:    // start of process
    case 4: {  // terminator
        QPainterPath s;
        s.addRoundedRect(QRectF(10, 16, 20, 11), 5.5, 5.5);
        Stroke(p, s, QColor(224, 224, 255));
        // The bar across the rounded box is the only thing that sets the terminator apart from the
        // start.
        if (number == 4) {
            p.setPen(QPen(Qt::black, 2));
            p.drawLine(QPointF(15, 21.5), QPointF(25, 21.5));
        }
        Pointer(p);
        break;
    }
    case 2: {  // sequence
        QPainterPath s;
        s.addRect(QRectF(10, 16, 20, 11));
        Stroke(p, s, QColor(255, 255, 224));
        Pointer(p);
        break;
    }
    case 3: {  // decision
        const QPainterPath s = ClosedPath({{20, 13}, {30, 21}, {20, 29}, {10, 21}});
        Stroke(p, s, QColor(224, 255, 224));
        Pointer(p);
        break;
    }
    case 5: {  // text
        QPainterPath s;
        s.addRect(QRectF(10, 14, 19, 15));
        // Three text lines, at y 18, 22 and 26.
        for (int y = 18; y <= 26; y += 4) {
            s.moveTo(13, y);
            s.lineTo(26, y);
        }
        Stroke(p, s, fill);
        Pointer(p);
        break;
    }
    case 6: {  // vertical split: a module can go into the link here
        QPainterPath s;
        s.moveTo(14, 4);
        s.lineTo(14, 28);
        s.moveTo(18, 4);
        s.lineTo(18, 28);
        Stroke(p, s);
        Stroke(p, Arrow(QPointF(4, 16), QPointF(-1, 0)), Qt::black);
        Stroke(p, Arrow(QPointF(28, 16), QPointF(1, 0)), Qt::black);
        hot = QPoint(16, 16);
        break;
    }
    case 7:
        Stroke(p, Arrow(QPointF(29, 16), QPointF(1, 0)), Qt::black);
        hot = QPoint(29, 16);
        break;
    case 8:
        Stroke(p, Arrow(QPointF(3, 16), QPointF(-1, 0)), Qt::black);
        hot = QPoint(3, 16);
        break;
    case 9:
        Stroke(p, Arrow(QPointF(16, 29), QPointF(0, 1)), Qt::black);
        hot = QPoint(16, 29);
        break;
    // Target cursors keep their hot spot at the ring's centre. The point passed in sets the side
    // the small arrow comes from.
    case 10: Target(p, QPointF(0, 16)); hot = QPoint(16, 16); break;
    case 11: Target(p, QPointF(16, 0)); hot = QPoint(16, 16); break;
    case 12: Target(p, QPointF(32, 16)); hot = QPoint(16, 16); break;
    case 13: Target(p, QPointF(16, 32)); hot = QPoint(16, 16); break;
    // An unknown number leaves a transparent pixmap, with its hot spot at (1,1).
    default: break;
    }
    if (hotSpot) *hotSpot = hot;
    return pm;
}

CursorTable::CursorTable() {
    for (int n = 1; n <= kCount; ++n) {
        QPoint hot;
        const QPixmap pm = draw(n, &hot);
        // Numbers with no pixmap are absent from the table, so they fall to the arrow in cursor().
        cursors_.insert(n, QCursor(pm, hot.x(), hot.y()));
    }
}

QCursor CursorTable::cursor(int number) const {
    // The system shapes the mouse work asks for by number.
    switch (number) {
        case kCursorMove: return QCursor(Qt::SizeAllCursor);
        case kCursorCross: return QCursor(Qt::CrossCursor);
        case kCursorNo: return QCursor(Qt::ForbiddenCursor);
        case kCursorBusy: return QCursor(Qt::WaitCursor);
        case kCursorHSize: return QCursor(Qt::SizeHorCursor);
        case kCursorVSize: return QCursor(Qt::SizeVerCursor);
        case kCursorInsert: return QCursor(Qt::SplitVCursor);
        case kCursorHidden: return QCursor(Qt::BlankCursor);
        // Anything neither a system shape nor in the table becomes the standard arrow.
        default: return cursors_.value(number, QCursor(Qt::ArrowCursor));
    }
}

}  // namespace qm
