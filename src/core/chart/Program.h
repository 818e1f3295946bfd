#pragma once
// What the program has exactly one of, reached through one owner: the user
// dialogs, the current scheme colours, the current chart and the text metrics.
#include <functional>
#include <optional>
#include <string>

#include "chart/ChartClipboard.h"
#include "chart/Colours.h"
#include "chart/Geometry.h"
#include "support/Dialogs.h"

namespace qm {

class TFigure;
class TOBox;

// Measures one line of Windows-1252 text at a font size in points.
using TextMeasure = std::function<TextSize(const std::string& line, int points)>;

// Printable page in printer dots, or none when no printer is installed.
struct PageSize {
    int width = 0;
    int height = 0;
};
using PrinterPort = std::function<std::optional<PageSize>()>;

// A printer port that answers an A4 page without asking any printer.
PrinterPort A4Printer();

// A headless approximation of the chart font, for tools without a display.
TextSize ApproximateTextSize(const std::string& line, int points);

class Program {
public:
    explicit Program(Dialogs& dialogs);

    Dialogs& dialogs;
    SchemeColours colours = kWhiteScheme;
    TOBox* current = nullptr;
    ChartClipboard clipboard;  // modules copied from any chart, pasted into any
    TextMeasure measureText = ApproximateTextSize;
    PrinterPort printer = [] { return std::optional<PageSize>(); };
    // Screen cursor by number (placing cursors are module type + 1).
    std::function<void(int)> setCursor = [](int) {};
    // The module editing the shell installs: what a double click on a module,
    // "&Modify description" and a comment's "&Edit" run.
    std::function<void(TFigure&)> editModule;
};

}  // namespace qm
