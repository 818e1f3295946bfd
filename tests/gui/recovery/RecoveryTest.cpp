// Recovery files of unsaved charts: written, removed, offered back at start-up.
#include <QDateTime>
#include <QLockFile>
#include <sys/wait.h>
#include <unistd.h>

#include <deque>
#include <stdexcept>

#include "../shell/ShellFixture.h"
#include "chart/ChartStream.h"
#include "chart/RecoveryFile.h"
#include "shell/Application.h"
#include "shell/ChartRecovery.h"
#include "support/Files.h"

using namespace qm;
using namespace qm::test;

namespace {

// Returns an empty array when the file cannot be opened, since the result of open is not checked.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Starts main windows that keep recovery files in a folder under the test's temporary directory.
// askRestore is answered from the front of the answers queue; an empty queue gives no value, which
// puts the question off. Each list of offers asked about is kept in asked.
struct Recovery : ShellFixture {
    QString folder;
    QList<QList<RestoreOffer>> asked;
    std::deque<std::optional<QList<bool>>> answers;

    void SetUp() override {
        ShellFixture::SetUp();
        // The trailing slash lets file names be appended directly.
        folder = tmp.filePath("state/quillmap/recovery") + "/";
        QDir().mkpath(folder);
    }

    MainWindow& StartKeeping(const QStringList& arguments = {}) {
        // Default settings are written only when no user settings file exists yet, so a second
        // start in the same test reuses them.
        if (!QFileInfo::exists(QString::fromStdString(paths.user))) WriteSettings(Defaults());
        ShellConfig c;
        c.rootFolder = root;
        c.programPath = "/opt/Quillmap/Bin/quillmap";
        c.arguments = arguments;
        c.settingsPaths = paths;
        c.changeWorkingFolder = false;
        c.recoveryFolder = folder;
        window = std::make_unique<MainWindow>(c, &dialogs);
        window->files().pickSaveFile = [this](const QString&, const QString&) {
            return savePicks.isEmpty() ? QString() : savePicks.takeFirst();
        };
        window->recovery()->askRestore = [this](const QList<RestoreOffer>& offers) {
            asked << offers;
            std::optional<QList<bool>> a;
            if (!answers.empty()) {
                a = answers.front();
                answers.pop_front();
            }
            return a;
        };
        // The start-up work, including the restore question, runs here, so asked is filled before
        // StartKeeping returns.
        window->firstActivation();
        // Messages from start-up are dropped so each test sees only its own.
        dialogs.shown.clear();
        return *window;
    }
    ChartRecovery& R() { return *window->recovery(); }

    // Only *.qmr files, sorted by name, so two calls compare equal when nothing has changed.
    QStringList Files() { return QDir(folder).entryList({"*.qmr"}, QDir::Files, QDir::Name); }
    RecoveredChart Decode(const QString& file) {
        RecoveredChart c;
        std::string bytes;
        EXPECT_TRUE(ReadWholeFile(file.toStdString(), bytes, nullptr));
        EXPECT_TRUE(DecodeRecoveryFile(bytes, c, nullptr)) << file.toStdString();
        return c;
    }
    // The stream of a chart file.
    std::string StreamOf(const QString& chart) { return ReadAll(chart).toStdString(); }
    // A recovery file left by an editor that ended, written `age` seconds ago.
    QString Left(const QString& name, const QString& path, const std::string& stream, int age) {
        // Written as a finished recovery file and then backdated by age seconds, which sets the
        // order of offers: ages 30, 20 and 10 give pump, draft, then tank.
        const QString file = folder + name;
        EXPECT_TRUE(WriteFileAtomically(file.toStdString(), EncodeRecoveryFile({path.toStdString(), stream}), nullptr));
        QFile f(file);
        f.open(QIODevice::ReadWrite);
        f.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime);
        return file;
    }
    void Change(TOBox& box, const std::string& title) {
        box.Modules()[0]->Title = title;
        // Setting Modified is what makes writeChanged keep the chart.
        box.Pbx.Modified = true;
    }
};

}  // namespace

TEST_F(Recovery, ModifiedChartsAreKeptUntilSavedOrLetGo) {
    const QString pump = Chart(tmp.filePath("Pump.alm"), "Pump");
    MainWindow& w = StartKeeping({pump});
    ChartTab* pumpTab = w.activeTab();
    w.NewClick();
    ChartTab* fresh = w.activeTab();
    // Each writeChanged is followed by waitForWrites before the folder is read.
    R().writeChanged();
    R().waitForWrites();
    EXPECT_EQ(Files(), QStringList()) << "nothing changed yet";

    Change(pumpTab->Box(), "Changed");
    // A new chart marked modified is kept with an empty path.
    fresh->Box().Pbx.Modified = true;
    R().writeChanged();
    R().waitForWrites();
    ASSERT_EQ(Files().size(), 2);
    RecoveredChart kept = Decode(R().fileOf(pumpTab));
    EXPECT_EQ(kept.path, pump.toStdString());
    // The file holds the chart's original path and its current stream.
    EXPECT_EQ(kept.stream, WriteChartStream(pumpTab->Box(), false));
    EXPECT_EQ(Decode(R().fileOf(fresh)).path, "");

    Change(pumpTab->Box(), "Again");
    R().writeChanged();
    R().waitForWrites();
    // A later change rewrites the file kept for the same tab.
    EXPECT_EQ(Decode(R().fileOf(pumpTab)).stream, WriteChartStream(pumpTab->Box(), false));

    // A chart no longer marked modified, whatever cleared the mark, keeps no file.
    const QString freshFirst = R().fileOf(fresh);
    fresh->Box().Pbx.Modified = false;
    R().writeChanged();
    R().waitForWrites();
    // Clearing the mark deletes the file at the next writeChanged; marking the chart again brings
    // the count back to two.
    EXPECT_FALSE(QFileInfo::exists(freshFirst));
    fresh->Box().Pbx.Modified = true;
    R().writeChanged();
    R().waitForWrites();
    EXPECT_EQ(Files().size(), 2);

    // A save lets the chart go; so does a close whose question was answered.
    const QString pumpFile = R().fileOf(pumpTab);
    w.tabs()->activate(w.tabs()->indexOf(pumpTab));
    w.selectTab(w.tabs()->indexOf(pumpTab));
    ASSERT_TRUE(w.files().Save());
    const QString freshFile = R().fileOf(fresh);
    w.tabs()->activate(w.tabs()->indexOf(fresh));
    w.selectTab(w.tabs()->indexOf(fresh));
    // Answering No to the save question closes the tab without saving, which also lets its
    // recovery file go.
    dialogs.yesAnswers.push_back(false);
    ASSERT_TRUE(w.files().Close());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Save \"NoName\" ?"});
    R().waitForWrites();
    EXPECT_FALSE(QFileInfo::exists(pumpFile));
    EXPECT_FALSE(QFileInfo::exists(freshFile));
    EXPECT_EQ(Files(), QStringList());

    // Quit asks nothing and writes the last change at once, however recent.
    dialogs.shown.clear();
    Change(pumpTab->Box(), "Unsaved at Quit");
    // No waitForWrites here: quitNow has written the file by the time it returns.
    w.quitNow();
    ASSERT_EQ(Files().size(), 1);
    EXPECT_EQ(Decode(folder + Files()[0]).stream, WriteChartStream(pumpTab->Box(), false));
    EXPECT_TRUE(Messages().empty());
    window.reset();
    EXPECT_EQ(Files().size(), 1) << "ending the program keeps what Quit left";
}

TEST_F(Recovery, StartUpOffersTheChartsOfEndedRunsOnly) {
    const QString pump = Chart(tmp.filePath("Pump.alm"), "On disk");
    const QString tank = Chart(tmp.filePath("Tank.alm"), "Tank on disk");
    const QByteArray tankBefore = ReadAll(tank);
    const std::string unsaved = StreamOf(Chart(tmp.filePath("src/Pump.alm"), "Unsaved"));
    const std::string draft = StreamOf(Chart(tmp.filePath("src/Draft.alm"), "Draft"));
    // Files named after runs 11 and 12, which hold no lock, are offered; age orders them.
    const QString pumpFile = Left("11.dead-1.qmr", pump, unsaved, 30);
    const QString draftFile = Left("11.dead-2.qmr", "", draft, 20);
    const QString tankFile = Left("12.gone-1.qmr", tank, draft, 10);
    // Another editor, still running, with a chart of its own.
    QLockFile running(folder + "13.live.lock");
    ASSERT_TRUE(running.tryLock(0));
    const QString liveFile = Left("13.live-1.qmr", tmp.filePath("Live.alm"), draft, 40);
    // A .qmr file not named after a run is left alone.
    Write(folder + "notes.qmr", "not one of ours");

    // Answers follow the offer order: restore pump and draft, decline tank.
    answers.push_back(QList<bool>{true, true, false});
    MainWindow& w = StartKeeping();
    ASSERT_EQ(asked.size(), 1);
    ASSERT_EQ(asked[0].size(), 3);  // oldest first, the running editor's left out
    EXPECT_EQ(asked[0][0].path, pump);
    EXPECT_EQ(asked[0][1].path, "");
    EXPECT_EQ(asked[0][2].path, tank);

    // Back in tabs, marked modified, each with its own path.
    ASSERT_EQ(Captions(), QStringList({"Pump", "NoName"}));
    ChartTab* p = w.tabs()->chartTab(0);
    ChartTab* d = w.tabs()->chartTab(1);
    EXPECT_EQ(p->path(), pump);
    EXPECT_EQ(d->path(), "");
    EXPECT_EQ(p->Box().Modules()[0]->Title, "Unsaved");
    EXPECT_EQ(d->Box().Modules()[0]->Title, "Draft");
    EXPECT_TRUE(p->Box().Pbx.Modified);
    EXPECT_TRUE(d->Box().Pbx.Modified);

    // The old files are gone, the declined one too; the restored charts are
    // already kept under this run; the running editor's file is untouched.
    for (const QString& f : {pumpFile, draftFile, tankFile}) EXPECT_FALSE(QFileInfo::exists(f)) << f.toStdString();
    // Restored charts are written again at once under this run's own files.
    EXPECT_EQ(Decode(R().fileOf(p)).stream, WriteChartStream(p->Box(), false));
    EXPECT_TRUE(QFileInfo::exists(R().fileOf(d)));
    EXPECT_TRUE(QFileInfo::exists(liveFile));
    EXPECT_TRUE(QFileInfo::exists(folder + "notes.qmr"));
    EXPECT_FALSE(QFileInfo::exists(folder + "11.dead.lock"));
    // Declining tank removes only its recovery file; Tank.alm itself keeps its bytes.
    EXPECT_EQ(ReadAll(tank), tankBefore);

    // The next save goes where the chart belongs, without a question.
    w.tabs()->activate(0);
    w.selectTab(0);
    // The restored path is used, so Save asks nothing and writes the recovered title into
    // Pump.alm.
    ASSERT_TRUE(w.files().Save());
    EXPECT_TRUE(Messages().empty());
    TOBox check(w.program());
    ASSERT_TRUE(LoadChartFile(check, pump.toStdString(), nullptr));
    EXPECT_EQ(check.Modules()[0]->Title, "Unsaved");
}

TEST_F(Recovery, PuttingTheQuestionOffKeepsTheChartsForTheNextStart) {
    const QString file = Left("21.dead-1.qmr", "", StreamOf(Chart(tmp.filePath("src/A.alm"), "A")), 5);
    StartKeeping();  // no answer: put off
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(window->tabCount(), 0);
    EXPECT_TRUE(QFileInfo::exists(file));
    window.reset();

    answers.push_back(QList<bool>{false});
    // This time the offer is declined, which removes the file.
    StartKeeping();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(window->tabCount(), 0);
    EXPECT_FALSE(QFileInfo::exists(file)) << "declined";
    window.reset();
    StartKeeping();
    EXPECT_EQ(asked.size(), 2) << "nothing left to ask about";
}

TEST_F(Recovery, LocksOfRunsThatEndedWithoutChartsGoAtTheNextStart) {
    // A run killed before it kept any chart: its lock names a process that is gone.
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    // Reaping the child means the pid written into the lock names no running process.
    waitpid(gone, nullptr, 0);
    // The lock names the ended pid on its first line.
    Write(folder + "32.gone.lock", QByteArray::number(gone) + "\nquillmap\n\n");
    QLockFile running(folder + "33.live.lock");
    ASSERT_TRUE(running.tryLock(0));
    StartKeeping();
    // A run that kept no charts leaves nothing to offer, so no question is asked.
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder + "32.gone.lock"));
    EXPECT_TRUE(QFileInfo::exists(folder + "33.live.lock"));
    EXPECT_EQ(QDir(folder).entryList({"*.lock"}, QDir::Files).size(), 2) << "33's and this run's own";
}

namespace {
struct Throwing : QObject {
    // Every event sent to it throws, so the exception reaches the application's handler of
    // unhandled errors.
    bool event(QEvent*) override { throw std::runtime_error("boom"); }
};
}  // namespace

TEST_F(Recovery, AnUnhandledErrorKeepsTheChartsBeforeItIsReported) {
    const QString pump = Chart(tmp.filePath("Pump.alm"), "Pump");
    MainWindow& w = StartKeeping({pump});
    Change(*w.current(), "Unsaved");
    // The report looks at the disk when it is shown.
    struct Reporting : FakeDialogs {
        std::function<void()> seen;
        // Takes the snapshot before passing the message on, so the folder is read as it stands
        // when the report appears.
        bool message(const std::string& text, int kind) override {
            seen();
            return FakeDialogs::message(text, kind);
        }
    } report;
    QStringList filesAtReport;
    report.seen = [&] { filesAtReport = Files(); };
    // qApp is the Application built in this test program's main.
    auto* app = static_cast<Application*>(qApp);
    app->setDialogs(&report);
    Throwing target;
    QEvent event(QEvent::User);
    // The exception leaves the event handler, and the application's error handler reports it
    // through report.
    QCoreApplication::sendEvent(&target, &event);
    // Detached before report goes out of scope at the end of the test.
    app->setDialogs(nullptr);

    ASSERT_EQ(report.messages().size(), 1u);
    EXPECT_NE(report.messages()[0].find("boom"), std::string::npos);
    // The one changed chart was already on disk when the report was shown.
    ASSERT_EQ(filesAtReport.size(), 1);
    EXPECT_EQ(Decode(folder + filesAtReport[0]).stream, WriteChartStream(*w.current(), false));
}
