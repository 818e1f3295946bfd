#pragma once
// The main window (TMainForm): toolbars, the tabs of open charts, the home
// page shown while no chart is open, the direct-edit editor, the 300 ms
// housekeeping timer, start-up and closing. The commands live in their own
// classes (FileCommands, ...) and act on the current chart through it.
#include <QMainWindow>
#include <QStringList>
#include <memory>
#include <optional>

#include "shell/MainActions.h"
#include "support/Dialogs.h"
#include "support/Settings.h"
#include "support/SettingsFile.h"

class QStackedWidget;
class QTextBrowser;
class QTextEdit;
class QTimer;

namespace qm {

class ChartRecovery;
class ChartTab;
class ChartTabs;
class CursorTable;
class FileCommands;
class Help;
class InstallNotice;
class Program;
class QtDialogs;
class TextFileWindow;
class TOBox;

struct ShellConfig {
    QString rootFolder;     // installation folder, with a trailing "/"
    QString programPath;    // the program file; names the settings file
    QStringList arguments;  // the command line after the program name
    std::optional<SettingsPaths> settingsPaths;  // default: from rootFolder and programPath
    bool changeWorkingFolder = true;
    QString recoveryFolder;  // where unsaved charts are kept; empty: nowhere
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Without dialogs of its own the window uses Qt's.
    explicit MainWindow(ShellConfig config, Dialogs* dialogs = nullptr);
    ~MainWindow() override;  // saves the settings

    Dialogs& dialogs() const { return *dialogs_; }
    Program& program() const { return *program_; }
    Settings& settings() { return settings_; }
    const SettingsPaths& settingsPaths() const { return settingsPaths_; }
    const QString& rootFolder() const { return config_.rootFolder; }
    const QStringList& arguments() const { return config_.arguments; }
    bool changesWorkingFolder() const { return config_.changeWorkingFolder; }
    Help& help() const { return *help_; }
    InstallNotice& notice() const { return *notice_; }
    const CursorTable& cursors() const { return *cursors_; }
    MainActions& actions() { return actions_; }
    ChartTabs* tabs() const { return tabs_; }
    QTextBrowser* homePage() const { return wb_; }
    QTextEdit* dirEdit() const { return dirEdit_; }
    FileCommands& files() const { return *files_; }
    TextFileWindow* textFileWindow() const { return textFile_; }
    QTimer* timer() const { return timer_; }
    // Null when the window keeps no recovery files.
    ChartRecovery* recovery() const { return recovery_; }

    // The caption: "Quillmap - " + path, or "Quillmap" for an empty path.
    void DefCaption(const QString& path);
    // Opens a new empty chart tab, active and current.
    void NewClick();
    // Enables the file items and the Edit button exactly when a tab is open.
    void UpdateMenus();
    // What selecting a tab does: its chart becomes current, caption, buttons.
    void selectTab(int index);

    // The home page in the centre (no chart open), or the tabs.
    void showHomePage();
    void showCharts();

    ChartTab* activeTab() const;
    int tabCount() const;
    TOBox* current() const;

    // Runs once, at the first activation (public so tests can drive it).
    void firstActivation();
    bool activated() const { return activated_; }
    // The 300 ms housekeeping.
    void tick();

    // Tool tips of the main window: set from Hints at start-up and by the
    // options' "&By default" only (dialogs follow Hints as it is).
    void setHintsShown(bool on) { hintsShown_ = on; }
    bool hintsShown() const { return hintsShown_; }

    // Saves the settings; a failure reaches the user through the error box.
    void saveSettings();
    void saveToolbarLayout();
    bool restoreToolbarLayout();

    // Quit: end at once, no questions, no toolbar layout saved; the
    // modified charts are in their recovery files first.
    void quitNow();

    // "&Full screen mode": the whole screen, or back to the size it had.
    void toggleFullScreen();
    // The topic of the page menu's "&Help", and of F1 over a chart.
    static constexpr int kPageHelpContext = 2;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildCentre();
    void onActivated();

    ShellConfig config_;
    std::unique_ptr<QtDialogs> ownDialogs_;
    Dialogs* dialogs_;
    std::unique_ptr<Program> program_;
    Settings settings_;
    SettingsPaths settingsPaths_;
    std::unique_ptr<Help> help_;
    std::unique_ptr<InstallNotice> notice_;
    std::unique_ptr<CursorTable> cursors_;
    std::unique_ptr<FileCommands> files_;
    MainActions actions_;
    QStackedWidget* centre_ = nullptr;
    ChartTabs* tabs_ = nullptr;
    QTextBrowser* wb_ = nullptr;
    QTextEdit* dirEdit_ = nullptr;
    TextFileWindow* textFile_ = nullptr;
    QTimer* timer_ = nullptr;
    ChartRecovery* recovery_ = nullptr;
    bool activated_ = false;
    bool hintsShown_ = false;
    bool quitting_ = false;
    bool closed_ = false;
    bool maximizedBeforeFullScreen_ = false;
};

}  // namespace qm
