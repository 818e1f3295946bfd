/*
 * The application's main window owns the program state, help, cursor table and dialogs, and ties
 * the actions of MainActions to the charts shown in ChartTabs. The constructor builds the actions,
 * then a central stack holding the home page and the chart tabs, then the command objects, which
 * take the window and wire themselves to it. A 300 ms timer, started only after the first
 * activation, enables buttons by whether a chart is current. It also updates the pointer
 * coordinates and carries out close requests from the tabs. An application-wide event filter
 * handles F1 help, the tab key tag and tooltips. Closing saves the toolbar layout and closes the
 * charts, and the destructor tears down windows, then charts, before the program state.
 */
#include "shell/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "canvas/CanvasInteraction.h"
#include "canvas/ChartView.h"
#include "chart/OBox.h"
#include "chart/Program.h"
#include "print/PrintCommand.h"
#include "shell/Application.h"
#include "shell/ChartRecovery.h"
#include "shell/ChartTab.h"
#include "shell/ChartTabs.h"
#include "shell/Cursors.h"
#include "commands/DirectEditCommand.h"
#include "commands/EditCommands.h"
#include "commands/FileCommands.h"
#include "commands/ImageCopyCommand.h"
#include "commands/MacroCommand.h"
#include "commands/ModuleCommand.h"
#include "commands/PopupMenus.h"
#include "commands/PropertyCommands.h"
#include "dialogs/QtDialogs.h"
#include "shell/StartUp.h"
#include "text/TextFileWindow.h"
#include "commands/ToolsCommands.h"
#include "shell/WindowLook.h"
#include "support/Help.h"
#include "support/HelpContext.h"
#include "support/Notice.h"
#include "support/PrinterPage.h"
#include "support/SettingsStore.h"
#include "update/UpdateWindow.h"

namespace qm {

namespace {
// The QSettings group holding the toolbar layout; the version number goes to both saveState and
// restoreState, so a layout stored under another version is refused.
const char* const kToolbarKey = "Toolbars";
constexpr int kToolbarLayoutVersion = 1;
}  // namespace

// When no dialogs are given, the window creates and owns a QtDialogs; the settings paths come from
// the config or are derived from its root folder and program path.
MainWindow::MainWindow(ShellConfig config, Dialogs* dialogs) : config_(std::move(config)) {
    setObjectName(QStringLiteral("MainForm"));
    if (!dialogs) {
        ownDialogs_ = std::make_unique<QtDialogs>(this);
        dialogs = ownDialogs_.get();
    }
    dialogs_ = dialogs;
    settingsPaths_ = config_.settingsPaths ? *config_.settingsPaths
                                           : SettingsPathsFor(config_.rootFolder, config_.programPath);
    program_ = std::make_unique<Program>(*dialogs_);
    program_->printer = [] { return DefaultPrinterPage(); };
    help_ = std::make_unique<Help>(*dialogs_, this);
    notice_ = std::make_unique<InstallNotice>();
    cursors_ = std::make_unique<CursorTable>();
    // The cursor callback reaches only the active tab's viewport; with no tab open it does
    // nothing, and number 0 gives the standard arrow.
    program_->setCursor = [this](int n) {
        if (ChartTab* t = activeTab()) t->view()->viewport()->setCursor(cursors_->cursor(n));
    };

    ApplyWindowLook(*this);

    // Before the commands: they connect to it.
    timer_ = new QTimer(this);
    // The timer is created and given its interval here but not started; onActivated starts it.
    timer_->setInterval(300);
    actions_.build(this);
    buildCentre();
    textFile_ = new TextFileWindow(*dialogs_, this);
    files_ = std::make_unique<FileCommands>(*this);
    // Recovery exists only when a recovery folder is configured, and the rescue hook is registered
    // only if the running application is an Application.
    if (!config_.recoveryFolder.isEmpty()) {
        recovery_ = new ChartRecovery(*this, config_.recoveryFolder);
        // An error that no command handles: the unsaved charts go to disk before it is shown.
        if (auto* app = dynamic_cast<Application*>(QCoreApplication::instance()))
            app->setRescue(this, [this] { recovery_->writeAllNow(); });
    }
    new ImageCopyCommand(*this);
    new PrintCommand(*this);
    new PropertyCommands(*this);
    new ModuleCommand(*this);
    new MacroCommand(*this);
    new EditCommands(*this);
    new DirectEditCommand(*this);
    new PopupMenus(*this);
    auto* tools = new ToolsCommands(*this);
    auto* webUpdate = new UpdateWindow(this);
    // The update window quits through quitNow, so open charts are written to the recovery folder
    // first.
    webUpdate->terminate = [this] { quitNow(); };
    webUpdate->showError = [this](const QString& text) { dialogs_->message(text.toStdString(), 3); };
    tools->openWebUpdate = [webUpdate] { webUpdate->Go(); };

    connect(actions_.helpContents, &QAction::triggered, this, [this] { help_->show(0); });
    connect(actions_.helpButton, &QAction::triggered, this, [this] { help_->show(0); });
    connect(actions_.fullScreen, &QAction::triggered, this, &MainWindow::toggleFullScreen);

    connect(timer_, &QTimer::timeout, this, &MainWindow::tick);

    // Installed on the application, the filter sees events for every widget, dialogs included; the
    // destructor removes it first.
    qApp->installEventFilter(this);
    // An empty path gives the bare title.
    DefCaption(QString());
    UpdateMenus();
    resize(1100, 760);
}

MainWindow::~MainWindow() {
    // The filter goes first, so no event reaches a window being torn down.
    qApp->removeEventFilter(this);
    if (auto* app = dynamic_cast<Application*>(QCoreApplication::instance())) app->dropRescue(this);
    // Stopping the timer keeps tick from reading charts that are about to be deleted.
    timer_->stop();
    // Our own windows (macro window, print window, dialogs) go first: they may
    // hold a chart of their own, or the user's chart, pointing at the program.
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isWindow()) delete w;
    // Charts go before the program state they point at.
    while (tabs_->count() > 0) {
        // Always index 0: each removal shifts the remaining tabs down until the count reaches 0;
        // the widget is deleted after its removal.
        QWidget* w = tabs_->widget(0);
        tabs_->removeChartTab(0);
        delete w;
    }
    // Settings are written only once the first activation has run.
    if (activated_) saveSettings();
}

// The stack has two pages, the home browser and the chart tabs, and shows the home page first.
void MainWindow::buildCentre() {
    centre_ = new QStackedWidget(this);
    tabs_ = new ChartTabs(centre_);
    wb_ = new QTextBrowser(centre_);
    wb_->setObjectName(QStringLiteral("wb"));
    // The home page stays put: its links open the help window, or the web browser.
    wb_->setOpenLinks(false);
    connect(wb_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        // Links are resolved against the current page, so relative ones work; local files open in
        // the help window, anything else in the system browser.
        const QUrl url = wb_->source().resolved(link);
        if (url.isLocalFile()) help_->showPage(url);
        else QDesktopServices::openUrl(url);
    });
    wb_->setFrameShape(QFrame::NoFrame);
    // The window's 11-pixel font is for its controls; pages read better larger.
    QFont page(QStringLiteral("Arial"));
    page.setStyleHint(QFont::SansSerif);
    page.setPixelSize(14);
    wb_->setFont(page);
    centre_->addWidget(wb_);
    centre_->addWidget(tabs_);
    centre_->setCurrentWidget(wb_);
    setCentralWidget(centre_);

    // The direct-edit editor stays at zero size until a chart's direct edit shows it.
    dirEdit_ = new QTextEdit(this);
    dirEdit_->setObjectName(QStringLiteral("DirEdit"));
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(ScaledPixels(13));
    dirEdit_->setFont(mono);
    dirEdit_->setLineWrapMode(QTextEdit::NoWrap);
    dirEdit_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    dirEdit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The editor stays hidden with zero size until direct edit gives it a place on a chart.
    dirEdit_->setGeometry(0, 0, 0, 0);
    dirEdit_->hide();

    connect(tabs_, &ChartTabs::tabSelected, this, &MainWindow::selectTab);
    // F1 over a chart opens the topic of the page menu's "&Help".
    SetHelpContext(tabs_, kPageHelpContext);
}

// showFullScreen forgets whether the window was maximized, so that state is saved first and
// restored on the way back; the check mark then follows the actual state.
void MainWindow::toggleFullScreen() {
    if (isFullScreen()) {
        if (maximizedBeforeFullScreen_) showMaximized();
        else showNormal();
    } else {
        maximizedBeforeFullScreen_ = isMaximized();
        showFullScreen();
    }
    actions_.fullScreen->setChecked(isFullScreen());
}

void MainWindow::DefCaption(const QString& path) {
    setWindowTitle(path.isEmpty() ? QStringLiteral("Quillmap") : QStringLiteral("Quillmap - ") + path);
}

void MainWindow::showHomePage() { centre_->setCurrentWidget(wb_); }
void MainWindow::showCharts() { centre_->setCurrentWidget(tabs_); }

ChartTab* MainWindow::activeTab() const { return tabs_->activeTab(); }
int MainWindow::tabCount() const { return tabs_->count(); }
TOBox* MainWindow::current() const { return program_->current; }

void MainWindow::NewClick() {
    // Direct edit is switched off before the new chart appears.
    actions_.directEdit->setChecked(false);

    auto* tab = new ChartTab(*program_);
    TOBox& box = tab->Box();
    box.NoSuperposition = settings_.NoSuperposition();
    box.Pbx.Bold = settings_.BoldLines();
    // New charts take the saved options: no-overlap, bold lines and, when the grid is off, Grid
    // set to 0xFFFFFF.
    if (!settings_.UseGrid()) box.Grid = 0xFFFFFF;
    tab->view()->viewport()->setCursor(Qt::ArrowCursor);

    const int index = tabs_->addTab(tab, QStringLiteral("NoName"));
    tabs_->setTabToolTip(index, QString());
    tabs_->activate(index);
    // current now points at the new tab's box; tick and the commands read it.
    program_->current = &box;

    showCharts();
    // All the chart toggles are enabled except autoLink, which this code leaves as it was.
    for (QAction* a : {actions_.blackWhite, actions_.shadow, actions_.bold, actions_.directEdit}) a->setEnabled(true);
    UpdateMenus();
}

void MainWindow::selectTab(int index) {
    // An index with no chart tab is ignored; otherwise current, the direct-edit check and the
    // caption follow the selected tab.
    ChartTab* tab = tabs_->chartTab(index);
    if (!tab) return;
    program_->current = &tab->Box();
    actions_.directEdit->setChecked(false);
    DefCaption(tab->path());
}

// Menu items depend only on whether any tab is open; Options is always enabled.
void MainWindow::UpdateMenus() {
    const bool any = tabs_->count() > 0;
    for (QAction* a : {actions_.save, actions_.saveAs, actions_.exportText, actions_.close, actions_.closeAll})
        a->setEnabled(any);
    actions_.printMenu->setEnabled(any);
    actions_.editDropDown->setEnabled(any);
    actions_.options->setEnabled(true);
}

void MainWindow::tick() {
    // Runs every 300 ms once started: the buttons follow whether a chart is current.
    TOBox* box = current();
    for (QAction* a : {actions_.saveButton, actions_.directEdit, actions_.printButton, actions_.copyButton,
                       actions_.cutButton, actions_.pasteButton, actions_.macro})
        a->setEnabled(box != nullptr);
    if (box) {
        QPoint page;
        if (ChartTab* t = activeTab()) page = t->view()->lastMousePage();
        // The pointer's last page position is converted to the chart's displayed coordinates;
        // negative values show as 0, so -5 becomes "X:0".
        const Point shown = CanvasInteraction::DisplayedCoordinates(*box, {page.x(), page.y()});
        const QPoint p(shown.x, shown.y);
        actions_.xyLab->setText(QStringLiteral("X:%1 Y:%2").arg(static_cast<unsigned>(std::max(0, p.x())))
                                    .arg(static_cast<unsigned>(std::max(0, p.y()))));
    } else {
        actions_.autoLink->setEnabled(false);
        actions_.autoLink->setChecked(false);
    }
    // A close asked of the tabs is carried out here, from the timer, through the file commands.
    if (tabs_->takeCloseRequest()) files_->Close();
}

void MainWindow::saveSettings() {
    // Errors are reported, not thrown: the destructor calls this, and an exception leaving a
    // destructor ends the program.
    try {
        SaveSettings(settingsPaths_, settings_);
    } catch (const std::exception& e) {
        ReportError(*dialogs_, e.what());
    }
}

void MainWindow::saveToolbarLayout() {
    // The toolbar layout goes to QSettings, apart from the settings file written by saveSettings.
    QSettings s(QStringLiteral("Vexo"), QStringLiteral("Quillsuite"));
    s.beginGroup(QLatin1String(kToolbarKey));
    s.setValue(QStringLiteral("State"), saveState(kToolbarLayoutVersion));
    s.endGroup();
}

bool MainWindow::restoreToolbarLayout() {
    QSettings s(QStringLiteral("Vexo"), QStringLiteral("Quillsuite"));
    s.beginGroup(QLatin1String(kToolbarKey));
    const QByteArray state = s.value(QStringLiteral("State")).toByteArray();
    s.endGroup();
    // No stored state returns false, so the caller can keep the default layout; restoreState also
    // fails on a version mismatch.
    return !state.isEmpty() && restoreState(state, kToolbarLayoutVersion);
}

void MainWindow::firstActivation() {
    // The guard makes start-up run only once, however often the window is activated.
    if (activated_) return;
    activated_ = true;
    RunFirstActivation(*this);
}

void MainWindow::onActivated() {
    firstActivation();
    if (!timer_->isActive()) timer_->start();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Start-up runs once the window is on screen, from the event loop.
    if (!activated_) QTimer::singleShot(0, this, [this] { onActivated(); });
}

void MainWindow::changeEvent(QEvent* event) {
    // The F5 check mark follows state changes made by other means, such as the window manager.
    if (event->type() == QEvent::WindowStateChange) actions_.fullScreen->setChecked(isFullScreen());
    // Reactivation restarts the timer only after start-up has run.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && activated_ && !timer_->isActive())
        timer_->start();
    QMainWindow::changeEvent(event);
}

void MainWindow::quitNow() {
    if (recovery_) recovery_->writeAllNow();
    // quitting_ makes closeEvent accept at once, with no chart closing or saving.
    quitting_ = true;
    timer_->stop();
    QCoreApplication::exit(0);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A window already quitting or closed accepts any further close event directly.
    if (quitting_ || closed_) {
        event->accept();
        return;
    }
    saveToolbarLayout();
    if (tabs_->count() > 0) {
        // CloseAll returning false cancels the whole close; charts already closed stay closed.
        if (!files_->CloseAll()) {
            // The user asked for a save that failed: that chart is still on screen, unsaved.
            event->ignore();
            return;
        }
    } else {
        // With no chart open, the last-file setting is cleared.
        settings_.setLastFile(std::string());
    }
    closed_ = true;
    timer_->stop();
    event->accept();
    QCoreApplication::quit();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        // F1 anywhere in the program: the topic of the focused control.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only plain F1 sent to a widget is handled: the focused widget's topic is preferred,
        // otherwise the target's, and the event is consumed.
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier && qobject_cast<QWidget*>(watched)) {
            QWidget* focus = QApplication::focusWidget();
            help_->show(HelpContextOf(focus ? focus : static_cast<QWidget*>(watched)));
            return true;
        }
        // Every key is seen here first: a key press never switches tabs
        // (while a chart's direct edit is on, keys belong to the editor).
        TOBox* box = current();
        // Unless the current chart is in direct edit, the tabs' tag is set to 1 before the key
        // goes on.
        if (!(box && box->Pbx.DirectEdit)) tabs_->setTag(1);
        break;
    }
    case QEvent::ToolTip: {
        // Dialogs show tips as Hints is now; the window keeps the state it
        // took at start-up or from "&By default".
        auto* widget = qobject_cast<QWidget*>(watched);
        // The direct-edit editor shows its hint whatever the option says.
        if (widget && (widget == dirEdit_ || dirEdit_->isAncestorOf(widget))) break;
        // Tips in dialogs follow the current Hints option, others the hintsShown_ state; returning
        // true suppresses the tip.
        const bool inDialog = widget && qobject_cast<QDialog*>(widget->window());
        if (!(inDialog ? settings_.Hints() : hintsShown_)) return true;
        break;
    }
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace qm
