#pragma once
// The printers as the print window sees them: the installed ones, the current
// one with its page, its set-up dialog and one print job at a time.
#include <optional>
#include <string>
#include <vector>

#include "chart/Program.h"

namespace qm {

class Canvas;

class PrintPort {
public:
    virtual ~PrintPort() = default;

    // Names of the installed printers; empty when none is installed.
    virtual std::vector<std::string> printers() = 0;
    // Index of the current printer in printers(), -1 when none.
    virtual int currentPrinter() = 0;
    virtual void selectPrinter(int index) = 0;
    // The system's default printer becomes the current one.
    virtual void selectDefaultPrinter() = 0;
    // The current printer's printable page in dots, none without a printer.
    virtual std::optional<PageSize> page() = 0;
    // The printer set-up dialog; true when it was confirmed.
    virtual bool setup() = 0;
    virtual void setJobTitle(const std::string& title) = 0;
    // Starts a job of one page; its surface draws in printer dots with the
    // font named and of the height given (printer dots, negative: character
    // height). None when the job could not start.
    virtual Canvas* beginJob(const std::string& fontName, int fontHeight) = 0;
    // Ends the job: the page is printed. False when the printing system failed.
    virtual bool endJob() = 0;
    // After a job, started or not, once the chart is back to the preview: the
    // moment to tell the user how it went.
    virtual void afterJob() {}
};

}  // namespace qm
