// quillmap-cli check IN [OUT]: the "Cleanup / optimize" chart check as a lint.
#include <cstdio>

#include "CliChart.h"
#include "Commands.h"
#include "chart/ChartCheck.h"
#include "chart/ChartStream.h"
#include "support/Cp1252.h"

namespace qm::cli {

namespace {

// A message as its box would show it, each "\r" a line break, printed as one
// paragraph: the empty lines inside a message (and those some reports start
// with) are dropped, so a blank line always separates two messages.
std::string AsParagraph(const std::string& text) {
    std::string out;
    for (char c : Cp1252ToUtf8(text)) {
        if (c == '\r' || c == '\n') {
            if (!out.empty() && out.back() != '\n') out += '\n';
        } else {
            out += c;
        }
    }
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

}  // namespace

int RunCheck(const Args& args) {
    if (args.empty() || args.size() > 2) {
        ReportError("check", "expects IN [OUT]");
        return kUsage;
    }
    if (!AllChartPaths(args)) return kUsage;
    // Aligning nearly aligned arrow coordinates is no repair: a first run
    // without it tells whether the chart needed one.
    Session probe;
    if (!LoadChart(probe, args[0])) return kFailed;
    const std::string before = WriteChartStream(*probe.box, false);
    const bool dropped = CheckChart(*probe.box, false, "", false);
    const bool repaired = dropped || WriteChartStream(*probe.box, false) != before;

    Session s;
    if (!LoadChart(s, args[0])) return kFailed;
    s.dialogs.messages.clear();
    CheckChart(*s.box, true, "");
    for (std::size_t i = 0; i < s.dialogs.messages.size(); ++i)
        std::printf("%s%s\n", i ? "\n" : "", AsParagraph(s.dialogs.messages[i].text).c_str());
    if (args.size() == 2 && !WriteChart(s, args[1])) return kFailed;
    return repaired || !s.dialogs.messages.empty() ? kRepaired : kOk;
}

}  // namespace qm::cli
