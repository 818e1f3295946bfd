#pragma once
// The main window's menus, toolbars and their actions. Actions that share a
// handler carry their tag in QAction::data(). The edit, view, module, print
// and tools actions are created here and connected by their own commands.
#include <QList>

class QAction;
class QActionGroup;
class QLabel;
class QMainWindow;
class QMenu;
class QToolBar;
class QToolButton;

namespace qm {

struct MainActions {
    // Files
    QMenu* filesMenu = nullptr;
    QMenu* newMenu = nullptr;
    QAction* open = nullptr;
    QMenu* reopenMenu = nullptr;
    QList<QAction*> reopenItems;    // ten, one per recent-file slot
    QMenu* recentDropDown = nullptr;
    QList<QAction*> recentItems;    // the same ten, for the toolbar drop-down
    QAction* save = nullptr;
    QAction* saveAs = nullptr;
    QAction* exportText = nullptr;
    QAction* close = nullptr;
    QAction* closeOthers = nullptr;
    QAction* closeAll = nullptr;
    QMenu* printMenu = nullptr;
    QAction* configurePrinter = nullptr;
    QAction* printChart = nullptr;
    QAction* quit = nullptr;

    // Edit
    QMenu* editMenu = nullptr;
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* cut = nullptr;
    QAction* copy = nullptr;
    QAction* paste = nullptr;
    QAction* selectAll = nullptr;
    QAction* unselectAll = nullptr;
    QMenu* copyImageMenu = nullptr;
    QAction* captureModule = nullptr;
    QAction* eraseModule = nullptr;
    QAction* eraseComments = nullptr;

    // Tools and Help
    QMenu* toolsMenu = nullptr;
    QAction* options = nullptr;
    QAction* update = nullptr;
    QMenu* helpMenu = nullptr;
    QAction* helpContents = nullptr;
    QAction* about = nullptr;
    // The page menu's "&Full screen mode" (F5): the window fills the screen or comes back.
    QAction* fullScreen = nullptr;

    // Toolbar "Files / Edit"
    QAction* newChart = nullptr;
    QToolButton* openReopen = nullptr;
    QAction* saveButton = nullptr;
    QAction* printButton = nullptr;
    QAction* cutButton = nullptr;
    QAction* copyButton = nullptr;
    QAction* pasteButton = nullptr;
    QAction* helpButton = nullptr;
    QToolButton* editDropDown = nullptr;  // the "Edit" button of the "Menus" bar

    // Toolbar "Chart"
    QAction* blackWhite = nullptr;
    QAction* shadow = nullptr;
    QAction* bold = nullptr;
    QAction* autoLink = nullptr;
    QAction* directEdit = nullptr;

    // Toolbar "Module"
    QList<QAction*> moduleButtons;  // data() = tag; the macro button has none
    QAction* macro = nullptr;

    QLabel* xyLab = nullptr;

    QToolBar* filesBar = nullptr;
    QToolBar* menusBar = nullptr;
    QToolBar* chartBar = nullptr;
    QToolBar* mouseBar = nullptr;
    QToolBar* moduleBar = nullptr;

    // Builds everything into the window.
    void build(QMainWindow* window);
};

}  // namespace qm
