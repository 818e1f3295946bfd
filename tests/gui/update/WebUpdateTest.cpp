// The web update's steps against a loopback server: the check by calendar
// day, a verified download, and every bad input leaving the install as it was.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <signal.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <unistd.h>

#include "UpdateFixture.h"
#include "update/VersionCheck.h"
#include "update/WebUpdate.h"

namespace qm::test {
namespace {

using namespace update;

struct WebUpdateTest : UpdateFixture {
    // Each engine writes its log into the fixture's lines, so logged and logText see what it
    // wrote.
    std::unique_ptr<WebUpdate> engine(UpdateConfig c) {
        auto e = std::make_unique<WebUpdate>(std::move(c));
        e->journal = [this](const QString& text, unsigned colour) { lines.emplace_back(text, colour); };
        return e;
    }
    std::unique_ptr<WebUpdate> engine() { return engine(config()); }
};

TEST_F(WebUpdateTest, CheckComparesCalendarDaysFromTheHeadersOnly) {
    // The installed program is dated 10 December at 9:00. Each case serves a Last-Modified whose
    // calendar day alone decides the result.
    struct Case {
        const char* name;
        QDateTime served;
        bool endless;
        int result;
    } cases[] = {
        {"same day, hours later", Local(2026, 12, 10, 23), false, kNotNewer},
        {"earlier day", Local(2026, 12, 9, 23), false, kNotNewer},
        {"next day", Local(2026, 12, 11, 0), false, kNewer},
        // Only the headers are read: a body that never ends does not matter.
        {"next day, endless body", Local(2026, 12, 11, 0), true, kNewer},
        {"no Last-Modified", QDateTime(), false, kCheckFailed},
    };
    // Each case replaces the route and clears the log, so a message from an earlier case cannot
    // satisfy the check.
    for (const Case& c : cases) {
        Route r;
        r.body = newer;
        r.lastModified = c.served;
        r.endless = c.endless;
        server.set(ProgramPath(), r);
        lines.clear();
        EXPECT_EQ(engine()->check(), c.result) << c.name;
        // Not newer expects the green last-version line, and a failed check expects the red
        // server-not-found line. Newer expects the last line to start with the new-version text.
        const char* expected = c.result == kNotNewer ? kLastVersion : c.result == kCheckFailed ? kServerNotFound : nullptr;
        if (expected) EXPECT_TRUE(logged(expected, c.result == kCheckFailed ? kRed : kGreen)) << c.name << logText().toStdString();
        else EXPECT_TRUE(lines.back().first.startsWith(QString::fromLatin1(kNewVersion))) << c.name;
    }
}

TEST_F(WebUpdateTest, CheckWithoutServerOrReachableServer) {
    UpdateConfig none = config();
    none.server.clear();
    // An empty server fails the check and adds the blue advice line.
    EXPECT_EQ(engine(none)->check(), kCheckFailed);
    EXPECT_TRUE(logged(kServerNotFound, kRed));
    EXPECT_TRUE(logged(kNoServerAdvice, kBlue));

    lines.clear();
    // The fixture's server has no route for the program yet, so it answers 404.
    EXPECT_EQ(engine()->check(), kCheckFailed);  // 404
    EXPECT_TRUE(logged(kServerNotFound, kRed));

    UpdateConfig down = config();
    {
        // The server is destroyed at the end of the block, so its URL points at a closed port.
        LoopbackServer gone;
        down.server = gone.url();
    }
    lines.clear();
    EXPECT_EQ(engine(down)->check(), kCheckFailed);
    EXPECT_TRUE(logged(kServerNotFound, kRed));
}

TEST_F(WebUpdateTest, DownloadKeepsTheVerifiedProgramBesideTheInstalledOne) {
    publishNewer();
    auto e = engine();
    QStringList counter;
    // Progress texts are collected so the last one shown can be checked.
    e->status = [&](const QString& text) { counter << text; };
    ASSERT_EQ(e->check(), kNewer);
    ASSERT_TRUE(e->download()) << logText().toStdString();
    ASSERT_FALSE(counter.isEmpty());
    // 15000 bytes divided by 1024 is 14.6, shown truncated as 14 of 14.
    EXPECT_EQ(counter.back(), QStringLiteral("14 / 14 ko"));  // 15000 bytes
    // The verified download sits beside the installed program under an underscore-prefixed name,
    // and the installed program is unchanged.
    EXPECT_EQ(tree.binFiles(), (QStringList{QStringLiteral("_quillmap"), QStringLiteral("quillmap")}));
    EXPECT_EQ(ReadAll(tree.bin + QStringLiteral("_quillmap")), newer);
    EXPECT_EQ(ReadAll(tree.program), installed);
    // Not executable until the updater puts it in place.
    EXPECT_FALSE(QFileInfo(tree.bin + QStringLiteral("_quillmap")).permissions() &
                 (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
    EXPECT_TRUE(lines.back().first.startsWith(QString::fromLatin1(kClickInstall)));
}

TEST_F(WebUpdateTest, EveryBadDownloadLeavesTheInstallAsItWas) {
    KeyPair stranger;
    // Each case names its setup, the red message it must log and the body limit to use.
    struct Case {
        const char* name;
        std::function<void()> serve;
        const char* message;
        unsigned colour;
        qint64 maxBody;
    };
    // Serves the newer program with one route change plus a correct signature, so the change is
    // the only fault.
    auto program = [&](std::function<void(Route&)> change) {
        Route r;
        r.body = newer;
        r.lastModified = nextDay;
        change(r);
        server.set(ProgramPath(), r);
        Route sig;
        sig.body = key.sign(newer);
        server.set(ProgramPath() + ".sig", sig);
    };
    // Replaces only the signature and keeps whatever program route the case set up.
    auto signature = [&](QByteArray body) {
        Route sig;
        sig.body = std::move(body);
        server.set(ProgramPath() + ".sig", sig);
    };
    // Announced oversized sends a Content-Length one over kMaxBody with no body bytes, so the
    // header alone must cause the refusal. Only the endless body lowers maxBody to 1 MiB, so the
    // engine's limit stops the stream well before the server's own cap.
    const std::vector<Case> cases = {
        {"404", [&] { server.remove(ProgramPath()); }, kCannotContinue, kRed, kMaxBody},
        {"cut mid-body", [&] { program([](Route& r) { r.cutAfter = 9000; }); }, kConnectionFailed, kRed, kMaxBody},
        {"short body", [&] {
             // A properly signed but small program: the size check, not the signature, must reject
             // it.
             const QByteArray small = StandInProgram("20261212000000", 9999).left(9999);
             Publish(server, ProgramPath(), small, nextDay, key);
         }, kBadFileSize, kRed, kMaxBody},
        {"missing signature", [&] { publishNewer(); server.remove(ProgramPath() + ".sig"); }, kNoSignature, kRed, kMaxBody},
        {"signed by another key", [&] { publishNewer(); signature(stranger.sign(newer)); }, kBadSignature, kRed, kMaxBody},
        {"signature of other bytes", [&] { publishNewer(); signature(key.sign(installed)); }, kBadSignature, kRed, kMaxBody},
        {"signature cut short", [&] { publishNewer(); signature(key.sign(newer).left(63)); }, kBadSignature, kRed, kMaxBody},
        {"announced oversized", [&] { program([](Route& r) { r.announced = kMaxBody + 1; r.cutAfter = 0; }); },
         kTooLarge, kRed, kMaxBody},
        {"endless body", [&] { program([](Route& r) { r.endless = true; }); }, kTooLarge, kRed, 1 << 20},
        {"redirect to another host", [&] {
             Route r;
             r.status = 302;
             r.lastModified = nextDay;
             r.location = QStringLiteral("http://127.0.0.2:%1%2").arg(QUrl(server.url()).port()).arg(ProgramPath()).toLatin1();
             server.set(ProgramPath(), r);
         }, kCannotContinue, kRed, kMaxBody},
        {"old release replayed", [&] {
             // A correctly signed program with an older stamp, served with a newer date, must
             // still be refused.
             Publish(server, ProgramPath(), StandInProgram("20251231000000", 15000), nextDay, key);
         }, kReplayRefused, kRed, kMaxBody},
    };
    for (const Case& c : cases) {
        // Both routes are cleared before each case, so nothing from the previous one remains.
        server.remove(ProgramPath());
        server.remove(ProgramPath() + ".sig");
        c.serve();
        lines.clear();
        UpdateConfig cfg = config();
        cfg.maxBody = c.maxBody;
        EXPECT_FALSE(engine(cfg)->download()) << c.name;
        EXPECT_TRUE(logged(c.message, c.colour)) << c.name << ": " << logText().toStdString();
        // Whatever the fault, Bin must hold only the untouched installed program.
        expectUntouched();
    }
}

TEST_F(WebUpdateTest, NoKeyNoInstall) {
    publishNewer();
    UpdateConfig c = config();
    // A key that cannot be parsed stops the download before anything is written.
    c.publicKey = QStringLiteral("not a key");
    EXPECT_FALSE(engine(c)->download());
    EXPECT_TRUE(logged(kNoKey, kRed));
    expectUntouched();
}

TEST_F(WebUpdateTest, DiskFillingDuringTheDownload) {
    publishNewer();
    // A file size limit makes the write fail as a full disk does.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // SIGXFSZ is ignored so a write past the file size limit fails with an error instead of
    // killing the test process. The 8192-byte limit is under the 15000-byte download.
    auto* previous = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 8192;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool ok = engine()->download();
    // The limit and the signal handler are restored right after the call, so the rest of the run
    // can write files again.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(logged(kWriteFailed, kRed)) << logText().toStdString();
    expectUntouched();
}

// Bin/ that this user may not write: as root, only a lesser file system identity feels it.
struct Unwritable {
    // Drops write permission on the folder. Root ignores mode bits, so when running as root the
    // file system uid is also switched to an unprivileged id.
    explicit Unwritable(const QString& dir) : dir_(dir) {
        QFile::setPermissions(dir_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther |
                                        QFile::ReadGroup | QFile::ExeGroup);
        if (geteuid() == 0) setfsuid(65534);
    }
    ~Unwritable() {
        // The uid goes back to root before the permissions are restored, because changing the
        // folder's mode needs its owner or root.
        if (geteuid() == 0) setfsuid(0);
        QFile::setPermissions(dir_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString dir_;
};

TEST_F(WebUpdateTest, UnwritableBinFolder) {
    publishNewer();
    {
        Unwritable locked(tree.bin);
        // The download fails when it cannot write into Bin.
        EXPECT_FALSE(engine()->download());
    }
    EXPECT_TRUE(logged(kInstallationFailed, kRed)) << logText().toStdString();
    EXPECT_TRUE(logged(kVerifyRights, kBlue));
    expectUntouched();

    // A download made before the folder became read-only cannot be installed either.
    ASSERT_TRUE(engine()->download());
    lines.clear();
    {
        Unwritable locked(tree.bin);
        // Install fails under the lock, and the installed program keeps its bytes.
        EXPECT_FALSE(engine()->install());
    }
    EXPECT_TRUE(logged(kInstallationFailed, kRed)) << logText().toStdString();
    EXPECT_TRUE(logged(kVerifyRights, kBlue));
    EXPECT_EQ(ReadAll(tree.program), installed);
}

TEST_F(WebUpdateTest, CancelDuringASlowDownload) {
    Route slow;
    slow.body = newer;
    slow.lastModified = nextDay;
    slow.stallMs = 20000;
    server.set(ProgramPath(), slow);
    auto e = engine();
    // Cancel fires 300 ms in, while the server is still stalling before the body. It must end the
    // download with the orange timeout line.
    QTimer::singleShot(300, [&] { e->cancel(); });
    EXPECT_FALSE(e->download());
    EXPECT_TRUE(logged(kTimeOut, kOrange)) << logText().toStdString();
    expectUntouched();
}

}  // namespace
}  // namespace qm::test
