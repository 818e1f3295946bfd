#pragma once
// The chart's page extent from the current printer, and the printer set-up.
namespace qm {

class Dialogs;
class PrintPort;
class TOBox;

// True when no printer is installed; with message, after the warning
// "Impossible: no printer installed..".
bool NoPrinter(PrintPort& port, Dialogs& dialogs, bool message);

// PageWidth and PageHeight := twice the current printer's page (at most
// 65535); nothing without a printer.
void SetPagedim(TOBox& box, PrintPort& port);

// The printer set-up dialog; when confirmed the page extent follows the
// printer and the chart repaints. False without a printer or when cancelled.
bool ConfigurePrinter(TOBox& box, PrintPort& port);

}  // namespace qm
