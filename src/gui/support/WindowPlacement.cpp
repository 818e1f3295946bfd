#include "support/WindowPlacement.h"

#include <QGuiApplication>
#include <QLayout>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace qm {

namespace {
QSettings Store() { return QSettings(QStringLiteral("Vexo"), QStringLiteral("Quillsuite")); }
QString SizeKey(const QWidget& w) { return QStringLiteral("Windows/") + w.objectName() + QStringLiteral("/size"); }
}  // namespace

QScreen* ScreenOf(const QWidget* anchor) {
    if (anchor) {
        const QWidget* top = anchor->window();
        if (top->isVisible()) {
            if (QScreen* s = QGuiApplication::screenAt(top->frameGeometry().center())) return s;
        }
        if (QScreen* s = top->screen()) return s;
    }
    return QGuiApplication::primaryScreen();
}

QRect AvailableArea(const QWidget* anchor) {
    QScreen* s = ScreenOf(anchor);
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

QSize FrameSize(const QWidget& w) {
    const QRect frame = w.frameGeometry();
    if (w.isVisible() && frame.size() != w.size()) return frame.size();
    if (w.windowFlags().testFlag(Qt::FramelessWindowHint)) return w.size();
    // Not shown yet: the window manager's frame is unknown; allow a title bar and a border.
    const int title = w.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &w);
    const int border = 8;  // more than the usual window managers' borders, both sides
    return w.size() + QSize(border, title + border);
}

void FitContent(QWidget& w) {
    // The style's polish can change fonts and margins: measure after it.
    w.ensurePolished();
    if (QLayout* layout = w.layout()) layout->activate();
    const QSize least = w.minimumSizeHint().expandedTo(w.minimumSize()).boundedTo(w.maximumSize());
    if (least.isValid() && (w.width() < least.width() || w.height() < least.height())) w.resize(w.size().expandedTo(least));
}

void PlaceOnScreen(QWidget& w, QPoint topLeft, const QWidget* anchor) {
    FitContent(w);
    const QRect area = AvailableArea(anchor);
    QSize frame = FrameSize(w);
    const QSize extra = frame - w.size();
    if (frame.width() > area.width() || frame.height() > area.height()) {
        w.resize(std::min(w.width(), area.width() - extra.width()), std::min(w.height(), area.height() - extra.height()));
        frame = w.size() + extra;
    }
    const int x = std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() + 1 - frame.width()));
    const int y = std::clamp(topLeft.y(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()));
    w.move(x, y);
}

namespace {
// Centring goes by the frame once it is known; before, by the window itself
// (a title bar's half is no matter), while staying on screen allows for it.
void CentreIn(QWidget& w, const QRect& around, const QWidget* anchor) {
    FitContent(w);
    const QSize frame = w.isVisible() ? w.frameGeometry().size() : w.size();
    PlaceOnScreen(w, around.center() - QRect(QPoint(0, 0), frame).center(), anchor);
}
}  // namespace

void CentreOn(QWidget& w, const QWidget* anchor) {
    const QWidget* top = anchor ? anchor->window() : nullptr;
    CentreIn(w, top && top->isVisible() ? top->frameGeometry() : AvailableArea(anchor), anchor);
}

void CentreOnScreen(QWidget& w, const QWidget* anchor) { CentreIn(w, AvailableArea(anchor), anchor); }

void RestoreSize(QWidget& w, QSize fallback) {
    w.ensurePolished();
    QSize size = Store().value(SizeKey(w), fallback).toSize();
    if (!size.isValid()) size = fallback;
    w.resize(size.expandedTo(w.minimumSizeHint()).expandedTo(w.minimumSize()));
}

void RememberSize(const QWidget& w) { Store().setValue(SizeKey(w), w.size()); }

}  // namespace qm
