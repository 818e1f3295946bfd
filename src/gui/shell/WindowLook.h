#pragma once
// The look the program's windows share: an 11-pixel sans-serif font and navy
// captions and button texts.
#include <QString>

class QWidget;

namespace qm {

// A pixel size of the Windows forms at this desktop's font: the same at a
// 9-point system font at 96 dpi or smaller, larger in proportion above it.
int ScaledPixels(int pixels);
// The point size that draws pixels high on the main screen (editors that
// take points only, such as the code panes).
qreal PointsForPixels(int pixels);

void ApplyWindowLook(QWidget& w, const QString& family = QStringLiteral("Arial"), bool navyText = false);

}  // namespace qm
