// Charts made only with the program's own commands: whatever sequence of
// edits built them, every arrow stays on its source and its target, and the
// chart check (the "Cleanup / optimize" command) finds nothing to repair.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "../interact/Mouse.h"
#include "canvas/LinkTrace.h"
#include "canvas/Placing.h"
#include "canvas/SetZoom.h"
#include "chart/ChartCheck.h"
#include "chart/ChartClipboard.h"
#include "chart/ChartStream.h"
#include "chart/CreateModule.h"
#include "chart/EraseLink.h"
#include "chart/EraseModule.h"
#include "chart/PermuteOutputs.h"
#include "chart/ShiftModules.h"
#include "props/ChartProperties.h"

namespace qm::test {
namespace {

// The check on the chart itself, with or without aligning nearly aligned
// coordinates: what it said, and whether the chart is still the same.
struct CheckOutcome {
    std::vector<std::string> messages;
    bool dropped = false;
    std::string before, after;
    bool changed() const { return before != after; }
};

CheckOutcome RunCheck(EditFixture& f, bool align) {
    CheckOutcome r;
    const std::size_t shown = f.dialogs.shown.size();
    r.before = f.Text();
    r.dropped = CheckChart(*f.box, true, "", align);
    r.after = f.Text();
    for (std::size_t i = shown; i < f.dialogs.shown.size(); ++i) r.messages.push_back(f.dialogs.shown[i].text);
    return r;
}

// The lines of a chart text that differ, before and after, for a failure report.
std::string ChangedLines(const std::string& before, const std::string& after) {
    auto lines = [](const std::string& t) {
        std::vector<std::string> out;
        std::istringstream in(t);
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    };
    const auto a = lines(before), b = lines(after);
    std::string out;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "", y = i < b.size() ? b[i] : "";
        if (x != y) out += "- " + x + "\n+ " + y + "\n";
    }
    return out;
}

// Random edits through the core's commands, the mouse ones through plain
// mouse events as the view sends them.
class Editor {
public:
    Editor(EditFixture& f, unsigned seed) : f_(f), mouse_(*f.box), rng_(seed) {}

    // One random edit; returns its name for the failure report. A link left
    // being drawn (a press on an output, an end refused or missed) is
    // cancelled by a right click on the page, far from the modules.
    std::string step() {
        std::string name = edit();
        if (f_.box->LinkSource) {
            mouse_.click(2400, 3400, MouseButton::Right);
            name += " (link cancelled)";
        }
        return name;
    }

private:
    std::string edit() {
        switch (pick(12)) {
            case 11: return widthChange();
            case 0:
            case 1: return place();
            case 2:
            case 3: return drawLink();
            case 4: return trace();
            case 5: return drag();
            case 6: return selectionDrag();
            case 7: return arrowKeys();
            case 8: return zoomTrip();
            case 9: return eraseSomething();
            default: return pasteCopy();
        }
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    TFigure* anyModule() {
        int n = f_.box->ModuleCount();
        return n ? f_.Module(pick(n)) : nullptr;
    }
    TFigure* moduleOf(std::initializer_list<int> types) {
        std::vector<TFigure*> c;
        for (const auto& m : f_.box->Modules())
            for (int t : types)
                if (m->Typ == t) c.push_back(m.get());
        return c.empty() ? nullptr : c[static_cast<std::size_t>(pick(static_cast<int>(c.size())))];
    }
    void selectSome() {
        f_.box->DeselectAll();
        for (const auto& m : f_.box->Modules())
            if (pick(2)) m->DrawColour = f_.box->colours().SelectionColour;
    }

    std::string place() {
        static constexpr std::uint8_t kTypes[] = {TypStart, TypSequence, TypSequence, TypDecision, TypEnd};
        f_.box->Pbx.AutoLink = pick(2);
        if (!CreateModule(*f_.box, kTypes[pick(5)], 0)) return "place (refused)";
        Point at{40 + pick(700), 20 + pick(700)};
        f_.dialogs.yesAnswers.push_back(pick(2));  // over an arrow: abort or not
        DropPlacedModule(*f_.box, at);
        f_.dialogs.yesAnswers.clear();
        return "place at " + std::to_string(at.x) + "," + std::to_string(at.y);
    }

    // From the free bottom output of a module to the entry of another, maybe
    // through a bend clicked on the empty page.
    std::string drawLink() {
        TFigure* s = moduleOf({TypStart, TypSequence, TypDecision});
        TFigure* t = moduleOf({TypSequence, TypDecision, TypEnd});
        if (!s || !t || s == t || s->Link[0]) return "draw (nothing to draw)";
        const Point exit{s->Left + s->Width / 2, s->Top + s->Height - 4};
        const Point entry{t->Left + t->Width / 2, t->Top + 3};
        if (mouse_.ui.moduleAt(exit) != s || mouse_.ui.moduleAt(entry) != t) return "draw (covered)";
        mouse_.click(exit.x, exit.y);
        if (f_.box->LinkSource != s) return "draw (not started)";
        Point bend{exit.x + pick(200) - 100, exit.y + 20 + pick(100)};
        if (pick(2) && !mouse_.ui.moduleAt(bend)) mouse_.click(bend.x, bend.y);
        mouse_.click(entry.x, entry.y);
        return "draw " + s->Title + " -> " + t->Title;
    }

    std::string trace() {
        TFigure* s = moduleOf({TypStart, TypSequence, TypDecision});
        TFigure* t = moduleOf({TypSequence, TypDecision, TypEnd});
        if (!s || !t || s == t) return "trace (nothing)";
        const int output = s->Typ == TypDecision ? pick(2) : 0;
        TraceLink(*f_.box, s, t, output, pick(2), 0);
        return "trace " + s->Title + "/" + std::to_string(output) + " -> " + t->Title;
    }

    std::string drag() {
        TFigure* m = anyModule();
        if (!m) return "drag (nothing)";
        f_.box->DeselectAll();
        const Point c = m->Centre();
        const Point to{c.x + pick(300) - 150, c.y + pick(300) - 150};
        mouse_.drag(c, {Point{(c.x + to.x) / 2, (c.y + to.y) / 2}, to});
        return "drag " + m->Title;
    }

    std::string selectionDrag() {
        selectSome();
        TFigure* m = nullptr;
        for (const auto& x : f_.box->Modules())
            if (f_.box->IsSelected(*x)) m = x.get();
        if (!m) return "selection drag (none selected)";
        const Point c = m->Centre();
        const Point to{c.x + pick(300) - 100, c.y + pick(300) - 100};
        mouse_.drag(c, {Point{(c.x + to.x) / 2, (c.y + to.y) / 2}, to});
        f_.box->DeselectAll();
        return "selection drag";
    }

    std::string arrowKeys() {
        selectSome();
        static constexpr ArrowKey kKeys[] = {ArrowKey::Left, ArrowKey::Right, ArrowKey::Up, ArrowKey::Down};
        for (int i = pick(4); i >= 0; --i) ArrowKeyShift(*f_.box, kKeys[pick(4)], pick(2));
        f_.box->DeselectAll();
        return "arrow keys";
    }

    std::string zoomTrip() {
        const int z = pick(3) + 1;  // x2, x1/2 or x1/4 and back
        SetZoom(*f_.box, z == 1 ? 1 : z + 1);
        SetZoom(*f_.box, 2);
        return "zoom trip";
    }

    std::string eraseSomething() {
        TFigure* m = anyModule();
        if (!m) return "erase (nothing)";
        switch (pick(3)) {
            case 0:
                f_.box->CurrentModule = m;
                f_.dialogs.choices.push_back(pick(2));  // keep a link, or not
                EraseModule(*f_.box, nullptr);
                f_.dialogs.choices.clear();
                return "erase module";
            case 1:
                f_.box->LinkOwner = m;
                f_.box->LinkIndex = pick(2);
                EraseSelectedLink(*f_.box);
                return "erase link";
            default:
                if (m->Typ != TypDecision) return "permute (not a decision)";
                f_.box->CurrentModule = m;
                PermuteOutputs(*f_.box, pick(3));
                return "permute";
        }
    }

    // The chart properties' width slider: the modules are centred on their
    // old places and the chart is checked.
    std::string widthChange() {
        SetModuleWidthPosition(*f_.box, pick(5));
        return "module width " + std::to_string(f_.box->ModuleWidth);
    }

    std::string pasteCopy() {
        selectSome();
        if (!Copy(*f_.box, true)) return "copy (nothing)";
        f_.box->ClientWidth = 600 + pick(400);
        Paste(*f_.box, 0, 0);
        f_.box->DeselectAll();
        return "copy and paste";
    }

    EditFixture& f_;
    Mouse mouse_;
    std::mt19937 rng_;
};

// After every edit each arrow joins its two modules. Every few edits the check
// runs: it has nothing to repair and nothing to say; aligning nearly aligned
// coordinates keeps the arrows on their modules, and a second check finds the
// chart as the first left it.
TEST(CommandCharts, StayAttachedAndPassTheCheck) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        EditFixture f;
        Editor editor(f, seed);
        std::string history;
        auto where = [&] { return "seed " + std::to_string(seed) + "\n" + history; };
        for (int i = 0; i < 40; ++i) {
            history += editor.step() + "\n";
            ASSERT_EQ(f.box->LinkSource, nullptr) << where();
            const auto loose = LooseArrows(*f.box);
            ASSERT_TRUE(loose.empty()) << where() << loose.front();
            if (i % 8 != 7) continue;
            const CheckOutcome repair = RunCheck(f, false);
            ASSERT_TRUE(repair.messages.empty()) << where() << repair.messages.front();
            ASSERT_FALSE(repair.dropped) << where();
            ASSERT_FALSE(repair.changed()) << where() << ChangedLines(repair.before, repair.after);
            const CheckOutcome aligned = RunCheck(f, true);
            ASSERT_TRUE(aligned.messages.empty()) << where() << aligned.messages.front();
            ASSERT_EQ(LooseArrows(*f.box), std::vector<std::string>{}) << where();
            const CheckOutcome again = RunCheck(f, true);
            ASSERT_FALSE(again.changed()) << where() << ChangedLines(again.before, again.after);
        }
    }
}

}  // namespace
}  // namespace qm::test
