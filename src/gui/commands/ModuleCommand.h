#pragma once
// The module buttons: each makes a module of its type (tags 0..15) or a
// sequence with a look letter (16..22) and leaves it to be placed with the mouse.
#include <QObject>

class QAction;

namespace qm {

class MainWindow;

class ModuleCommand : public QObject {
    Q_OBJECT
public:
    // Connects the window's module buttons; owned by the window.
    explicit ModuleCommand(MainWindow& window);

    // The module command of tag t: opens a chart when none is open, then
    // creates the module as the one being placed.
    void bFigureClick(int tag);

    // Type and look letter of a tag.
    static void TypeOfTag(int tag, int* typ, char* letter);

private:
    MainWindow& window_;
};

}  // namespace qm
