#pragma once
// A headless chart for the fuzz targets, and the work done on what was read.
#include <memory>

#include "chart/ChartStream.h"
#include "chart/ChartText.h"
#include "chart/OBox.h"
#include "chart/Program.h"
#include "support/HeadlessDialogs.h"

namespace qm::fuzz {


struct FuzzChart {
    HeadlessDialogs dialogs;
    Program program{dialogs};
    std::unique_ptr<TOBox> box;
    FuzzChart() {
        program.printer = A4Printer();
        box = std::make_unique<TOBox>(program);
    }
    // Whatever was read must write out and read back without harm.
    void Exercise() {
        std::string s = WriteChartStream(*box, false);
        std::string t = WriteChartText(*box, "fuzz");
        box->SelectAll();
        std::string sel = WriteChartStream(*box, true);
        ReadChartStream(*box, sel, true, nullptr);
        ReadChartText(*box, t, false, nullptr);
        ReadChartStream(*box, s, false, nullptr);
    }
};

}  // namespace qm::fuzz
