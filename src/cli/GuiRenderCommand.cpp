// quillmap-cli render: a chart's picture as PNG, SVG or PDF, without a display.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "CliChart.h"
#include "Commands.h"
#include "canvas/Pictures.h"
#include "canvas/SetZoom.h"
#include "canvas/TextMeasure.h"
#include "support/Cp1252.h"

namespace qm::cli {

namespace {

bool ParseZoom(const std::string& s, int* zoom) {
    if (s.size() != 1 || s[0] < '0' || s[0] > '4') return false;
    *zoom = s[0] - '0';
    return true;
}

// Qt's own notes (a missing runtime folder, font fallbacks...) would break the
// one-line error format: the command speaks only through ReportError.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "quillmap-cli: Qt: %s\n", message.toLocal8Bit().constData());
        std::abort();
    }
}

// A message box's text on one line of the terminal: its line breaks become
// single spaces, its Windows-1252 bytes UTF-8.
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

// A GUI application on the offscreen platform unless the caller chose one.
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

}  // namespace

int RunRender(const Args& args) {
    std::vector<std::string> files;
    int zoom = -1;
    bool blackAndWhite = false;
    bool selection = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--bw") {
            blackAndWhite = true;
        } else if (a == "--selection") {
            selection = true;
        } else if (a == "--zoom") {
            if (i + 1 >= args.size() || !ParseZoom(args[i + 1], &zoom)) {
                ReportError("render", "--zoom expects a zoom shift from 0 to 4");
                return kUsage;
            }
            ++i;
        } else if (a.size() > 1 && a[0] == '-') {
            ReportError("render", "unknown option \"" + a + "\"");
            return kUsage;
        } else {
            files.push_back(a);
        }
    }
    if (files.size() != 2) {
        ReportError("render", "expects IN OUT [--zoom N] [--bw] [--selection]");
        return kUsage;
    }
    if (!IsChartExtension(files[0])) {
        ReportError(files[0], "the extension must be .alm or .alt");
        return kUsage;
    }
    PictureFormat format;
    if (!PictureFormatOf(files[1], &format)) {
        ReportError(files[1], "the extension must be .png, .svg or .pdf");
        return kUsage;
    }

    auto app = StartQt();
    Session s;
    s.program.measureText = QtMeasureText;
    if (!LoadChart(s, files[0])) return kFailed;
    TOBox& box = *s.box;
    box.SetScheme(box.Background & kBackgroundBlack);
    if (zoom >= 0) SetZoom(box, zoom);
    if (selection) box.SelectAll();

    std::string error;
    if (!WriteChartPicture(box, files[1], blackAndWhite, &error)) {
        ReportError(files[1], error);
        return kFailed;
    }
    for (const auto& m : s.dialogs.messages) ReportError(files[0], "warning: " + OneLine(m.text));
    return kOk;
}

}  // namespace qm::cli
