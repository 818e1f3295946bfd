// quillmap-cli render: a chart's picture as PNG, SVG or PDF, without a display.
#include "CliChart.h"
#include "Commands.h"
#include "GuiStart.h"
#include "canvas/Pictures.h"
#include "canvas/SetZoom.h"
#include "canvas/TextMeasure.h"

namespace qm::cli {

namespace {

// Exactly one character from '0' to '4' is accepted, so "10", "-1" and "" fail; *zoom is written
// only on success.
bool ParseZoom(const std::string& s, int* zoom) {
    if (s.size() != 1 || s[0] < '0' || s[0] > '4') return false;
    *zoom = s[0] - '0';
    return true;
}

}  // namespace

int RunRender(const Args& args) {
    std::vector<std::string> files;
    // -1 means no --zoom was given: the chart keeps the zoom it was loaded with.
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
            // --zoom consumes the next argument; a missing or bad value is a usage error, never a
            // file name.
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
    // "render a.alm b.png --bw" gives files {a.alm, b.png}; one or three names fail.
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

    // Qt must run before text is measured or pictures written; app lives until return and is null
    // when Qt runs already.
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
    // Messages raised while loading are printed as warnings only after the picture is written, and
    // leave the exit code at kOk.
    for (const auto& m : s.dialogs.messages) ReportError(files[0], "warning: " + OneLine(m.text));
    return kOk;
}

}  // namespace qm::cli
