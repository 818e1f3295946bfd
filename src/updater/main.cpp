// quillmap-updater "PROGRAM": waits for the editor to exit, puts the verified
// download "_" + name in place of PROGRAM, starts it again, and says so when
// any of this fails (the installed program is then left as it was).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QThread>
#include <cstdio>
#include <signal.h>
#include <unistd.h>

#include "update/ProgramSwap.h"

namespace {

// Processes whose executable is the program, other than this one.
bool ProgramRuns(const QString& program) {
    const QString target = QFileInfo(program).canonicalFilePath();
    const QString self = QString::number(getpid());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (pid == self || !pid.front().isDigit()) continue;
        const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
        if (!exe.isEmpty() && exe == target) return true;
    }
    return false;
}

// Alive and not a zombie left for a parent that does not reap it.
bool Alive(qint64 pid) {
    if (kill(static_cast<pid_t>(pid), 0) != 0) return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return true;
    const QByteArray line = stat.readAll();
    const int end = line.lastIndexOf(')');
    return end < 0 || end + 2 >= line.size() || line[end + 2] != 'Z';
}

int Fail(const QString& text) {
    std::fprintf(stderr, "quillmap-updater: %s\n", text.toLocal8Bit().constData());
    // A person started the update from the editor: tell them on screen too.
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform != QLatin1String("offscreen") &&
        (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))) {
        int argc = 1;
        char name[] = "quillmap-updater";
        char* argv[] = {name, nullptr};
        QApplication app(argc, argv);
        QMessageBox::critical(nullptr, QStringLiteral("Quillmap update"), text);
    }
    return 1;
}

// A downloaded updater lives in its own temporary folder: leave nothing behind.
void RemoveOwnTemporaryFolder(const char* self) {
    const QFileInfo me(QString::fromLocal8Bit(self));
    if (me.absoluteDir().dirName().startsWith(QLatin1String("quillmap-update-")) &&
        me.absolutePath().startsWith(QDir::tempPath()))
        QDir(me.absolutePath()).removeRecursively();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: quillmap-updater \"PROGRAM\"\n");
        return 2;
    }
    QString program = QString::fromLocal8Bit(argv[1]).trimmed();
    if (program.size() >= 2 && program.startsWith(QLatin1Char('"')) && program.endsWith(QLatin1Char('"')))
        program = program.mid(1, program.size() - 2);
    program = QFileInfo(program).absoluteFilePath();
    const int waitSeconds = qEnvironmentVariableIsSet("QUILLMAP_UPDATER_WAIT")
                                ? qEnvironmentVariableIntValue("QUILLMAP_UPDATER_WAIT")
                                : 30;
    RemoveOwnTemporaryFolder(argv[0]);

    for (int tenths = 0; ProgramRuns(program); ++tenths) {
        if (tenths >= waitSeconds * 10)
            return Fail(QStringLiteral("Quillmap is still running: close it, then update again."));
        QThread::msleep(100);
    }
    std::string error;
    if (!qm::update::SwapInDownload(program.toStdString(), &error))
        return Fail(QStringLiteral("The update was not installed: %1").arg(QString::fromStdString(error)));

    qint64 pid = 0;
    bool started = QProcess::startDetached(program, {}, QFileInfo(program).absolutePath(), &pid);
    if (started) {
        // A program that dies at once did not start: the previous one comes back.
        QThread::msleep(500);
        started = Alive(pid);
    }
    if (!started) {
        const bool restored = qm::update::RestoreOldProgram(program.toStdString(), &error);
        if (restored) QProcess::startDetached(program, {}, QFileInfo(program).absolutePath());
        return Fail(restored ? QStringLiteral("The new version did not start: the previous one was put back.")
                             : QStringLiteral("The new version did not start, and %1.").arg(QString::fromStdString(error)));
    }
    qm::update::DropOldProgram(program.toStdString());
    return 0;
}
