#include "canvas/TextMeasure.h"

#include <QFontMetrics>
#include <QImage>

#include "canvas/QPainterCanvas.h"
#include "support/Encoding.h"

namespace qm {

TextSize QtMeasureText(const std::string& line, int points) {
    Font font;
    font.points = points;
    // Pixel-sized fonts measure alike on every device; a small image stands for them.
    static const QImage device(1, 1, QImage::Format_RGB32);
    const QFontMetrics fm(QtFontFor(font), &device);
    return {fm.horizontalAdvance(FromCp(line)), fm.height()};
}

}  // namespace qm
