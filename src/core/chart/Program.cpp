#include "chart/Program.h"

namespace qm {

Program::Program(Dialogs& d) : dialogs(d) {}

PrinterPort A4Printer() {
    return [] { return std::optional<PageSize>(PageSize{4950, 7000}); };
}

TextSize ApproximateTextSize(const std::string& line, int points) {
    // About the proportions of a sans-serif face at 96 dots per inch.
    int height = points * 4 / 3 + 2;
    int width = static_cast<int>(line.size()) * points * 2 / 3;
    return {width, height};
}

}  // namespace qm
