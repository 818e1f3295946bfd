#pragma once
// The look the program's windows share: an 11-pixel sans-serif font and navy
// captions and button texts.
#include <QString>

class QWidget;

namespace qm {

void ApplyWindowLook(QWidget& w, const QString& family = QStringLiteral("Arial"), bool navyText = false);

}  // namespace qm
