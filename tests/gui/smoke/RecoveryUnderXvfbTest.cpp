// The real editor under Xvfb, driven with xdotool: killed with an unsaved
// change it leaves a recovery file, and the next start brings the chart back;
// a file-size limit makes a save fail instead of killing the editor.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include "FakeDialogs.h"
#include "chart/ChartFiles.h"
#include "chart/ChartStream.h"
#include "chart/KeyCommands.h"
#include "chart/OBox.h"
#include "chart/Program.h"
#include "chart/RecoveryFile.h"
#include "support/Files.h"
#include "support/SettingsFile.h"

using namespace qm;

namespace {

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// An X server of its own on a free display, for the whole test.
struct XServer {
    QProcess process;
    QString display;
    bool start() {
        // -noreset: killing the editor closes the last client, and a server resetting
        // then refuses the next editor's connection.
        process.start("Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", "1280x800x24", "-nolisten", "tcp"});
        if (!process.waitForReadyRead(20000)) return false;
        display = ":" + QString::fromLatin1(process.readAllStandardOutput()).trimmed();
        return display.size() > 1;
    }
    ~XServer() {
        process.kill();
        process.waitForFinished(5000);
    }
};

struct Editor : ::testing::Test {
    XServer x;
    QTemporaryDir tmp;
    QString root, chart, recovery;
    QProcess editor;

    void SetUp() override {
        for (const char* tool : {"Xvfb", "xdotool"})
            if (QStandardPaths::findExecutable(tool).isEmpty())
                GTEST_FAIL() << tool << " is missing (scripts/install-deps installs it)";
        ASSERT_TRUE(x.start()) << "Xvfb did not start";
        const QString tree = QCoreApplication::applicationDirPath() + "/../Quillmap";
        root = tmp.filePath("Quillmap");
        QDir().mkpath(root + "/Bin");
        QDir().mkpath(tmp.filePath("work"));
        chart = tmp.filePath("work/Login.alm");
        ASSERT_TRUE(QFile::copy(tree + "/Examples/Login.alm", chart));
        QFile::setPermissions(chart, QFile::ReadOwner | QFile::WriteOwner);
        Settings settings;
        settings.Reset();
        QDir().mkpath(tmp.filePath("config/Mirel"));
        ASSERT_TRUE(WriteSettingsFile(tmp.filePath("config/Mirel/quillmap.cfg").toStdString(), settings));
        recovery = tmp.filePath("state/quillmap/recovery/");
    }
    void TearDown() override {
        editor.kill();
        editor.waitForFinished(5000);
    }

    QProcessEnvironment Env() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM");
        env.insert("DISPLAY", x.display);
        env.insert("QUILLMAP_ROOT", root);
        env.insert("XDG_CONFIG_HOME", tmp.filePath("config"));
        env.insert("XDG_STATE_HOME", tmp.filePath("state"));
        return env;
    }
    // limitBytes > 0: files the editor writes may not grow past it (ulimit -f).
    void StartEditor(int limitBytes = 0) {
        const QString program = QCoreApplication::applicationDirPath() + "/../Quillmap/Bin/quillmap";
        ASSERT_TRUE(QFileInfo(program).isExecutable()) << "build the editor first";
        editor.setProcessEnvironment(Env());
        editor.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (limitBytes <= 0) editor.start(program, {chart});
        else editor.start("prlimit", {"--fsize=" + QString::number(limitBytes), program, chart});
        ASSERT_TRUE(editor.waitForStarted());
    }
    // Runs xdotool; its output, trimmed.
    QString Xdo(const QStringList& args, int ms = 30000) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", x.display);
        p.setProcessEnvironment(env);
        p.start("xdotool", args);
        if (!p.waitForFinished(ms)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "xdotool " << args.join(' ').toStdString() << " timed out";
            return {};
        }
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    // The first window whose title matches, once it is shown. (A search may
    // fail while windows come and go at start-up: it is simply tried again.)
    QString WaitWindow(const QString& title) {
        QString found;
        WaitFor([&] {
            found = Xdo({"search", "--onlyvisible", "--name", title}, 5000).section('\n', 0, 0);
            return !found.isEmpty();
        });
        return found;
    }
    void Keys(const QString& window, const QStringList& keys) {
        Xdo({"windowfocus", "--sync", window});
        QThread::msleep(300);
        for (const QString& k : keys) {
            Xdo({"key", "--clearmodifiers", k});
            QThread::msleep(150);
        }
    }
    // A click on an empty part of the page gives the chart the keyboard, then the keys.
    void ChartKeys(const QString& window, const QStringList& keys) {
        Xdo({"windowfocus", "--sync", window});
        Xdo({"mousemove", "--window", window, "1000", "650", "click", "1"});
        QThread::msleep(300);
        for (const QString& k : keys) {
            Xdo({"key", "--clearmodifiers", k});
            QThread::msleep(150);
        }
    }
    QStringList RecoveryFiles() { return QDir(recovery).entryList({"*.qmr"}, QDir::Files, QDir::Name); }
    // Waits until the test holds; false after `ms`.
    template <class F>
    bool WaitFor(F done, int ms = 30000) {
        QElapsedTimer t;
        t.start();
        while (!done()) {
            if (t.elapsed() > ms) return false;
            QThread::msleep(200);
        }
        return true;
    }
    // The chart as the editor has it after select all and one step right.
    std::string Shifted() {
        test::FakeDialogs quiet;
        Program program(quiet);
        program.printer = [] { return std::optional<PageSize>(PageSize{4950, 7000}); };
        TOBox box(program);
        EXPECT_TRUE(LoadChartFile(box, chart.toStdString(), nullptr));
        SelectAllCommand(box);
        EXPECT_TRUE(ChartKeyDown(box, ChartKey::Right, false));
        return WriteChartStream(box, false);
    }
};

}  // namespace

TEST_F(Editor, KilledWithAnUnsavedChangeItComesBackAtTheNextStart) {
    const QByteArray original = ReadAll(chart);
    StartEditor();
    const QString main = WaitWindow("Quillmap - ");
    ASSERT_FALSE(main.isEmpty());
    ChartKeys(main, {"ctrl+a", "Right"});
    ASSERT_TRUE(WaitFor([&] { return RecoveryFiles().size() == 1; })) << "no recovery file";
    editor.kill();  // SIGKILL
    ASSERT_TRUE(editor.waitForFinished(10000));

    const QString left = RecoveryFiles()[0];
    RecoveredChart kept;
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile((recovery + left).toStdString(), bytes, nullptr));
    ASSERT_TRUE(DecodeRecoveryFile(bytes, kept, nullptr));
    EXPECT_EQ(kept.path, chart.toStdString());
    const std::string changed = Shifted();
    EXPECT_EQ(kept.stream, changed);
    EXPECT_NE(kept.stream, original.toStdString());
    EXPECT_EQ(ReadAll(chart), original) << "nothing was saved";

    // The next start asks; Return restores (every chart is ticked).
    StartEditor();
    const QString question = WaitWindow("Unsaved charts");
    ASSERT_FALSE(question.isEmpty());
    Keys(question, {"Return"});
    const QString back = WaitWindow("Quillmap - " + chart);
    ASSERT_FALSE(back.isEmpty());
    // Marked modified: this run keeps it in a recovery file of its own.
    ASSERT_TRUE(WaitFor([&] {
        const QStringList now = RecoveryFiles();
        return now.size() == 1 && now[0] != left;
    })) << RecoveryFiles().join(' ').toStdString();
    // With its own path: Save writes it there and lets the recovery file go.
    Keys(back, {"ctrl+s"});
    ASSERT_TRUE(WaitFor([&] { return ReadAll(chart).toStdString() == changed && RecoveryFiles().isEmpty(); }))
        << RecoveryFiles().join(' ').toStdString();
}

TEST_F(Editor, FileSizeLimitFailsTheSaveAndTheEditorLivesOn) {
    const QByteArray original = ReadAll(chart);
    StartEditor(original.size() / 2);
    const QString main = WaitWindow("Quillmap - ");
    ASSERT_FALSE(main.isEmpty());
    ChartKeys(main, {"ctrl+a", "Right", "ctrl+s"});
    QThread::msleep(2000);
    EXPECT_EQ(editor.state(), QProcess::Running) << "the editor died (exit " << editor.exitCode() << ")";
    EXPECT_EQ(ReadAll(chart), original);
    // The backup did not fit either: nothing but the chart, no stray file.
    EXPECT_EQ(QDir(tmp.filePath("work")).entryList(QDir::Files), QStringList({"Login.alm"}));
    // The failure is on screen.
    EXPECT_FALSE(WaitWindow("^Warning$").isEmpty());
}
