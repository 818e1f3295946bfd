/*
 * quillmap-cli convert IN OUT: loads a chart of either form and writes it in the form OUT's
 * extension picks.
 */
#include "CliChart.h"
#include "Commands.h"

namespace qm::cli {

int RunConvert(const Args& args) {
    if (args.size() != 2) {
        ReportError("convert", "expects IN OUT");
        return kUsage;
    }
    // Both paths are checked before anything is loaded, so a wrong OUT costs no load.
    if (!AllChartPaths(args)) return kUsage;
    Session s;
    if (!LoadChart(s, args[0])) return kFailed;
    return WriteChart(s, args[1]) ? kOk : kFailed;
}

}  // namespace qm::cli
