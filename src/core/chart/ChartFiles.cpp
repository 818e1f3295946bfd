#include "chart/ChartFiles.h"

#include "chart/ChartStream.h"
#include "chart/ChartText.h"
#include "chart/CreateModule.h"
#include "chart/OBox.h"
#include "support/Files.h"

namespace qm {

bool SaveChart(TOBox& box, const std::string& path) {
    box.FileBuffer = WriteChartStream(box, false);
    if (WriteFileAtomically(path, box.FileBuffer, nullptr)) return true;
    box.dialogs().message("Cannot write in file \"" + path + "\"\r\n\r\n" +
                              "Originals examples are not modifiable,\r\n" +
                              "Save this flowchart with anotherpathname.",
                          MsgWarning);
    return false;
}

bool LoadChartFile(TOBox& box, const std::string& path, std::string* error) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes, error)) return false;
    ParsedChart chart;
    if (LowerExtension(path) == ".alt") {
        if (!ParseChartText(bytes, false, chart, error)) return false;
    } else {
        if (!ParseChartStream(bytes, false, chart, error)) return false;
        box.FileBuffer = std::move(bytes);
    }
    box.HorzPos = box.VertPos = 0;
    DeleteModules(box, false);
    return ApplyParsedChart(box, chart, error);
}

bool OpenChart(TOBox& box, const std::string& path) {
    std::string error;
    if (LoadChartFile(box, path, &error)) return true;
    box.dialogs().message("Cannot read the flowchart \"" + path + "\" :\r" + error, MsgError);
    return false;
}

}  // namespace qm
