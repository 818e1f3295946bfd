#pragma once
// The Canvas port on a QPainter: the same drawing on a widget, a QImage, an
// SVG, a PDF or a printer page. Aliasing stays off so lines are crisp.
#include <QFont>
#include <QPainter>
#include <QRegion>
#include <QString>
#include <optional>

#include "canvas/Canvas.h"

namespace qm {

// The family that stands for a font the program names (Arial, Courier New...):
// the metric-compatible Liberation faces.
QString FontFamilyFor(const std::string& name);

// A font of a size in points, set in pixels at 96 dots per inch so that every
// device lays text out alike.
QFont QtFontFor(const Font& font);

QColor QtColour(Colour c);

class QPainterCanvas : public Canvas {
public:
    // Draws with an active painter; the painter's state is saved and restored.
    explicit QPainterCanvas(QPainter& painter);
    ~QPainterCanvas() override;

    // When above 0, every text is this many pixels high whatever its points:
    // a printer's font is given in dots.
    int fontPixels = 0;

    void line(Point from, Point to) override;
    void polyline(const std::vector<Point>& points) override;
    void polygon(const std::vector<Point>& points) override;
    void rectangle(const Rect& r) override;
    void roundRect(const Rect& r, int ellipseW, int ellipseH) override;
    void ellipse(const Rect& r) override;
    void arc(const Rect& r, Point start, Point end) override;
    void fillRect(const Rect& r) override;
    void text(Point p, const std::string& line) override;
    TextSize textSize(const std::string& line) override;

private:
    // outline: the pen draws the edge of a shape, not a line.
    void applyPen(bool withBrush, bool outline);
    void applyClip();
    QPoint at(Point p) const { return {p.x + origin.x, p.y + origin.y}; }
    QRect outline(const Rect& r) const;
    QFont currentFont() const;

    QPainter& p_;
    bool callerClips_;
    QRegion callerClip_;
    std::optional<QRect> appliedClip_;  // what the painter clips to now
};

}  // namespace qm
