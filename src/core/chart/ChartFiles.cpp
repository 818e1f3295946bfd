#include "chart/ChartFiles.h"

#include "chart/ChartStream.h"
#include "chart/ChartText.h"
#include "chart/CreateModule.h"
#include "chart/IniFile.h"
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

namespace {

bool Refuse(std::string* error, const std::string& reason) {
    if (error) *error = reason;
    return false;
}

// What the program writes as a chart text always holds [General]; a text with
// neither it nor a first module is some other file.
bool ChartTextFile(const std::string& bytes, ParsedChart& chart, std::string* error) {
    if (bytes.find('\0') != std::string::npos) return Refuse(error, "the file holds binary data: it is not a chart text");
    const IniFile ini(bytes);
    if (!ini.HasSection("General") && !ini.HasSection("Module0"))
        return Refuse(error, "the text holds no chart (no [General] and no [Module0] section)");
    return ParseChartText(bytes, false, chart, error);
}

// A chart file is exactly one full stream, of any version: every field it
// announces is there, nothing follows its last module, every module has a
// type the program knows.
bool ChartStreamFile(const std::string& bytes, ParsedChart& chart, std::string* error) {
    if (!ParseChartStream(bytes, false, chart, error)) return false;
    if (!chart.complete) return Refuse(error, "the file is cut short, or is not a chart: it ends before the chart it begins");
    for (std::size_t i = 0; i < chart.modules.size(); ++i) {
        const auto& typ = chart.modules[i].typ;
        if (typ && *typ > TypAnnotation)
            return Refuse(error, "module " + std::to_string(i) + " has the unknown type " + std::to_string(*typ) +
                                     ": the file is not a chart");
    }
    if (chart.trailing > 0)
        return Refuse(error, "the file goes on for " + std::to_string(chart.trailing) +
                                 " bytes after its chart: it is not a chart file");
    return true;
}

}  // namespace

bool LoadChartFile(TOBox& box, const std::string& path, std::string* error) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes, error)) return false;
    return LoadChartBytes(box, std::move(bytes), LowerExtension(path) == ".alt", error);
}

bool LoadChartBytes(TOBox& box, std::string bytes, bool asText, std::string* error) {
    if (bytes.empty()) return Refuse(error, "the file is empty");
    ParsedChart chart;
    if (asText) {
        if (!ChartTextFile(bytes, chart, error)) return false;
    } else {
        if (!ChartStreamFile(bytes, chart, error)) return false;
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
