#pragma once
// "C&opy as image": the submenu's "&With colors" (tag 0) and "&Black and
// White" (tag 1) put the current chart's picture on the system clipboard.
#include <QObject>

class QAction;

namespace qm {

class MainWindow;

class ImageCopyCommand : public QObject {
    Q_OBJECT
public:
    // Connects the window's copy-as-image submenu; owned by the window.
    explicit ImageCopyCommand(MainWindow& window);

    // Copies the current chart, in black and white for tag 1; false without a
    // current chart or when the picture could not be made.
    bool CopyImageClick(QAction* item);

private:
    MainWindow& window_;
};

}  // namespace qm
