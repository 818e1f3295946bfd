// quillmap-cli code CHART [OUT]: the code of every macro-structure of a chart.
#include <cstdio>

#include "CliChart.h"
#include "Commands.h"
#include "macro/ChartCode.h"
#include "support/Cp1252.h"
#include "support/Files.h"

namespace qm::cli {

namespace {

// The pane's CR LF lines as a text file's lines, without the trailing empty
// line that the template's last line break leaves.
std::string AsLines(const std::string& pane) {
    std::string out;
    for (char c : Cp1252ToUtf8(pane))
        if (c != '\r') out += c;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out + "\n";
}

std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return Cp1252ToUtf8(text);
}

}  // namespace

int RunCode(const Args& args) {
    if (args.empty() || args.size() > 2) {
        ReportError("code", "expects CHART [OUT]");
        return kUsage;
    }
    if (!AllChartPaths({args[0]})) return kUsage;
    Session s;
    if (!LoadChart(s, args[0])) return kFailed;
    s.dialogs.messages.clear();
    std::string text;
    for (const GroupCode& g : ChartCode(*s.box)) {
        if (!text.empty()) text += "\n";
        text += "// Group " + std::string(1, g.Group) + ": " + StructureName(g.Type) + "\n";
        text += AsLines(g.Code);
    }
    // A structure whose type cannot be told says so, as the program would.
    for (const auto& m : s.dialogs.messages) ReportError(args[0], OneLine(m.text));
    if (args.size() == 1) {
        std::fputs(text.c_str(), stdout);
        return kOk;
    }
    std::string error;
    if (WriteFileAtomically(args[1], text, &error)) return kOk;
    ReportError(args[1], "cannot write: " + error);
    return kFailed;
}

}  // namespace qm::cli
