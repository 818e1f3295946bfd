/*
 * Scales the pixel sizes of the forms to the desktop's font and gives a widget the shared font and
 * navy palette. ScaledPixels is the base of the other two functions.
 */
#include "shell/WindowLook.h"

#include <QApplication>
#include <QColor>
#include <QGuiApplication>
#include <QScreen>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace qm {

namespace {
// No primary screen, or a reading of zero or less, falls back to 96 dpi.
qreal FontDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : 96;
    return dpi > 0 ? dpi : 96;
}
}  // namespace

int ScaledPixels(int pixels) {
    // A larger system font, in points or through a higher font resolution.
    const QFont font = QApplication::font();
    // A font set in pixels is converted to points at the screen's resolution.
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72 / FontDpi();
    const qreal system = points * FontDpi() / 96;
    // Example: a 12-point font at 96 dpi gives system 12, so 11 pixels become qRound(11 * 12 / 9)
    // = 15; at 9 or less the size is unchanged.
    return system > 9 ? qRound(pixels * system / 9) : pixels;
}

qreal PointsForPixels(int pixels) { return ScaledPixels(pixels) * 72 / FontDpi(); }

void ApplyWindowLook(QWidget& w, const QString& family, bool navyText) {
    QFont f(family);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(ScaledPixels(11));
    w.setFont(f);
    const QColor navy(0, 0, 128);
    QPalette pal = w.palette();
    pal.setColor(QPalette::WindowText, navy);
    pal.setColor(QPalette::ButtonText, navy);
    if (navyText) pal.setColor(QPalette::Text, navy);
    w.setPalette(pal);
}

}  // namespace qm
