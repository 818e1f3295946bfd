#pragma once
// Small pictures of the seven sequence aspects, for the module properties dialog.
#include <QPixmap>

namespace qm {

// The outline of aspect item 0..6 (Look / 2), drawn in a w x h pixmap at a
// device pixel ratio (0: the application's).
QPixmap AspectPicture(int item, int w = 48, int h = 28, qreal ratio = 0);

}  // namespace qm
