#pragma once
// What every quillmap-cli command shares: a headless program, loading and
// writing charts by extension, and the one-line error format.
#include <memory>
#include <string>
#include <vector>

#include "chart/OBox.h"
#include "chart/Program.h"
#include "support/HeadlessDialogs.h"

namespace qm::cli {

// Exit codes.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsage = 2;

// A program with an A4 page (no printer is asked) and one chart.
struct Session {
    Session();
    HeadlessDialogs dialogs;
    Program program;
    std::unique_ptr<TOBox> box;
};

bool IsChartExtension(const std::string& path);  // .alm or .alt

// True when every path is a chart file name; else reports the first that is not.
bool AllChartPaths(const std::vector<std::string>& paths);

// Prints "quillmap-cli: <file>: <reason>" on stderr.
void ReportError(const std::string& file, const std::string& reason);

// Loads IN into the session's chart; reports and returns false on failure.
bool LoadChart(Session& s, const std::string& path);

// Writes the chart to OUT by its extension (.alt: chart text named after OUT);
// nothing is left behind on failure.
bool WriteChart(Session& s, const std::string& path);

}  // namespace qm::cli
