#include "chart/ChartFiles.h"

#include "chart/ChartStream.h"
#include "chart/ChartText.h"
#include "chart/CreateModule.h"
#include "chart/OBox.h"
#include "support/Files.h"

namespace qm {

bool SaveChart(TOBox& box, const std::string& path) {
    box.FileBuffer = WriteChartStream(box, false);
    std::string why;
    if (WriteFileAtomically(path, box.FileBuffer, &why)) return true;
    // The message speaks of read-only examples: a lack of room is named after it.
    const std::string cause = IsNoRoomReason(why) ? "\r\n\r\n" + why : std::string();
    box.dialogs().message("Cannot write in file \"" + path + "\"\r\n\r\n" +
                              "Originals examples are not modifiable,\r\n" +
                              "Save this flowchart with anotherpathname." + cause,
                          MsgWarning);
    return false;
}

bool LoadChartFile(TOBox& box, const std::string& path, std::string* error) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes, error)) return false;
    return LoadChartBytes(box, std::move(bytes), LowerExtension(path) == ".alt", error);
}

bool LoadChartBytes(TOBox& box, std::string bytes, bool asText, std::string* error) {
    ParsedChart chart;
    if (asText) {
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
