/*
 * Creates every menu, toolbar and action of the main window and stores their pointers in the
 * MainActions fields, which stay null until build runs. The menus are made first because toolbar
 * buttons reuse them: the recent-files menu becomes the Open button's drop-down, and the four main
 * menus hang from text buttons on the "Menus" bar. Tool adds an icon action whose caption is also
 * its tip. Bar makes a named toolbar, and DropDown makes a text button that opens a menu. Actions
 * that share a handler carry a number in data(). Many actions start disabled and are enabled later
 * by the window as charts appear.
 */
#include "shell/MainActions.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QApplication>
#include <QCursor>
#include <QTimer>

#include "shell/Icons.h"
#include "support/Settings.h"

namespace qm {

namespace {

// The caption also becomes the tooltip, so an icon-only button still names itself.
QAction* Tool(QToolBar* bar, IconId icon, const QString& hint) {
    QAction* a = bar->addAction(MakeIcon(icon), hint);
    a->setToolTip(hint);
    return a;
}

// QMainWindow::saveState and restoreState identify toolbars by their object name, so each bar gets
// a fixed one.
QToolBar* Bar(QMainWindow* w, const QString& title, const QString& name) {
    auto* bar = new QToolBar(title, w);
    bar->setObjectName(name);
    bar->setIconSize(QSize(22, 22));
    return bar;
}

// InstantPopup makes a press anywhere on the button open the menu; the button has no action of its
// own.
QToolButton* DropDown(QToolBar* bar, const QString& caption, QMenu* menu) {
    auto* b = new QToolButton(bar);
    b->setText(caption);
    b->setMenu(menu);
    b->setPopupMode(QToolButton::InstantPopup);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The menu takes the pointer, so the button never hears it leave: once the
    // menu is gone it is hovered only if the pointer is really over it.
    QObject::connect(menu, &QMenu::aboutToHide, b, [b] {
        // The check waits one event-loop pass, until the menu has closed, and reads the real
        // pointer position.
        QTimer::singleShot(0, b, [b] {
            if (b->rect().contains(b->mapFromGlobal(QCursor::pos()))) return;
            // A synthetic Leave event plus clearing WA_UnderMouse drops the hover look the style
            // reads; update repaints the button without it.
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(b, &leave);
            b->setAttribute(Qt::WA_UnderMouse, false);
            b->update();
        });
    });
    bar->addWidget(b);
    return b;
}

}  // namespace

// Called once, on a window that the fields then point into; the menus must exist before the
// toolbar buttons that reuse them.
void MainActions::build(QMainWindow* w) {
    // --- Files menu
    filesMenu = new QMenu(QStringLiteral("Files"), w);
    newMenu = filesMenu->addMenu(MakeIcon(IconId::NewChart), QStringLiteral("&New"));
    open = filesMenu->addAction(MakeIcon(IconId::Open), QStringLiteral("Op&en"));
    open->setShortcut(QKeySequence::Open);
    reopenMenu = filesMenu->addMenu(QStringLiteral("&Reopen"));
    // This menu is not part of any menu bar; it becomes the arrow menu of the openReopen button
    // below.
    recentDropDown = new QMenu(w);
    // Each recent-file slot gets one item in the Reopen menu and one in the toolbar drop-down,
    // both showing "-" until they get a caption. Both carry the slot index in data(), so one
    // handler can serve either list.
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* a = reopenMenu->addAction(QStringLiteral("-"));
        a->setData(i);
        reopenItems << a;
        QAction* b = recentDropDown->addAction(QStringLiteral("-"));
        b->setData(i);
        recentItems << b;
    }
    filesMenu->addSeparator();
    save = filesMenu->addAction(MakeIcon(IconId::Save), QStringLiteral("&Save"));
    save->setShortcut(QKeySequence::Save);
    saveAs = filesMenu->addAction(QStringLiteral("Sa&ve as"));
    saveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    exportText = filesMenu->addAction(QStringLiteral("E&xport as text"));
    // The tip appears in the menu because setToolTipsVisible(true) is set on filesMenu below; the
    // status tip repeats it.
    exportText->setToolTip(QStringLiteral("Format compatible .INI\nExtension .ALT"));
    exportText->setStatusTip(exportText->toolTip());
    filesMenu->addSeparator();
    close = filesMenu->addAction(QStringLiteral("Close"));
    close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    closeOthers = filesMenu->addAction(QStringLiteral("&Close all others"));
    closeAll = filesMenu->addAction(QStringLiteral("&Close all"));
    filesMenu->addSeparator();
    printMenu = filesMenu->addMenu(MakeIcon(IconId::Print), QStringLiteral("&Print"));
    configurePrinter = printMenu->addAction(QStringLiteral("&Configure printer"));
    printChart = printMenu->addAction(QStringLiteral("&Print flowchart"));
    filesMenu->addSeparator();
    quit = filesMenu->addAction(QStringLiteral("&Quit"));
    filesMenu->setToolTipsVisible(true);

    // --- Edit menu
    editMenu = new QMenu(QStringLiteral("Edit"), w);
    // The text after the tab is only a label in the shortcut column; it binds no key. Undo and
    // redo start disabled.
    undo = editMenu->addAction(QStringLiteral("U&ndo\tCtrl+Z"));
    undo->setEnabled(false);
    redo = editMenu->addAction(QStringLiteral("&Redo"));
    redo->setEnabled(false);
    cut = editMenu->addAction(MakeIcon(IconId::Cut), QStringLiteral("Cu&t\tCtrl+X"));
    copy = editMenu->addAction(MakeIcon(IconId::Copy), QStringLiteral("C&opy\tCtrl+C"));
    paste = editMenu->addAction(MakeIcon(IconId::Paste), QStringLiteral("&Paste\tCtrl+V"));
    editMenu->addSeparator();
    selectAll = editMenu->addAction(QStringLiteral("&Select all\tCtrl+A"));
    unselectAll = editMenu->addAction(QStringLiteral("U&nselect all"));
    editMenu->addSeparator();
    copyImageMenu = editMenu->addMenu(QStringLiteral("C&opy as image"));
    // data 0 is with colours and 1 is black and white, so one handler can tell which was picked;
    // captureModule and eraseModule use 0 and 1 the same way.
    copyImageMenu->addAction(QStringLiteral("&With colors"))->setData(0);
    copyImageMenu->addAction(QStringLiteral("&Black and White"))->setData(1);
    captureModule = editMenu->addAction(QStringLiteral("C&apture module"));
    captureModule->setData(0);
    eraseModule = editMenu->addAction(QStringLiteral("&Erase module"));
    eraseModule->setData(1);
    eraseComments = editMenu->addAction(QStringLiteral("Erase comments"));

    // --- Tools and Help
    toolsMenu = new QMenu(QStringLiteral("Tools"), w);
    options = toolsMenu->addAction(QStringLiteral("&Options"));
    update = toolsMenu->addAction(QStringLiteral("Update"));
    update->setToolTip(QStringLiteral("Update by web"));
    toolsMenu->setToolTipsVisible(true);
    helpMenu = new QMenu(QStringLiteral("Help"), w);
    helpContents = helpMenu->addAction(MakeIcon(IconId::Help), QStringLiteral("Quillmap"));
    // No key of its own: F1 opens the topic of the focused control (MainWindow).
    about = helpMenu->addAction(QStringLiteral("A&bout"));
    // Full screen sits in none of the menus built here; it reaches its F5 key through the window's
    // own action list.
    fullScreen = new QAction(QStringLiteral("&Full screen mode"), w);
    fullScreen->setShortcut(QKeySequence(Qt::Key_F5));
    fullScreen->setCheckable(true);

    // --- Toolbar "Files / Edit"
    filesBar = Bar(w, QStringLiteral("Files / Edit"), QStringLiteral("FilesEdit"));
    filesBar->setToolTip(QStringLiteral("Default bar"));
    newChart = Tool(filesBar, IconId::NewChart, QStringLiteral("New chart"));
    newChart->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    // This is a QToolButton, not an action, so it can carry a menu: with MenuButtonPopup its arrow
    // part opens recentDropDown.
    openReopen = new QToolButton(filesBar);
    openReopen->setIcon(MakeIcon(IconId::Open));
    openReopen->setToolTip(QStringLiteral("Open / Reopen"));
    openReopen->setMenu(recentDropDown);
    openReopen->setPopupMode(QToolButton::MenuButtonPopup);
    filesBar->addWidget(openReopen);
    saveButton = Tool(filesBar, IconId::Save, QStringLiteral("Save"));
    // It starts disabled; the window's timer enables it while a chart is current.
    saveButton->setEnabled(false);
    printButton = Tool(filesBar, IconId::Print, QStringLiteral("Print"));
    filesBar->addSeparator();
    cutButton = Tool(filesBar, IconId::Cut, QStringLiteral("Cut"));
    copyButton = Tool(filesBar, IconId::Copy, QStringLiteral("Copy"));
    pasteButton = Tool(filesBar, IconId::Paste, QStringLiteral("Paste"));
    filesBar->addSeparator();
    helpButton = Tool(filesBar, IconId::Help, QStringLiteral("Help"));

    // --- Toolbar "Menus"
    menusBar = Bar(w, QStringLiteral("Menus"), QStringLiteral("Menus"));
    // Only the Edit button is kept, because the window enables and disables it by whether any
    // chart is open.
    DropDown(menusBar, QStringLiteral("Files"), filesMenu);
    editDropDown = DropDown(menusBar, QStringLiteral("Edit"), editMenu);
    DropDown(menusBar, QStringLiteral("Tools"), toolsMenu);
    DropDown(menusBar, QStringLiteral("Help"), helpMenu);

    // --- Toolbar "Chart"
    chartBar = Bar(w, QStringLiteral("Chart"), QStringLiteral("Chart"));
    blackWhite = Tool(chartBar, IconId::BlackWhite, QStringLiteral("B/W background"));
    shadow = Tool(chartBar, IconId::Shadow, QStringLiteral("Shadow"));
    bold = Tool(chartBar, IconId::Bold, QStringLiteral("Bold"));
    autoLink = Tool(chartBar, IconId::AutoLink, QStringLiteral("Auto link"));
    directEdit = Tool(chartBar, IconId::DirectEdit, QStringLiteral("Direct Edit Mode"));
    // The chart toggles all start unchecked and disabled; creating a chart enables every one
    // except autoLink.
    for (QAction* a : {blackWhite, shadow, bold, autoLink, directEdit}) {
        a->setCheckable(true);
        a->setEnabled(false);
    }

    // --- Toolbar "Mouse pointer"
    mouseBar = Bar(w, QStringLiteral("Mouse pointer"), QStringLiteral("MousePointer"));
    xyLab = new QLabel(QStringLiteral("X:0000 Y:0000"), mouseBar);
    xyLab->setObjectName(QStringLiteral("XYLab"));
    // The palette is copied, changed and set back, because a widget's palette is returned by
    // value.
    QPalette red = xyLab->palette();
    // A toolbar draws its widgets' text in the button text colour.
    red.setColor(QPalette::WindowText, Qt::red);
    red.setColor(QPalette::ButtonText, Qt::red);
    xyLab->setPalette(red);
    xyLab->setContentsMargins(6, 0, 6, 0);
    // The minimum width is measured on a five-digit sample plus the 6 + 6 margins, so the label
    // does not grow as coordinates pass 9999.
    xyLab->setMinimumWidth(xyLab->fontMetrics().horizontalAdvance(QStringLiteral("X:00000 Y:00000")) + 12);
    mouseBar->addWidget(xyLab);

    // --- Toolbar "Module"
    moduleBar = Bar(w, QStringLiteral("Module"), QStringLiteral("Module"));
    moduleBar->setToolTip(QStringLiteral("Module bar"));
    // tag is the number stored in data() for the shared module handler; -1 marks the macro button,
    // which is kept apart.
    struct Button {
        IconId icon;
        const char* hint;
        int tag;
    };
    // The tags jump from 4 to 16; they are stored exactly as listed.
    const Button buttons[] = {
        {IconId::Start, "Start of process", 0},      {IconId::Sequence, "Sequence", 1},
        {IconId::Decision, "Decision", 2},           {IconId::Terminator, "Process terminator", 3},
        {IconId::Macro, "Macro-structure", -1},      {IconId::Comment, "Comments", 4},
        {IconId::Prepare, "to Initialize / configure", 16}, {IconId::Input, "Input", 17},
        {IconId::Output, "Output", 18},              {IconId::LoopBegin, "Loop begin", 19},
        {IconId::LoopEnd, "Loop end", 20},           {IconId::Call, "Call subroutine", 21},
        {IconId::Manual, "Manual action", 22},
    };
    for (const Button& b : buttons) {
        QAction* a = Tool(moduleBar, b.icon, QString::fromLatin1(b.hint));
        // The macro button gets no data, is not in moduleButtons, and is followed by a separator.
        if (b.tag < 0) {
            macro = a;
            moduleBar->addSeparator();
            continue;
        }
        a->setData(b.tag);
        moduleButtons << a;
        // A separator after the terminator (tag 3) closes the first group, so the macro button
        // sits between two separators.
        if (b.tag == 3) moduleBar->addSeparator();
    }

    // The menus are pop-ups and the toolbars may be hidden: the window itself
    // carries the actions with keys, so the keys always reach them.
    w->addActions({newChart, open, save, saveAs, close, fullScreen});

    // The order of the calls sets the left-to-right order of the top bars; a restored saved layout
    // can move them later.
    w->addToolBar(Qt::TopToolBarArea, filesBar);
    w->addToolBar(Qt::TopToolBarArea, menusBar);
    w->addToolBar(Qt::TopToolBarArea, chartBar);
    w->addToolBar(Qt::TopToolBarArea, mouseBar);
    w->addToolBar(Qt::LeftToolBarArea, moduleBar);
}

}  // namespace qm
