/*
 * Writes a chart as an INI-style text with CRLF line ends: a comment line, a [General] section of
 * settings and one [ModuleN] section for each numbered module, and reads such a text back. Writing
 * numbers the modules with NumberModules and names links by those numbers. TextOut gathers the
 * lines and writes each text field through WriteTextValue, adding an exact key when it returns
 * one. Reading goes through IniFile into a ParsedChart, filling each module from its section with
 * defaults for missing keys; ReadChartText then replaces the chart's modules with it.
 */
#include "chart/ChartText.h"

#include <cstdint>

#include "chart/ChartNumbering.h"
#include "chart/CreateModule.h"
#include "chart/IniFile.h"
#include "chart/OBox.h"
#include "chart/TextValues.h"
#include "support/Numbers.h"
#include "support/Text.h"

namespace qm {

namespace {

const char* kCrLf = "\r\n";

class TextOut {
public:
    void line(const std::string& s) { out += s + kCrLf; }
    void key(const std::string& k, const std::string& v) { line(k + "=" + v); }
    void key(const std::string& k, long v) { key(k, std::to_string(v)); }
    // A field is written as its plain key, plus the exact key whenever WriteTextValue gives one;
    // ReadTextValue takes both back.
    void value(TextField f, const std::string& v) {
        const WrittenValue w = WriteTextValue(f, v);
        key(FieldKey(f), w.plain);
        if (w.exact) key(ExactKey(f), *w.exact);
    }
    std::string out;
};

void WriteModule(TextOut& t, const TFigure& m, int number, const ChartNumbering& n) {
    t.line("");
    t.line("[Module" + std::to_string(number) + "]");
    // Bit 0 of Look is replaced by Gauche; the reader splits the value with the masks 0x81 and
    // 0xFE.
    t.key("Look", (m.Look & 0xFE) | m.Gauche);
    // Kind is written signed, so 200 appears as -56; the reader's cast to 8 bits gives 200 again.
    t.key("Kind", static_cast<std::int8_t>(m.Kind));
    for (int i = 0; i < 2; ++i) {
        std::string prefix = "Link" + std::to_string(i) + "_";
        if (const TLien* link = m.Link[i].get()) {
            t.key(prefix + "PointsNumber", link->PointsNumber);
            std::string pts;
            for (int k = 0; k < link->PointsNumber; ++k)
                pts += std::to_string(static_cast<std::uint16_t>(link->Points[static_cast<std::size_t>(k)])) + " ";
            t.key(prefix + "Points", pts);
            t.key(prefix + "Head", link->Head);
        }
        int d = n.NumberOf(m.DownStream[i]);
        // A DownStream key is written even for an output without a link, but the reader only looks
        // for it when that output's link keys are there.
        if (d >= 0) t.key("DownStream" + std::to_string(i), d);
    }
    std::string ups;
    for (TFigure* u : m.UpStream) {
        int k = n.NumberOf(u);
        if (k >= 0) ups += std::to_string(k) + " ";
    }
    if (!ups.empty()) t.key("UpStream", ups);
    t.key("Left", static_cast<std::uint16_t>(m.Left));
    t.key("Top", static_cast<std::uint16_t>(m.Top));
    t.key("Type", m.Typ);
    // The title is always written; the other texts only when not empty, and the hint only for
    // types below 4.
    t.value(TextField::Title, m.Title);
    if (!m.Symbol.empty()) t.value(TextField::Symbol, m.Symbol);
    if (m.Typ < 4 && !m.Hint.empty()) t.value(TextField::Hint, m.Hint);
    if (!m.File.empty()) t.value(TextField::File, m.File);
    if (!m.Text.empty()) t.value(TextField::Text, m.Text);
}

// Splits on spaces and tabs, dropping empty runs: "3  4\t5" gives 3, 4 and 5.
std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> words;
    std::string cur;
    for (char c : s) {
        if (c == ' ' || c == '\t') {
            if (!cur.empty()) words.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) words.push_back(cur);
    return words;
}

class ModuleSection {
public:
    // Reads the keys of one [ModuleN] section; num parses the fallback string when the key is
    // missing.
    ModuleSection(const IniFile& ini, int n) : ini_(ini), name_("Module" + std::to_string(n)) {}
    std::optional<std::string> raw(const std::string& key) const { return ini_.Get(name_, key); }
    std::string text(TextField f) const {
        return ReadTextValue(f, ini_.Get(name_, FieldKey(f)), ini_.GetWhole(name_, ExactKey(f)));
    }
    std::int32_t num(const std::string& key, const std::string& fallback) const {
        return ParseNumber(ini_.Get(name_, key, fallback));
    }

private:
    const IniFile& ini_;
    std::string name_;
};

void ReadModule(const ModuleSection& sec, ParsedModule& m, std::vector<std::int16_t>& pool) {
    // Missing keys take defaults: Look 1, Kind 0, Head 2, Left and Top 100, Type 0.
    auto b = static_cast<std::uint8_t>(sec.num("Look", "1"));
    m.gauche = b & 0x81;
    m.look = b & 0xFE;
    m.kind = static_cast<std::uint8_t>(sec.num("Kind", "0"));
    for (int i = 0; i < 2; ++i) {
        std::string prefix = "Link" + std::to_string(i) + "_";
        auto pn = sec.raw(prefix + "PointsNumber");
        // An output written without an arrow has no keys: the next output may
        // still have one (a decision whose "yes" arrow was erased keeps its
        // "no"). An empty key ends the outputs, as it always did.
        if (!pn) continue;
        // Same rule as the other outputs: only the first output with an empty count stops the
        // loop; a missing one is merely skipped.
        if (pn->empty()) break;
        ParsedLink link;
        // More than 254 coordinates cannot be stored again; keep what fits.
        std::int32_t count = ParseNumber(*pn) & 0xFF;
        link.pointsNumber = static_cast<std::uint8_t>(count > TLien::kMaxCoordinates ? TLien::kMaxCoordinates : count);
        auto words = Words(sec.raw(prefix + "Points").value_or(""));
        link.first = static_cast<std::uint32_t>(pool.size());
        // At most 255 words are taken whatever the count; stored records how many, which may
        // differ from pointsNumber.
        for (std::size_t k = 0; k < words.size() && k < 255; ++k)
            pool.push_back(static_cast<std::int16_t>(ParseNumber(words[k])));
        link.stored = static_cast<std::uint16_t>(pool.size() - link.first);
        link.head = static_cast<std::uint8_t>(sec.num(prefix + "Head", "2"));
        m.out[i].link = link;
        if (auto d = sec.raw("DownStream" + std::to_string(i))) m.out[i].downStream = ParseNumber(*d);
    }
    for (const auto& w : Words(sec.raw("UpStream").value_or(""))) m.upStream.push_back(ParseNumber(w));
    m.left = static_cast<std::int16_t>(sec.num("Left", "100"));
    m.top = static_cast<std::int16_t>(sec.num("Top", "100"));
    m.typ = static_cast<std::uint8_t>(sec.num("Type", "0"));
    m.title = sec.text(TextField::Title);
    m.symbol = sec.text(TextField::Symbol);
    m.hint = sec.text(TextField::Hint);
    m.file = sec.text(TextField::File);
    m.text = sec.text(TextField::Text);
}

}  // namespace

std::string WriteChartText(const TOBox& box, const std::string& chartName) {
    ChartNumbering n = NumberModules(box, false);
    TextOut t;
    // A chart without a name gets a hint in place of the file name.
    t.line(chartName.empty() ? std::string("; Esc key to retrieve the flowchart")
                             : "; File \"" + chartName + "\"");
    t.line("");
    t.line("[General]");
    t.key("Background", box.Background);
    t.key("FullArrowHead", DigitOfBool(box.FullArrowHead));
    t.key("ArrowHeadSize", box.ArrowHeadSize);
    t.key("ModuleHeight", box.ModuleHeight);
    t.key("ModuleWidth", box.ModuleWidth);
    t.key("Zoom", box.Zoom);
    t.key("Grid", static_cast<long>(box.Grid));
    for (std::size_t i = 0; i < n.written.size(); ++i)
        WriteModule(t, *n.written[i], static_cast<int>(i), n);
    return t.out;
}

bool ParseChartText(const std::string& text, bool skipGeneral, ParsedChart& out, std::string* error) {
    out = ParsedChart{};
    IniFile ini(text);
    // With skipGeneral the settings stay as ParsedChart{} left them.
    if (!skipGeneral) {
        ParsedSettings& s = out.settings;
        auto num = [&ini](const char* key, const char* fallback) {
            return ParseNumber(ini.Get("General", key, fallback));
        };
        s.background = static_cast<std::uint16_t>(num("Background", "0"));
        s.fullArrowHead = ini.Get("General", "FullArrowHead", "") == "1";
        s.arrowHeadSize = static_cast<std::uint8_t>(num("ArrowHeadSize", "5"));
        s.moduleHeight = static_cast<std::uint16_t>(num("ModuleHeight", "160"));
        s.moduleWidth = static_cast<std::uint16_t>(num("ModuleWidth", "460"));
        s.zoom = static_cast<std::uint8_t>(num("Zoom", "2"));
        s.grid = static_cast<std::uint32_t>(num("Grid", "2105376"));
    }
    int count = 0;
    // Sections are counted by probing Module0, Module1 and so on for a Look key; the first one
    // missing ends the modules, so a gap hides every later section.
    while (ini.Get("Module" + std::to_string(count), "Look", "?") != "?") {
        // Going past kMaxTextModules fails the whole parse, before any module is read.
        if (++count > kMaxTextModules) {
            if (error) *error = "more than 255 modules";
            return false;
        }
    }
    out.modules.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) ReadModule(ModuleSection(ini, i), out.modules[static_cast<std::size_t>(i)], out.points);
    return true;
}

bool ReadChartText(TOBox& box, const std::string& text, bool skipGeneral, std::string* error) {
    ParsedChart chart;
    // Parsing comes first, so a text that fails leaves the chart's modules in place; only then are
    // they deleted and replaced.
    if (!ParseChartText(text, skipGeneral, chart, error)) return false;
    box.HorzPos = box.VertPos = 0;
    DeleteModules(box, false);
    return ApplyParsedChart(box, chart, error);
}

}  // namespace qm
