// quillmap-updater on its own: it waits for the running program to end,
// swaps, and puts the previous program back when the new one dies at once.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "UpdateKit.h"

namespace qm::test {
namespace {

struct Updater : ::testing::Test {
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "test_cli";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QCoreApplication(argc, argv);
    }
    InstallTree tree{QStringLiteral("updater")};

    QProcess* run() {
        auto* p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p->setProcessEnvironment(env);
        p->start(QStringLiteral(QUILLMAP_UPDATER), {QLatin1Char('"') + tree.program + QLatin1Char('"')});
        return p;
    }
    void place(const QByteArray& bytes) {
        QFile f(tree.bin + QStringLiteral("_quillmap"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

TEST_F(Updater, WaitsForTheRunningProgramThenSwaps) {
    // A real executable as the installed program, running for a while.
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), tree.program));
    QProcess running;
    running.start(tree.program, {QStringLiteral("2")});
    ASSERT_TRUE(running.waitForStarted());
    const QByteArray fresh = StandInProgram(QStringLiteral("20261212000000"));
    place(fresh);

    QElapsedTimer t;
    t.start();
    std::unique_ptr<QProcess> updater(run());
    ASSERT_TRUE(updater->waitForFinished(30000));
    EXPECT_EQ(updater->exitCode(), 0) << updater->readAllStandardError().constData();
    // It swapped only once the program had ended.
    EXPECT_TRUE(running.waitForFinished(100));
    EXPECT_GE(t.elapsed(), 1500);
    EXPECT_EQ(ReadAll(tree.program), fresh);
    EXPECT_TRUE(QFileInfo(tree.program).isExecutable());
    EXPECT_FALSE(QFileInfo::exists(tree.program + QStringLiteral(".old")));
}

TEST_F(Updater, FailuresLeaveTheInstalledProgram) {
    const QByteArray installed = StandInProgram(QStringLiteral("20261201000000"));
    tree.install(installed, QDateTime::currentDateTime());

    // Nothing downloaded.
    std::unique_ptr<QProcess> updater(run());
    ASSERT_TRUE(updater->waitForFinished(30000));
    EXPECT_EQ(updater->exitCode(), 1);
    EXPECT_TRUE(updater->readAllStandardError().contains("_quillmap"));
    EXPECT_EQ(ReadAll(tree.program), installed);

    // A new program that dies at once: the previous one comes back.
    QByteArray dying = "#!/bin/sh\nexit 3\n";
    dying += QByteArray(12000, '#');
    place(dying);
    updater.reset(run());
    ASSERT_TRUE(updater->waitForFinished(30000));
    EXPECT_EQ(updater->exitCode(), 1);
    EXPECT_TRUE(updater->readAllStandardError().contains("previous one was put back"));
    EXPECT_EQ(ReadAll(tree.program), installed);
    EXPECT_FALSE(QFileInfo::exists(tree.program + QStringLiteral(".old")));
}

}  // namespace
}  // namespace qm::test
