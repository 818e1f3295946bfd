/*
 * Copies the chart as an image onto the system clipboard through CopyAsImage, using an
 * ImagePicture whose callback reports false when there is no clipboard.
 */
#include "canvas/ClipboardPicture.h"

#include <QClipboard>
#include <QGuiApplication>

#include "canvas/Pictures.h"

namespace qm {

bool CopyChartToClipboard(TOBox& box, bool blackAndWhite) {
    ImagePicture picture([](const QImage& image) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard) return false;
        clipboard->setImage(image);
        return true;
    });
    ImageCopyOptions options;
    options.blackAndWhite = blackAndWhite;
    return CopyAsImage(box, picture, options);
}

}  // namespace qm
