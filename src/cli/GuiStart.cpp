#include "GuiStart.h"

#include <cstdio>
#include <cstdlib>

#include "support/Cp1252.h"

namespace qm::cli {

namespace {

// Qt's own notes (a missing runtime folder, font fallbacks...) would break the
// one-line error format: the commands speak only through ReportError.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "quillmap-cli: Qt: %s\n", message.toLocal8Bit().constData());
        std::abort();
    }
}

}  // namespace

std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : Cp1252ToUtf8(text)) {
        if (c == '\r' || c == '\n') {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::unique_ptr<QGuiApplication> StartQt() {
    qInstallMessageHandler(QuietQt);
    if (!QGuiApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "quillmap-cli";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return nullptr;
}

}  // namespace qm::cli
