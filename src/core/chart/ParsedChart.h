#pragma once
// What a reader found in a chart stream or chart text, before it touches a
// chart. A field a truncated stream never reached stays empty, so applying the
// result leaves it as it was.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qm {

class TFigure;

class TOBox;

// A link's coordinates live in the chart's shared pool (ParsedChart::points),
// so a read costs one allocation for all links, not a full array per link.
struct ParsedLink {
    std::uint8_t pointsNumber = 0;
    std::uint32_t first = 0;   // index of its first coordinate in the pool
    std::uint16_t stored = 0;  // coordinates read (may differ from pointsNumber)
    std::optional<std::uint8_t> head;
};

struct ParsedOutput {
    std::optional<ParsedLink> link;
    std::optional<int> downStream;  // module number in this read
};

struct ParsedModule {
    std::optional<std::uint8_t> gauche;
    std::optional<std::uint8_t> look;
    std::optional<std::uint8_t> kind;
    ParsedOutput out[2];
    std::vector<int> upStream;
    std::optional<std::int16_t> left;
    std::optional<std::int16_t> top;
    std::optional<std::uint8_t> typ;
    std::optional<std::string> title, symbol, hint, file, text;
};

struct ParsedSettings {
    std::optional<std::uint8_t> backgroundLow;  // stream: low byte only
    std::optional<std::uint16_t> background;    // text: the whole word
    std::optional<bool> fullArrowHead;
    std::optional<std::uint8_t> arrowHeadSize;
    std::optional<std::uint16_t> moduleHeight;
    std::optional<std::uint16_t> moduleWidth;
    std::optional<std::uint8_t> zoom;
    std::optional<std::uint32_t> grid;
};

struct ParsedChart {
    ParsedSettings settings;
    std::vector<ParsedModule> modules;
    std::vector<std::int16_t> points;  // coordinates of every link, in reading order
    bool selected = false;  // modules come in selected (clipboard)
    // Stream only: whether every field it announced was there, and how many
    // bytes follow the last record (a chart file has none).
    bool complete = true;
    std::size_t trailing = 0;
};

// The settings a read may change, to put back when it fails.
struct ChartSettings {
    std::uint16_t background = 0, moduleHeight = 0, moduleWidth = 0;
    bool fullArrowHead = false;
    std::uint8_t arrowHeadSize = 0, zoom = 0;
    std::uint32_t grid = 0;
    int fontSize = 0;
};
ChartSettings KeepSettings(const TOBox& box);
void RestoreSettings(TOBox& box, const ChartSettings& s);
// The settings that were read, and the font size that follows the zoom.
void ApplyParsedSettings(TOBox& box, const ParsedSettings& s);
// count new modules as a read makes them before filling them: start modules
// with the next titles, numbered, selected when read as a selection.
std::vector<TFigure*> AddReadModules(TOBox& box, int count, bool selected);

// Adds the parsed modules to the chart (after its settings are applied).
// Fails, changing nothing, when the chart cannot hold them all.
bool ApplyParsedChart(TOBox& box, const ParsedChart& chart, std::string* error);

}  // namespace qm
