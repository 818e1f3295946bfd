#pragma once
// A headless chart for the fuzz targets, and the work done on what was read.
#include <memory>

#include "chart/ChartStream.h"
#include "chart/ChartText.h"
#include "chart/OBox.h"
#include "chart/Program.h"
#include "support/Dialogs.h"

namespace qm::fuzz {

class SilentDialogs : public Dialogs {
public:
    bool message(const std::string&, int) override { return false; }
    int choose(const std::string&, const std::string&, const std::string&, bool) override { return 0; }
    bool chooseString(const std::string&, std::string&, int, bool, int) override { return false; }
    bool enterText(const std::string&, std::string&) override { return false; }
    void timedMessage(int, const std::string&, const std::string&) override {}
    void wait(std::uint16_t, bool) override {}
};

struct FuzzChart {
    SilentDialogs dialogs;
    Program program{dialogs};
    std::unique_ptr<TOBox> box;
    FuzzChart() {
        program.printer = [] { return std::optional<PageSize>(PageSize{4950, 7000}); };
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
