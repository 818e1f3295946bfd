#pragma once
// Saving and opening chart files (.alm streams and .alt texts).
#include <string>

namespace qm {

class TOBox;

// Writes the chart stream to the file. On failure warns the user, leaves the
// file on disk as it was and returns false.
bool SaveChart(TOBox& box, const std::string& path);

// Replaces the chart's modules with the file's (.alt read as chart text,
// anything else as a chart stream). On failure tells the user, leaves the
// chart as it was and returns false.
bool OpenChart(TOBox& box, const std::string& path);

// The same without the user: the reason goes to *error.
bool LoadChartFile(TOBox& box, const std::string& path, std::string* error);
// The same from bytes held in memory: a chart text, or else a chart stream.
bool LoadChartBytes(TOBox& box, std::string bytes, bool asText, std::string* error);

}  // namespace qm
