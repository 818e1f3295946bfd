/*
 * Catches any exception that escapes Qt's event dispatch in notify, runs the registered rescue
 * callback first, and then shows the error in a warning box, or prints it on stderr when no
 * dialogs are set. The rest of the program keeps running after the report.
 */
#include "shell/Application.h"

#include <QIcon>
#include <cstdio>
#include <exception>

// The resources live in a static library: pull them in by hand.
static void InitResources() { Q_INIT_RESOURCE(quillmap); }

namespace qm {

const char* const kErrorHeading = "Quillmap could not finish what it was doing.";

void ReportError(Dialogs& dialogs, const std::string& what) {
    dialogs.message(std::string(kErrorHeading) + "\r\r" + what, MsgWarning);
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // The icon below is read from these resources, so they must be registered first.
    InitResources();
    setWindowIcon(QIcon(QStringLiteral(":/quillmap.svg")));
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        // Rescue comes before the report, so the charts are on disk before the modal box waits for
        // the user.
        rescue();
        if (dialogs_) ReportError(*dialogs_, e.what());
        else std::fprintf(stderr, "%s\n%s\n", kErrorHeading, e.what());
    } catch (...) {
        rescue();
        if (dialogs_) ReportError(*dialogs_, "Unknown error");
    }
    // Reached only after an error, and reports the event as not handled.
    return false;
}

void Application::rescue() {
    if (!rescue_) return;
    try {
        rescue_();
    } catch (...) {
        // The report still goes out.
    }
}

}  // namespace qm
