// quillmap-cli update against a loopback server: the exit codes of --check,
// a verified --download, a refused one, and --install handing over to the
// installed updater in a temporary install tree.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <cstdlib>

#include "CliRunner.h"
#include "UpdateKit.h"

namespace qm::test {
namespace {

// A local time on the hour, with minutes and seconds at zero.
QDateTime Local(int y, int m, int d, int h) { return QDateTime(QDate(y, m, d), QTime(h, 0)); }

// Each test gets a fresh loopback server, signing key and install tree, with the installed program
// stamped 20261201000000 and a newer one stamped 20261212000000.
struct CliUpdate : ::testing::Test {
    // Qt needs argc and argv to stay valid as long as the application lives, hence the statics;
    // one application serves the whole suite.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "test_cli";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    }
    LoopbackServer server;
    KeyPair key;
    InstallTree tree{QStringLiteral("cli")};
    QByteArray installed = StandInProgram(QStringLiteral("20261201000000"));
    QByteArray newer = StandInProgram(QStringLiteral("20261212000000"), 15000);
    QDateTime installedDate = Local(2026, 12, 10, 9);

    // The install is dated 2026-12-10 09:00, and the variables send the CLI child processes to
    // this tree, server and public key.
    void SetUp() override {
        tree.install(installed, installedDate);
        // No settings file of the machine's may point anywhere.
        setenv("XDG_CONFIG_HOME", (tree.root + "/config").toLocal8Bit().constData(), 1);
        setenv("QUILLMAP_ROOT", tree.root.toLocal8Bit().constData(), 1);
        setenv("QUILLMAP_UPDATE_URL", server.url().toLocal8Bit().constData(), 1);
        setenv("QUILLMAP_UPDATE_PUBKEY", key.publicHex().toLocal8Bit().constData(), 1);
    }
    // The variables are cleared so no later test inherits this server or key.
    void TearDown() override {
        for (const char* v : {"XDG_CONFIG_HOME", "QUILLMAP_ROOT", "QUILLMAP_UPDATE_URL", "QUILLMAP_UPDATE_PUBKEY"})
            unsetenv(v);
    }
    static bool Has(const std::string& out, const char* text) { return out.find(text) != std::string::npos; }
};

TEST_F(CliUpdate, CheckExitCodes) {
    unsetenv("QUILLMAP_UPDATE_URL");
    CliResult r = RunCli({"update", "--check"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(Has(r.out, "Server not found"));
    EXPECT_TRUE(Has(r.out, "Update/Server"));

    setenv("QUILLMAP_UPDATE_URL", server.url().toLocal8Bit().constData(), 1);
    // Published at 12:00 on the install day, three hours after it: this still counts as the
    // current version and gives exit code 0.
    Publish(server, ProgramPath(), newer, installedDate.addSecs(3 * 3600), key);
    r = RunCli({"update", "--check"});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(Has(r.out, "you already have the last version of execute part of Quillmap"));

    // Published a day after the install, so the check reports a new version with exit code 3.
    Publish(server, ProgramPath(), newer, installedDate.addDays(1), key);
    r = RunCli({"update", "--check"});
    EXPECT_EQ(r.exitCode, 3) << r.out;
    EXPECT_TRUE(Has(r.out, "New version of Quillmap is available"));

    // update with no option exits with 2.
    EXPECT_EQ(RunCli({"update"}).exitCode, 2);
}

TEST_F(CliUpdate, DownloadOnlyKeepsAVerifiedProgram) {
    // A key other than QUILLMAP_UPDATE_PUBKEY signs this release, so its signature fails and bin
    // keeps only the installed program.
    KeyPair stranger;
    Publish(server, ProgramPath(), newer, installedDate.addDays(1), stranger);
    CliResult r = RunCli({"update", "--download"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(Has(r.out, "Bad signature")) << r.out;
    EXPECT_EQ(tree.binFiles(), QStringList{"quillmap"});

    Publish(server, ProgramPath(), newer, installedDate.addDays(1), key);
    r = RunCli({"update", "--download"});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    // The verified program waits as _quillmap beside the installed one, which the download leaves
    // untouched.
    EXPECT_EQ(ReadAll(tree.bin + "_quillmap"), newer);
    EXPECT_EQ(ReadAll(tree.program), installed);
}

TEST_F(CliUpdate, InstallFallsBackToTheInstalledUpdater) {
    Publish(server, ProgramPath(), newer, installedDate.addDays(1), key);
    ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLMAP_UPDATER), tree.bin + "quillmap-updater"));
    ASSERT_EQ(RunCli({"update", "--download"}).exitCode, 0);
    const CliResult r = RunCli({"update", "--install"});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_TRUE(Has(r.out, "Connection problem..")) << r.out;  // none published

    const QString started = tree.bin + "started";
    // Polls for up to 200 × 100 ms = 20 s for the file "started" in bin, which shows the
    // handed-over run went on.
    for (int i = 0; i < 200 && !QFileInfo::exists(started); ++i) QThread::msleep(100);
    ASSERT_TRUE(QFileInfo::exists(started));
    EXPECT_EQ(ReadAll(tree.program), newer);
    // Waits for up to 5 s for the .old copy to go before listing bin, where neither _quillmap nor
    // .old may remain.
    for (int i = 0; i < 50 && QFileInfo::exists(tree.program + ".old"); ++i) QThread::msleep(100);
    EXPECT_EQ(tree.binFiles(), (QStringList{"quillmap", "quillmap-updater", "started"}));
}

}  // namespace
}  // namespace qm::test
