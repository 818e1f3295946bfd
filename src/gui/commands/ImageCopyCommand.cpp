/*
 * Turns a pick in the window's copy-as-image submenu into a clipboard picture of the current
 * chart, in black and white when the item's data is 1.
 */
#include "commands/ImageCopyCommand.h"

#include <QAction>
#include <QMenu>

#include "canvas/ClipboardPicture.h"
#include "shell/MainWindow.h"

namespace qm {

ImageCopyCommand::ImageCopyCommand(MainWindow& window) : QObject(&window), window_(window) {
    connect(window.actions().copyImageMenu, &QMenu::triggered, this,
            [this](QAction* item) { CopyImageClick(item); });
}

bool ImageCopyCommand::CopyImageClick(QAction* item) {
    TOBox* box = window_.current();
    if (!box || !item) return false;
    // Any tag other than 1 gives colors, including data that is missing or not numeric, since
    // QVariant::toInt then yields 0.
    return CopyChartToClipboard(*box, item->data().toInt() == 1);
}

}  // namespace qm
