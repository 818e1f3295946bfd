#pragma once
// The printable page for new charts: the default printer's, or an A4 PDF page
// when no printer is installed (printing then goes to a PDF file).
#include <optional>

#include "chart/Program.h"

namespace qm {

// In printer dots at 600 dpi.
std::optional<PageSize> DefaultPrinterPage();

}  // namespace qm
