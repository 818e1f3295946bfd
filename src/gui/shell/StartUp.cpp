/*
 * Runs the main window's first activation in a fixed order: the help file path, the toolbar
 * layout, then the settings, and only after that the controls that read them, the chart recovery,
 * the first chart and the home page. The settings step has three cases: first use (defaults
 * written, saved and read back, examples marked), a stored version other than the program's (a
 * notice, then the new version recorded), and a foreign layout marker (reset and saved at once).
 * MarkExamples is the first-use marking, also callable on its own.
 */
#include "shell/StartUp.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <stdexcept>

#include "commands/FileCommands.h"
#include "shell/ChartRecovery.h"
#include "shell/MainWindow.h"
#include "support/Encoding.h"
#include "support/FileSystem.h"
#include "support/Help.h"
#include "support/SettingsStore.h"

namespace qm {

namespace {

void LoadSettingsStep(MainWindow& w) {
    Settings& s = w.settings();
    Dialogs& d = w.dialogs();
    const std::string version = VersionText(kProgramVersion);
    // Only NotFound takes the first-use branch: the defaults are saved and the file is read again
    // before the examples are marked, and the early return skips the version and layout checks
    // below.
    if (LoadSettingsFile(w.settingsPaths(), s) == SettingsLoad::NotFound) {
        d.message(ToCp(QStringLiteral("First use of version ") + QString::fromStdString(version) +
                       QStringLiteral("\r\rRoot folder is : \"") + w.rootFolder() + QStringLiteral("\"")),
                  MsgInformation);
        s.ApplyDefaults();
        w.saveSettings();
        LoadSettingsFile(w.settingsPaths(), s);
        MarkExamples(w);
        return;
    }
    // The settings are kept as they are here; only the stored version number changes, after a
    // 2-second notice.
    if (s.Version() != kProgramVersion) {
        d.timedMessage(2000, "New version: " + version, "Please wait");
        s.setVersion(kProgramVersion);
    }
    // The settings date comes from the modification time of the file just saved: the user copy
    // when its path is set, otherwise the install copy.
    if (s.LayoutMarker() != kLayoutMarker) {
        d.timedMessage(1000, "Options par d\xE9" "faut", "Please wait");
        s.Reset();
        w.saveSettings();
        const std::string& file = w.settingsPaths().user.empty() ? w.settingsPaths().install
                                                                 : w.settingsPaths().user;
        s.setSettingsDate(DateTimeNumber(FileDate(FromNative(file))));
    }
}

}  // namespace

// False only when SetAttributesInTree throws (no Examples folder, or a date text it rejects); the
// working folder then stays as it was. The result of QDir::setCurrent is not checked.
bool MarkExamples(MainWindow& w) {
    const QString examples = w.rootFolder() + QStringLiteral("Examples/");
    try {
        SetAttributesInTree(examples, AttrReadOnly, QStringLiteral("08/02/09"), QStringLiteral(".alm"));
        if (w.changesWorkingFolder()) QDir::setCurrent(examples);
        return true;
    } catch (const std::exception&) {
        w.dialogs().message(ToCp(QStringLiteral("Cannot read in folder ") + examples), MsgError);
        return false;
    }
}

void RunFirstActivation(MainWindow& w) {
    Settings& s = w.settings();
    MainActions& a = w.actions();

    w.help().setHelpFile(w.rootFolder() + QStringLiteral("Doc/help/index.htm"));
    w.restoreToolbarLayout();
    LoadSettingsStep(w);

    // From here the settings are loaded. The loop below gives each settings copy that exists the
    // AttrArchive attribute, which makes it writable again.
    a.bold->setChecked(s.BoldButton());
    w.setHintsShown(s.Hints());
    a.mouseBar->setVisible(s.ShowCoordinates());
    for (const std::string& copy : {w.settingsPaths().user, w.settingsPaths().install})
        if (!copy.empty() && QFileInfo::exists(FromNative(copy))) SetAttributes(FromNative(copy), AttrArchive);
    w.files().ActReouvrir();

    // Charts left unsaved by an earlier run come back before the first chart.
    if (ChartRecovery* r = w.recovery()) r->restoreAtStartUp();

    // The first chart: the command line's, else the last one when asked for.
    const QString argument = w.arguments().isEmpty() ? QString() : w.arguments().first();
    // Only the first argument is used. When the last file is missing, FileTest shows its error box
    // and nothing loads; the bare caption is set only when neither a command-line chart nor the
    // open-last setting applies.
    if (!argument.isEmpty()) {
        w.files().ChargeSource(argument, false);
    } else if (s.OpenLast() && !s.LastFile().empty()) {
        const QString last = FromNative(s.LastFile());
        if (FileTest(w.dialogs(), last)) w.files().ChargeSource(last, false);
    } else {
        w.DefCaption(QString());
    }

    const QString home = w.rootFolder() + QStringLiteral("Doc/html/Defaut.htm");
    // The stored path is cut to at most 128 UTF-8 bytes without splitting a character; the page is
    // shown only when the file exists.
    s.setHomePage(CutUtf8(home, 128));
    if (QFileInfo::exists(home)) w.homePage()->setSource(QUrl::fromLocalFile(home));

    w.UpdateMenus();
    QApplication::processEvents();
}

}  // namespace qm
