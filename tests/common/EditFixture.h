#pragma once
// A chart with scripted dialogs for the editing and check tests: modules are
// added where a test wants them, and the whole chart is compared as text.
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ChartFixture.h"
#include "canvas/LinkGeometry.h"
#include "FakeDialogs.h"
#include "chart/ChartText.h"
#include "chart/OBox.h"
#include "chart/Program.h"

namespace qm::test {

struct EditFixture {
    FakeDialogs dialogs;
    Program program{dialogs};
    std::unique_ptr<TOBox> box;

    EditFixture() {
        // A page of 9900 x 14000 at zoom 0, like an A4 printer.
        program.printer = [] { return std::optional<PageSize>(PageSize{4950, 7000}); };
        box = std::make_unique<TOBox>(program);
    }

    // A placed module of a type at a page position (zoom 2: 96 x 40, decisions 96 x 60).
    TFigure* Add(std::uint8_t typ, int left, int top, const std::string& title) {
        TFigure* m = AddModule(*box, typ, left, top, title);
        m->Text = title;
        return m;
    }

    std::string Text() const { return WriteChartText(*box, ""); }

    void Load(const std::string& altText) {
        std::string error;
        if (!ReadChartText(*box, altText, false, &error)) throw std::runtime_error(error);
    }

    TFigure* Module(int i) const { return box->Modules()[static_cast<std::size_t>(i)].get(); }
};

// Points of a link as "x,y x,y ..." for compact expectations.
inline std::string PointsOf(const TLien* link) {
    if (!link) return "none";
    std::string s;
    for (int p = 0; p < link->PointCount(); ++p) {
        Point pt = link->PointAt(p);
        if (!s.empty()) s += ' ';
        s += std::to_string(pt.x) + "," + std::to_string(pt.y);
    }
    return s;
}

// Every arrow with a target that does not start on its source's output or
// end on its target's top, as "source/output: points into target at left,top".
inline std::vector<std::string> LooseArrows(const TOBox& box) {
    std::vector<std::string> out;
    for (const auto& m : box.Modules())
        for (int o = 0; o < 2; ++o) {
            const TFigure* t = m->DownStream[o];
            if (!m->Link[o] || !t || IsWellFormed(*m, o)) continue;
            out.push_back(m->Title + " at " + std::to_string(m->Left) + "," + std::to_string(m->Top) + "/" +
                          std::to_string(o) + ": " + PointsOf(m->Link[o].get()) + " into " +
                          t->Title + " at " + std::to_string(t->Left) + "," + std::to_string(t->Top));
        }
    return out;
}

inline std::string ReadTestData(const std::string& relative) {
    const char* root = std::getenv("QUILLMAP_TEST_DATA");
    std::ifstream in(std::string(root ? root : "tests/data") + "/" + relative, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace qm::test
