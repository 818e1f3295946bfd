#pragma once
// A scripted printer port: installed printers with their pages, the set-up
// answer, and a recording canvas for each job.
#include <optional>
#include <string>
#include <vector>

#include "../render/RecordingCanvas.h"
#include "print/PrintPort.h"

namespace qm::test {

class FakePrintPort : public PrintPort {
public:
    struct Printer {
        std::string name;
        PageSize page;
    };
    std::vector<Printer> installed{{"Office", {4950, 7000}}, {"Plotter", {4960, 7016}}};
    int current = 0;
    int defaultPrinter = 0;
    // Returned as they are: setup() gives setupAnswer, and endJob() gives jobEnds.
    bool setupAnswer = true;
    bool jobStarts = true;
    bool jobEnds = true;

    std::string jobTitle;
    int setups = 0;
    int jobs = 0;
    std::string fontName;
    int fontHeight = 0;
    RecordingCanvas sheet;  // what the last job drew
    std::vector<std::string> calls;

    std::vector<std::string> printers() override {
        std::vector<std::string> out;
        for (const auto& p : installed) out.push_back(p.name);
        return out;
    }
    // With no printer installed the index is -1 and page() gives nothing; otherwise both follow
    // `current`.
    int currentPrinter() override { return installed.empty() ? -1 : current; }
    void selectPrinter(int index) override {
        calls.push_back("select " + std::to_string(index));
        current = index;
    }
    void selectDefaultPrinter() override {
        calls.push_back("default");
        current = defaultPrinter;
    }
    std::optional<PageSize> page() override {
        if (installed.empty()) return std::nullopt;
        return installed[current].page;
    }
    bool setup() override {
        ++setups;
        return setupAnswer;
    }
    void setJobTitle(const std::string& title) override { jobTitle = title; }
    // "begin" is logged before the jobStarts check, so a refused job still shows in calls while
    // jobs, the font and the sheet stay as they were.
    Canvas* beginJob(const std::string& name, int height) override {
        calls.push_back("begin");
        if (!jobStarts) return nullptr;
        ++jobs;
        fontName = name;
        fontHeight = height;
        sheet.ops.clear();
        return &sheet;
    }
    bool endJob() override {
        calls.push_back("end");
        return jobEnds;
    }
};

}  // namespace qm::test
