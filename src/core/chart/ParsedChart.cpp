/*
 * Turns a parsed chart into modules of a chart box. The settings are applied first. Then a batch
 * of blank start modules is made, and each one is filled from its parsed fields, with links copied
 * from the shared point pool and module references resolved by read number. KeepSettings and
 * RestoreSettings save and put back the settings a read may change. ApplyParsedChart checks
 * capacity before it touches anything, so a chart that cannot take the read is left as it was.
 */
#include "chart/ParsedChart.h"

#include <algorithm>

#include "chart/ModuleTypes.h"
#include "chart/OBox.h"
#include "chart/Zoom.h"

namespace qm {

namespace {

}  // namespace

ChartSettings KeepSettings(const TOBox& box) {
    return {box.Background, box.ModuleHeight, box.ModuleWidth, box.FullArrowHead, box.ArrowHeadSize,
            box.Zoom,       box.Grid,         box.Pbx.FontSize};
}

void RestoreSettings(TOBox& box, const ChartSettings& s) {
    box.Background = s.background;
    box.ModuleHeight = s.moduleHeight;
    box.ModuleWidth = s.moduleWidth;
    box.FullArrowHead = s.fullArrowHead;
    box.ArrowHeadSize = s.arrowHeadSize;
    box.Zoom = s.zoom;
    box.Grid = s.grid;
    box.Pbx.FontSize = s.fontSize;
}

void ApplyParsedSettings(TOBox& box, const ParsedSettings& s) {
    // Only the low byte is replaced and the high byte is kept, so Background 0x0300 with a low
    // byte of 0x05 becomes 0x0305. A whole-word background, applied next, overrides this.
    if (s.backgroundLow)
        box.Background = static_cast<std::uint16_t>((box.Background & 0xFF00) | *s.backgroundLow);
    if (s.background) box.Background = *s.background;
    if (s.fullArrowHead) box.FullArrowHead = *s.fullArrowHead;
    if (s.arrowHeadSize) box.ArrowHeadSize = *s.arrowHeadSize;
    if (s.moduleHeight) box.ModuleHeight = *s.moduleHeight;
    if (s.moduleWidth) box.ModuleWidth = *s.moduleWidth;
    // Shifts past 4 are not zooms this program has; such a file gets the default.
    if (s.zoom) box.Zoom = *s.zoom <= kMaxZoom ? *s.zoom : kDefaultZoom;
    // Only the low 24 bits of the grid colour are kept, so 0x01202020 becomes 0x202020.
    if (s.grid) box.Grid = *s.grid & 0xFFFFFF;
    // Size comments with the font they will be drawn in.
    box.Pbx.FontSize = FontPointsOfZoom(box.Zoom, box.Pbx.FontSize);
}

std::vector<TFigure*> AddReadModules(TOBox& box, int count, bool selected) {
    std::vector<TFigure*> read;
    read.reserve(static_cast<std::size_t>(count));
    // Room for every new module is made before the loop, so the module list grows at most once.
    box.Pbx.Modules.reserve(box.Pbx.Modules.size() + static_cast<std::size_t>(count));
    const SchemeColours& c = box.colours();
    // Each new start module takes the next letter after the one before it.
    std::string title = DefaultTitle(box, TypStart);
    for (int i = 0; i < count; ++i) {
        TFigure* m = box.NewModule();
        m->SetTyp(TypStart);
        m->Title = title;
        // The title's last character is bumped for the next module, so a title ending in A is
        // followed by one ending in B.
        title.back() = static_cast<char>(title.back() + 1);
        // Number is the module's index within this read. Parsed upstream and downstream references
        // use that same index.
        m->Number = static_cast<std::uint8_t>(i);
        m->DrawColour = selected ? c.SelectionColour : c.ForegroundColour;
        read.push_back(m);
    }
    return read;
}

namespace {

// All slots are cleared first, so nothing from an earlier link survives. At most the array's
// capacity is copied from the pool: 12 stored coordinates go into a 10-slot array as 10.
// PointsNumber is taken as read, whatever count was stored.
void ApplyLink(TFigure& m, int i, const ParsedLink& pl, const std::vector<std::int16_t>& pool) {
    TLien& link = m.EnsureLink(i);
    link.Points.fill(0);
    const std::size_t n = std::min<std::size_t>(pl.stored, link.Points.size());
    std::copy_n(pool.begin() + pl.first, n, link.Points.begin());
    link.PointsNumber = pl.pointsNumber;
    if (pl.head) link.Head = *pl.head;
}

}  // namespace

bool ApplyParsedChart(TOBox& box, const ParsedChart& chart, std::string* error) {
    const int count = static_cast<int>(chart.modules.size());
    // The test runs before any change. With 250 modules already present and 10 parsed, 260 > 255
    // fails and the chart is left untouched.
    if (box.ModuleCount() + count > TPbx::kMaxModules) {
        if (error)
            *error = "the flowchart would hold more than " + std::to_string(TPbx::kMaxModules) +
                     " modules";
        return false;
    }
    ApplyParsedSettings(box, chart.settings);
    const std::vector<TFigure*> read = AddReadModules(box, count, chart.selected);
    box.ModuleBeingPlaced = nullptr;
    // A reference outside this read gives null. A downstream then becomes empty, and an upstream
    // is skipped.
    auto lookup = [&read](int n) -> TFigure* {
        return n >= 0 && n < static_cast<int>(read.size()) ? read[static_cast<std::size_t>(n)] : nullptr;
    };

    for (int i = 0; i < count; ++i) {
        const ParsedModule& pm = chart.modules[static_cast<std::size_t>(i)];
        TFigure& m = *read[static_cast<std::size_t>(i)];
        if (pm.gauche) m.Gauche = *pm.gauche;
        if (pm.look) m.Look = *pm.look;
        if (pm.kind) m.Kind = *pm.kind;
        for (int o = 0; o < 2; ++o) {
            if (pm.out[o].link) ApplyLink(m, o, *pm.out[o].link, chart.points);
            if (pm.out[o].downStream) m.DownStream[o] = lookup(*pm.out[o].downStream);
        }
        for (int u : pm.upStream)
            if (TFigure* up = lookup(u)) m.AddUpStream(up);
        if (pm.left) m.Left = *pm.left;
        if (pm.top) m.Top = *pm.top;
        if (pm.typ) m.SetTyp(*pm.typ);
        if (pm.title) m.Title = *pm.title;
        if (pm.symbol) m.Symbol = *pm.symbol;
        if (pm.hint) m.Hint = *pm.hint;
        if (pm.file) m.File = *pm.file;
        if (pm.text) m.Text = *pm.text;
        // This runs after Typ, Title and Text are final, so it sees the values that were read.
        if (m.Typ == TypComment || m.Typ == TypAnnotation) m.SetHW();
        m.Visible = true;
    }
    // The first module read becomes the current module. An empty read leaves the current module
    // unchanged.
    if (!read.empty()) box.CurrentModule = read.front();
    box.Repaint();
    return true;
}

}  // namespace qm
