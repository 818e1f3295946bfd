/*
 * Copies the current printer's page into the chart's page extent, and runs the printer set-up
 * after checking that a printer exists.
 */
#include "print/PrintPage.h"

#include <algorithm>
#include <cstdint>

#include "chart/OBox.h"
#include "print/PrintPort.h"
#include "support/Dialogs.h"

namespace qm {

namespace {

// A page over 32767 dots would wrap to a tiny extent in 16 bits: keep the largest.
std::uint16_t Doubled(int dots) { return static_cast<std::uint16_t>(std::clamp(2 * dots, 0, 0xFFFF)); }

}  // namespace

bool NoPrinter(PrintPort& port, Dialogs& dialogs, bool message) {
    if (!port.printers().empty()) return false;
    if (message) dialogs.message("Impossible: no printer installed..", MsgWarning);
    return true;
}

void SetPagedim(TOBox& box, PrintPort& port) {
    if (port.printers().empty()) return;
    const auto page = port.page();
    if (!page) return;
    // For example, a page 4960 dots wide gives a PageWidth of 9920.
    box.PageWidth = Doubled(page->width);
    box.PageHeight = Doubled(page->height);
}

bool ConfigurePrinter(TOBox& box, PrintPort& port) {
    // The printer check comes first, so setup is never called without a printer. A cancelled
    // set-up leaves the page extent as it was.
    if (NoPrinter(port, box.dialogs(), true)) return false;
    if (!port.setup()) return false;
    SetPagedim(box, port);
    box.Repaint();
    return true;
}

}  // namespace qm
