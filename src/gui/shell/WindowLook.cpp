#include "shell/WindowLook.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace qm {

void ApplyWindowLook(QWidget& w, const QString& family, bool navyText) {
    QFont f(family);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(11);
    w.setFont(f);
    const QColor navy(0, 0, 128);
    QPalette pal = w.palette();
    pal.setColor(QPalette::WindowText, navy);
    pal.setColor(QPalette::ButtonText, navy);
    if (navyText) pal.setColor(QPalette::Text, navy);
    w.setPalette(pal);
}

}  // namespace qm
