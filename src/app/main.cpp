// Quillmap: the flowchart editor.
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "chart/RecoveryFile.h"
#include "shell/Application.h"
#include "shell/MainWindow.h"
#include "support/Files.h"
#include "support/RootFolder.h"

namespace {

// QUILLMAP_SCREENSHOT=file.png: once started, save a picture of the screen,
// print the window caption and end. The smoke test runs the program this way.
void ScheduleScreenshot(qm::MainWindow& window) {
    const QString file = qEnvironmentVariable("QUILLMAP_SCREENSHOT");
    if (file.isEmpty()) return;
    QTimer::singleShot(2500, &window, [&window, file] {
        QScreen* screen = window.screen();
        const QPixmap shot = screen ? screen->grabWindow(0) : window.grab();
        const bool saved = shot.save(file, "PNG");
        std::printf("caption: %s\nscreenshot: %s\n", window.windowTitle().toUtf8().constData(),
                    saved ? "saved" : "failed");
        std::fflush(stdout);
        window.quitNow();
    });
}

}  // namespace

int main(int argc, char** argv) {
    // A save past the file-size limit fails like any other instead of ending the program.
    qm::IgnoreFileSizeSignal();
    qm::Application app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vexo"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillmap"));
    QGuiApplication::setDesktopFileName(QStringLiteral("quillmap"));

    qm::ShellConfig config;
    config.rootFolder = qm::FindRootFolder(QCoreApplication::applicationDirPath());
    config.programPath = QCoreApplication::applicationFilePath();
    config.arguments = app.arguments().mid(1);
    // The working folder moves to the root below: pin a relative chart path first.
    if (!config.arguments.isEmpty() && !config.arguments.first().isEmpty())
        config.arguments.first() = QFileInfo(config.arguments.first()).absoluteFilePath();
    QDir::setCurrent(config.rootFolder);
    config.recoveryFolder = QString::fromStdString(
        qm::RecoveryFolder(std::getenv("XDG_STATE_HOME"), QDir::homePath().toUtf8().constData()));

    qm::MainWindow window(config);
    app.setDialogs(&window.dialogs());
    // Without a window manager "maximised" means nothing: fill the screen first.
    if (QScreen* screen = window.screen()) window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    ScheduleScreenshot(window);
    const int code = app.exec();
    app.setDialogs(nullptr);
    return code;
}
