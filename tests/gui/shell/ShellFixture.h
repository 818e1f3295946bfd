#pragma once
// A main window over a temporary installation tree, with scripted dialogs.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QCoreApplication>
#include <memory>

#include "FakeDialogs.h"
#include "chart/ChartFiles.h"
#include "chart/OBox.h"
#include "chart/Program.h"
#include "shell/ChartTab.h"
#include "shell/ChartTabs.h"
#include "commands/FileCommands.h"
#include "shell/MainWindow.h"
#include "support/Settings.h"
#include "support/SettingsFile.h"

namespace qm::test {

// A chart text with one start module titled after the chart.
inline QByteArray ChartText(const QString& title) {
    return QByteArray("[General]\r\nZoom=2\r\n\r\n[Module0]\r\nLook=1\r\nLeft=100\r\nTop=100\r\nType=0\r\nTitle=") +
           title.toLatin1() + "\r\n";
}

struct ShellFixture : ::testing::Test {
    QTemporaryDir tmp;
    QString root;
    SettingsPaths paths;
    FakeDialogs dialogs;
    std::unique_ptr<MainWindow> window;
    QStringList savePicks;  // answers of the save dialog, in order ("" = cancel)
    QStringList openPicks;

    void SetUp() override {
        // "&Quit" in an earlier test leaves the application quitting, which ends every
        // modal loop at once; a short run of the application's own loop clears that.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        root = tmp.filePath("Quillmap") + "/";
        QDir().mkpath(root + "Examples/deep");
        QDir().mkpath(root + "Templates");
        QDir().mkpath(root + "Tutorial");
        QDir().mkpath(tmp.filePath("user"));
        qputenv("XDG_CONFIG_HOME", tmp.filePath("config").toUtf8());
        // Qt settles the settings folder once per process: start each test with no toolbar layout.
        QSettings(QStringLiteral("Vexo"), QStringLiteral("Quillsuite")).remove(QStringLiteral("Toolbars"));
        paths = {tmp.filePath("user/quillmap.cfg").toStdString(), (root + "quillmap.cfg").toStdString()};
    }
    void TearDown() override {
        window.reset();
        // Examples were made read-only: give them back to the temporary folder's cleanup.
        for (const QString& f : {root + "Examples/Pump.alm", root + "Examples/deep/Tank.alm"})
            QFile::setPermissions(f, QFile::permissions(f) | QFile::WriteOwner);
        qunsetenv("XDG_CONFIG_HOME");
    }

    QString Write(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // A chart file (.alm) with one module.
    QString Chart(const QString& path, const QString& title = "Begin") {
        const QString text = Write(path + ".src.alt", ChartText(title));
        FakeDialogs quiet;
        Program program(quiet);
        program.printer = [] { return std::optional<PageSize>(PageSize{4950, 7000}); };
        TOBox box(program);
        EXPECT_TRUE(LoadChartFile(box, text.toStdString(), nullptr));
        EXPECT_TRUE(SaveChart(box, path.toStdString()));
        QFile::remove(text);
        return path;
    }
    // A settings file in the user copy.
    void WriteSettings(const Settings& s) { ASSERT_TRUE(WriteSettingsFile(paths.user, s)); }
    Settings ReadSettings() {
        Settings s;
        EXPECT_EQ(LoadSettings(paths, s), SettingsLoad::Loaded);
        return s;
    }
    static Settings Defaults() {
        Settings s;
        s.Reset();
        return s;
    }

    MainWindow& Start(const QStringList& arguments = {}) {
        ShellConfig c;
        c.rootFolder = root;
        c.programPath = "/opt/Quillmap/Bin/quillmap";
        c.arguments = arguments;
        c.settingsPaths = paths;
        c.changeWorkingFolder = false;
        window = std::make_unique<MainWindow>(c, &dialogs);
        window->files().pickSaveFile = [this](const QString&, const QString&) {
            return savePicks.isEmpty() ? QString() : savePicks.takeFirst();
        };
        window->files().pickOpenFile = [this](const QString&, const QString&) {
            return openPicks.isEmpty() ? QString() : openPicks.takeFirst();
        };
        window->firstActivation();
        return *window;
    }
    // Starts with ready settings (no first-use box).
    MainWindow& StartReady(const QStringList& arguments = {}) {
        if (!QFileInfo::exists(QString::fromStdString(paths.user))) WriteSettings(Defaults());
        MainWindow& w = Start(arguments);
        dialogs.shown.clear();
        return w;
    }

    ChartTabs* Tabs() { return window->tabs(); }
    QStringList Captions() {
        QStringList c;
        for (int i = 0; i < Tabs()->count(); ++i) c << Tabs()->tabText(i);
        return c;
    }
    QString ActivePath() { return window->activeTab() ? window->activeTab()->path() : QString("<none>"); }
    std::vector<std::string> Messages() { return dialogs.messages(); }
};

}  // namespace qm::test
