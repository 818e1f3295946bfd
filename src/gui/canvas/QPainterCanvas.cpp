/*
 * Carries out Canvas drawing on a QPainter. The caller sets the public pen, brush, font,
 * fontPixels and clip members, and each drawing call applies them to the painter just before it
 * draws. The constructor records the painter's own clip and saves its state, and the destructor
 * restores that state, so a canvas leaves the painter as it found it. Fonts map the chart's font
 * names onto three substitute families at 96 pixels per inch, drawn without smoothing except on
 * high-density devices.
 */
#include "canvas/QPainterCanvas.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPolygon>
#include <cmath>

#include "support/Encoding.h"

namespace qm {

QString FontFamilyFor(const std::string& name) {
    if (name == "Courier New" || name == "Courier") return QStringLiteral("Liberation Mono");
    if (name == "Times New Roman") return QStringLiteral("Liberation Serif");
    // Arial, MS Sans Serif, Comic Sans MS and anything unknown.
    return QStringLiteral("Liberation Sans");
}

QFont QtFontFor(const Font& font) {
    QFont f(FontFamilyFor(font.name));
    // Points become pixels at 96 per inch: 10 points is 13.33, rounded to 13, and a size that
    // rounds to 0 still gets 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.points * 96.0 / 72.0))));
    f.setBold(font.bold);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QColor QtColour(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

QPainterCanvas::QPainterCanvas(QPainter& painter)
    : p_(painter), callerClips_(painter.hasClipping()), callerClip_(painter.clipRegion()) {
    p_.save();
    p_.setRenderHint(QPainter::Antialiasing, false);
    p_.setRenderHint(QPainter::TextAntialiasing, false);
}

QPainterCanvas::~QPainterCanvas() { p_.restore(); }

void QPainterCanvas::applyClip() {
    std::optional<QRect> want;
    if (clip) want = QRect(at({clip->left, clip->top}), QSize(clip->width(), clip->height()));
    // Skipping an unchanged clip avoids resetting the painter's clip for every shape.
    if (want == appliedClip_) return;
    // Back to the painter's own clip first, then within it.
    if (callerClips_)
        p_.setClipRegion(callerClip_);
    else
        p_.setClipping(false);
    // With no caller clip, the rectangle replaces clipping; with one, it narrows that clip.
    if (want) p_.setClipRect(*want, callerClips_ ? Qt::IntersectClip : Qt::ReplaceClip);
    appliedClip_ = want;
}

void QPainterCanvas::applyPen(bool withBrush, bool outline) {
    applyClip();
    QPen qpen(QtColour(pen.colour));
    // A width of 0 or less draws 1 pixel wide.
    qpen.setWidth(std::max(1, pen.width));
    // Lines end square and meet in square corners: a thick link covers exactly
    // the pen footprint the link pixels are decided by. Shapes keep round
    // corners, as thick outlines have on the program's home platform.
    qpen.setCapStyle(outline && pen.width > 1 ? Qt::RoundCap : Qt::SquareCap);
    qpen.setJoinStyle(outline && pen.width > 1 ? Qt::RoundJoin : Qt::MiterJoin);
    // Qt measures dash patterns in pen widths: one unit on, two off.
    if (pen.style == PenStyle::Dotted) qpen.setDashPattern({1.0, 2.0});
    p_.setPen(qpen);
    if (withBrush && brush.solid)
        p_.setBrush(QtColour(brush.colour));
    else
        p_.setBrush(Qt::NoBrush);
    // AND with the page is a raster operation: only raster devices have it.
    const bool raster = p_.paintEngine() && p_.paintEngine()->type() == QPaintEngine::Raster;
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    // On any other engine, such as SVG or PDF, every mode falls back to plain source-over.
    if (raster && pen.mode == PenMode::Mask) mode = QPainter::RasterOp_SourceAndDestination;
    if (raster && pen.mode == PenMode::MergeNotScreen) mode = QPainter::RasterOp_SourceOrNotDestination;
    p_.setCompositionMode(mode);
}

QRect QPainterCanvas::outline(const Rect& r) const {
    // Exclusive right and bottom: a 1-pixel outline covers left..right-1.
    return QRect(at({r.left, r.top}), QSize(r.width() - 1, r.height() - 1));
}

void QPainterCanvas::line(Point from, Point to) {
    applyPen(false, false);
    p_.drawLine(at(from), at(to));
}

void QPainterCanvas::polyline(const std::vector<Point>& points) {
    // An empty point list draws nothing and leaves the painter's pen as it was.
    if (points.empty()) return;
    applyPen(false, false);
    QPolygon poly;
    poly.reserve(static_cast<int>(points.size()));
    for (const Point& pt : points) poly << at(pt);
    p_.drawPolyline(poly);
}

void QPainterCanvas::polygon(const std::vector<Point>& points) {
    if (points.empty()) return;
    // Filled with the brush when it is solid, and outlined like a shape.
    applyPen(true, true);
    QPolygon poly;
    poly.reserve(static_cast<int>(points.size()));
    for (const Point& pt : points) poly << at(pt);
    p_.drawPolygon(poly);
}

void QPainterCanvas::rectangle(const Rect& r) {
    // A rectangle less than one pixel in either direction draws nothing.
    if (r.width() < 1 || r.height() < 1) return;
    applyPen(true, true);
    p_.drawRect(outline(r));
}

void QPainterCanvas::roundRect(const Rect& r, int ellipseW, int ellipseH) {
    if (r.width() < 1 || r.height() < 1) return;
    applyPen(true, true);
    const QRect o = outline(r);
    // Corner radii are half the ellipse size, capped at half the outline: ellipseW 20 on an
    // outline 12 wide gives rx 6.
    const double rx = std::min(ellipseW / 2.0, o.width() / 2.0);
    const double ry = std::min(ellipseH / 2.0, o.height() / 2.0);
    p_.drawRoundedRect(o, rx, ry, Qt::AbsoluteSize);
}

void QPainterCanvas::ellipse(const Rect& r) {
    if (r.width() < 1 || r.height() < 1) return;
    applyPen(true, true);
    p_.drawEllipse(outline(r));
}

void QPainterCanvas::arc(const Rect& r, Point start, Point end) {
    if (r.width() < 1 || r.height() < 1) return;
    applyPen(false, true);
    const double cx = (r.left + r.right) / 2.0;
    const double cy = (r.top + r.bottom) / 2.0;
    // Angles counter-clockwise from the x axis, with y growing downwards.
    auto angle = [&](Point p) { return std::atan2(cy - p.y, p.x - cx) * 180.0 / M_PI; };
    double a0 = angle(start);
    double span = angle(end) - a0;
    // The span lies in (0, 360], so equal start and end points draw the whole ellipse. For
    // example, a start on the right and an end straight above give a0 0 and span 90, passed as 0
    // and 1440 sixteenths of a degree.
    if (span <= 0) span += 360.0;
    p_.drawArc(outline(r), static_cast<int>(std::lround(a0 * 16)), static_cast<int>(std::lround(span * 16)));
}

void QPainterCanvas::fillRect(const Rect& r) {
    if (r.width() < 1 || r.height() < 1) return;
    applyClip();
    // A raster mode left by an earlier pen must not apply to fills.
    p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p_.fillRect(QRect(at({r.left, r.top}), QSize(r.width(), r.height())), QtColour(brush.colour));
}

QFont QPainterCanvas::currentFont() const {
    QFont f = QtFontFor(font);
    if (fontPixels > 0) f.setPixelSize(fontPixels);
    // With two device pixels to a pixel, smooth unhinted glyphs read best:
    // hinting for the larger grid spaces the letters unevenly.
    if (const QPaintDevice* d = p_.device(); d && d->devicePixelRatioF() > 1.5) {
        f.setStyleStrategy(QFont::PreferAntialias);
        f.setHintingPreference(QFont::PreferNoHinting);
    }
    return f;
}

void QPainterCanvas::text(Point pos, const std::string& line) {
    const QFont f = currentFont();
    const QString s = FromCp(line);
    // Metrics are taken for the device, so they match what the painter lays out.
    const QFontMetrics fm(f, p_.device());
    const QPoint topLeft = at(pos);
    applyClip();
    p_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The background box is the string's advance wide and the font's line height tall.
    if (brush.solid)
        p_.fillRect(QRect(topLeft, QSize(fm.horizontalAdvance(s), fm.height())), QtColour(brush.colour));
    p_.setFont(f);
    p_.setPen(QtColour(font.colour));
    // drawText takes the baseline, so the top-left point is lowered by the ascent.
    p_.drawText(topLeft + QPoint(0, fm.ascent()), s);
}

TextSize QPainterCanvas::textSize(const std::string& line) {
    // Uses the same font and device as text, so measured and drawn sizes agree.
    const QFontMetrics fm(currentFont(), p_.device());
    return {fm.horizontalAdvance(FromCp(line)), fm.height()};
}

}  // namespace qm
