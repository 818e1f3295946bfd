/*
 * Draws every toolbar and menu picture with QPainter on a 24 by 24 logical grid, so no image files
 * are needed. MakeIcon paints each picture twice, at device pixel ratio 1 and 2, so the icon stays
 * sharp on high-density screens. Draw switches on the IconId and builds each picture from small
 * path helpers: stadium, diamond, parallelogram and a page with a cut corner. Shape and Letter set
 * the pen, brush and font. The flowchart symbols share one frame and three fill colours, so their
 * icons look alike.
 */
#include "shell/Icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "shell/ClosedPath.h"

namespace qm {

namespace {

// kInk is the outline colour of every Shape call and the text colour of every Letter call.
const QColor kInk(40, 48, 72);
const QColor kBlue(52, 101, 164);
const QColor kPaper(250, 250, 252);

// A corner radius of half the height turns the short ends into full half-circles: the 18 x 10 box
// gets radius 5, leaving a straight run of 8 between the two ends.
QPainterPath Stadium(const QRectF& r) {
    QPainterPath p;
    p.addRoundedRect(r, r.height() / 2, r.height() / 2);
    return p;
}

// The vertices are the midpoints of the four sides, clockwise from the top; for QRectF(2, 4, 20,
// 16) the centre is (12, 12) and the points are (12, 4), (22, 12), (12, 20) and (2, 12).
QPainterPath Diamond(const QRectF& r) {
    const QPointF c = r.center();
    return ClosedPath({{c.x(), r.top()}, {r.right(), c.y()}, {c.x(), r.bottom()}, {r.left(), c.y()}});
}

// The slant is a fixed 4 px: for the shared box (x 3 to 21) the top edge runs from 7 to 21 and the
// bottom edge from 3 to 17.
QPainterPath Parallelogram(const QRectF& r) {
    return ClosedPath({{r.left() + 4, r.top()}, {r.right(), r.top()}, {r.right() - 4, r.bottom()}, {r.left(), r.bottom()}});
}

// Five vertices: the top-right corner is cut by a 5 px diagonal to look like a folded sheet.
QPainterPath Page(const QRectF& r) {
    return ClosedPath({r.topLeft(), {r.right() - 5, r.top()}, {r.right(), r.top() + 5}, r.bottomRight(), r.bottomLeft()});
}

// The pen and brush stay set on the painter afterwards, so plain drawLine calls that follow, as in
// the Call case, reuse the 1.3 px ink pen.
void Shape(QPainter& p, const QPainterPath& path, const QColor& fill) {
    p.setPen(QPen(kInk, 1.3));
    p.setBrush(fill);
    p.drawPath(path);
}

// The SansSerif hint lets Qt choose a similar font when Arial is missing; the text is centred in r
// and leaves the painter's pen and font changed.
void Letter(QPainter& p, const QRectF& r, const QString& text, bool bold = true) {
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(10);
    f.setBold(bold);
    p.setFont(f);
    p.setPen(kInk);
    p.drawText(r, Qt::AlignCenter, text);
}

void Draw(QPainter& p, IconId id) {
    // The shared frame for flowchart symbols spans x 3 to 21 and y 7 to 17, inside the 24-pixel
    // square.
    const QRectF box(3, 7, 18, 10);
    const QColor seq(255, 250, 205), test(215, 240, 215), term(220, 225, 250);
    switch (id) {
    case IconId::NewChart:
        Shape(p, Page(QRectF(5, 3, 14, 18)), kPaper);
        // A green plus sign over the page's lower-right corner marks the picture as "new".
        p.setPen(QPen(QColor(60, 150, 60), 2));
        p.drawLine(QPointF(17, 15), QPointF(17, 21));
        p.drawLine(QPointF(14, 18), QPointF(20, 18));
        break;
    case IconId::Open: {
        const QPainterPath folder = ClosedPath({{3, 7}, {9, 7}, {11, 9}, {20, 9}, {20, 19}, {3, 19}});
        Shape(p, folder, QColor(240, 200, 100));
        break;
    }
    case IconId::Save: {
        QPainterPath disk;
        disk.addRoundedRect(QRectF(4, 4, 16, 16), 2, 2);
        Shape(p, disk, kBlue.lighter(150));
        // A light label area near the top and a dark shutter near the bottom are drawn over the
        // rounded disk.
        p.fillRect(QRectF(7, 5, 10, 5), kPaper);
        p.fillRect(QRectF(7, 13, 10, 6), kInk);
        break;
    }
    case IconId::Print: {
        // The paper tray is drawn first so the printer body covers its lower part; the printed
        // sheet is drawn last, on top of the body.
        Shape(p, Page(QRectF(7, 3, 10, 7)), kPaper);
        QPainterPath body;
        body.addRoundedRect(QRectF(3, 9, 18, 8), 2, 2);
        Shape(p, body, QColor(190, 195, 205));
        Shape(p, Page(QRectF(7, 14, 10, 7)), kPaper);
        break;
    }
    case IconId::Cut:
        p.setPen(QPen(kInk, 1.6));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(8, 3), QPointF(15, 15));
        p.drawLine(QPointF(16, 3), QPointF(9, 15));
        p.drawEllipse(QPointF(7, 18), 3, 3);
        p.drawEllipse(QPointF(17, 18), 3, 3);
        break;
    case IconId::Copy:
        Shape(p, Page(QRectF(4, 3, 11, 14)), kPaper);
        Shape(p, Page(QRectF(9, 7, 11, 14)), kPaper);
        break;
    case IconId::Paste: {
        QPainterPath board;
        board.addRoundedRect(QRectF(4, 5, 14, 16), 2, 2);
        Shape(p, board, QColor(205, 170, 120));
        p.fillRect(QRectF(8, 3, 6, 4), kInk);
        Shape(p, Page(QRectF(10, 10, 10, 12)), kPaper);
        break;
    }
    case IconId::Help: {
        QPainterPath c;
        c.addEllipse(QRectF(3, 3, 18, 18));
        Shape(p, c, kBlue);
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(14);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(3, 3, 18, 18), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case IconId::Recent:
        Shape(p, Page(QRectF(5, 3, 14, 18)), kPaper);
        p.setPen(QPen(kBlue, 1.2));
        // Four text lines, at y 8, 11, 14 and 17.
        for (int y = 8; y <= 17; y += 3) p.drawLine(QPointF(8, y), QPointF(16, y));
        break;
    case IconId::BlackWhite: {
        QPainterPath c;
        c.addEllipse(QRectF(4, 4, 16, 16));
        Shape(p, c, Qt::white);
        QPainterPath half;
        half.moveTo(12, 4);
        // Qt counts angles counter-clockwise from three o'clock, so starting at 90 (the top) with
        // a sweep of -180 runs clockwise through the right side to the bottom; closing the path
        // fills the right half with ink.
        half.arcTo(QRectF(4, 4, 16, 16), 90, -180);
        half.closeSubpath();
        p.setBrush(kInk);
        p.drawPath(half);
        break;
    }
    case IconId::Shadow:
        // The grey rectangle is offset 4 px right and down and is painted first, so the box drawn
        // next sits on its shadow.
        p.fillRect(QRectF(7, 9, 15, 10), QColor(160, 160, 160));
        // The lambda is called in place and yields a rectangle path, because Shape takes a path,
        // not a rectangle.
        Shape(p, [] { QPainterPath r; r.addRect(QRectF(3, 5, 15, 10)); return r; }(), seq);
        break;
    case IconId::Bold:
        Letter(p, QRectF(2, 2, 20, 20), QStringLiteral("B"));
        p.setPen(QPen(kInk, 3));
        p.drawLine(QPointF(4, 20), QPointF(20, 20));
        break;
    case IconId::AutoLink:
        Shape(p, Stadium(QRectF(6, 2, 12, 6)), term);
        Shape(p, [] { QPainterPath r; r.addRect(QRectF(6, 15, 12, 7)); return r; }(), seq);
        p.setPen(QPen(QColor(0, 128, 0), 1.5));
        p.drawLine(QPointF(12, 8), QPointF(12, 14));
        p.setBrush(QColor(0, 128, 0));
        // The filled triangle is an arrowhead pointing down from the terminator to the sequence
        // box.
        p.drawPolygon(QPolygonF({QPointF(9, 11), QPointF(15, 11), QPointF(12, 15)}));
        break;
    case IconId::DirectEdit: {
        Shape(p, [] { QPainterPath r; r.addRect(QRectF(3, 6, 18, 12)); return r; }(), kPaper);
        p.setPen(QPen(kInk, 1.5));
        // An I-beam text caret inside the box.
        p.drawLine(QPointF(12, 8), QPointF(12, 16));
        p.drawLine(QPointF(10, 8), QPointF(14, 8));
        p.drawLine(QPointF(10, 16), QPointF(14, 16));
        break;
    }
    case IconId::Start: Shape(p, Stadium(box), term); break;
    case IconId::Terminator:
        Shape(p, Stadium(box), term);
        p.setPen(QPen(kInk, 1.6));
        p.drawLine(QPointF(8, 12), QPointF(16, 12));
        break;
    // This lambda captures by reference because it uses the local box; the others use literal
    // rectangles and capture nothing.
    case IconId::Sequence: Shape(p, [&] { QPainterPath r; r.addRect(box); return r; }(), seq); break;
    case IconId::Decision: Shape(p, Diamond(QRectF(2, 4, 20, 16)), test); break;
    case IconId::Macro:
        Shape(p, Diamond(QRectF(5, 2, 14, 9)), test);
        Shape(p, [] { QPainterPath r; r.addRect(QRectF(2, 14, 8, 7)); return r; }(), seq);
        Shape(p, [] { QPainterPath r; r.addRect(QRectF(14, 14, 8, 7)); return r; }(), seq);
        break;
    case IconId::Comment: {
        p.setPen(QPen(kInk, 1.2, Qt::DotLine));
        p.setBrush(kPaper);
        p.drawRect(QRectF(3, 5, 18, 14));
        p.setPen(QPen(kInk, 1));
        for (int y = 9; y <= 15; y += 3) p.drawLine(QPointF(6, y), QPointF(18, y));
        break;
    }
    case IconId::Prepare: {
        const QPainterPath h = ClosedPath({{6, 7}, {18, 7}, {22, 12}, {18, 17}, {6, 17}, {2, 12}});
        Shape(p, h, seq);
        break;
    }
    case IconId::Input:
        Shape(p, Parallelogram(box), seq);
        Letter(p, box, QStringLiteral("in"));
        break;
    case IconId::Output:
        Shape(p, Parallelogram(box), seq);
        Letter(p, box, QStringLiteral("out"));
        break;
    case IconId::LoopBegin: {
        const QPainterPath l = ClosedPath({{7, 6}, {17, 6}, {21, 10}, {21, 18}, {3, 18}, {3, 10}});
        Shape(p, l, seq);
        break;
    }
    case IconId::LoopEnd: {
        const QPainterPath l = ClosedPath({{3, 6}, {21, 6}, {21, 14}, {17, 18}, {7, 18}, {3, 14}});
        Shape(p, l, seq);
        break;
    }
    case IconId::Call: {
        Shape(p, [&] { QPainterPath r; r.addRect(box); return r; }(), seq);
        // The two bars use the pen left by Shape and mark the box as a subroutine call.
        p.drawLine(QPointF(6, 7), QPointF(6, 17));
        p.drawLine(QPointF(18, 7), QPointF(18, 17));
        break;
    }
    case IconId::Manual: {
        const QPainterPath t = ClosedPath({{2, 7}, {22, 7}, {18, 17}, {6, 17}});
        Shape(p, t, seq);
        break;
    }
    }
}

}  // namespace

QIcon MakeIcon(IconId id) {
    QIcon icon;
    for (int scale : {1, 2}) {
        // At scale 2 the pixmap is 48 x 48 device pixels; with its ratio set to 2, the same
        // 24-unit coordinates in Draw fill it.
        QPixmap pm(24 * scale, 24 * scale);
        pm.setDevicePixelRatio(scale);
        // A new QPixmap holds undefined pixels; it is filled with transparency so only the drawn
        // shapes show.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        Draw(p, id);
        // Painting ends before the pixmap is handed to the icon.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

}  // namespace qm
