/*
 * Shared work of the quillmap-cli commands: a Session holds a headless chart, the extension checks
 * turn paths down before any load, and LoadChart and WriteChart wrap the chart file calls,
 * reporting each failure in one format through ReportError.
 */
#include "CliChart.h"

#include <cstdio>

#include "chart/ChartFiles.h"
#include "chart/ChartStream.h"
#include "chart/ChartText.h"
#include "support/Files.h"

namespace qm::cli {

// The A4 page is set on the program before the chart box is made from it.
Session::Session() : program(dialogs) {
    program.printer = A4Printer();
    box = std::make_unique<TOBox>(program);
}

bool IsChartExtension(const std::string& path) {
    // The comparison is on the lowered extension, so "Plan.ALM" passes like "plan.alm".
    std::string ext = LowerExtension(path);
    return ext == ".alm" || ext == ".alt";
}

bool AllChartPaths(const std::vector<std::string>& paths) {
    for (const auto& path : paths) {
        if (!IsChartExtension(path)) {
            ReportError(path, "the extension must be .alm or .alt");
            return false;
        }
    }
    return true;
}

void ReportError(const std::string& file, const std::string& reason) {
    std::fprintf(stderr, "quillmap-cli: %s: %s\n", file.c_str(), reason.c_str());
}

bool LoadChart(Session& s, const std::string& path) {
    std::string error;
    if (LoadChartFile(*s.box, path, &error)) return true;
    ReportError(path, error);
    return false;
}

bool WriteChart(Session& s, const std::string& path) {
    // Any extension but ".alt" writes a chart stream; callers check the extension first, so that
    // means ".alm". For "out/Plan.alt" the text is written under the base name of OUT.
    std::string bytes = LowerExtension(path) == ".alt"
                            ? WriteChartText(*s.box, BaseNameWithoutExtension(path))
                            : WriteChartStream(*s.box, false);
    std::string error;
    if (WriteFileAtomically(path, bytes, &error)) return true;
    ReportError(path, "cannot write: " + error);
    return false;
}

}  // namespace qm::cli
