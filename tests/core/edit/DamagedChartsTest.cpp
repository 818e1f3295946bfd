// Every editing operation over charts read from damaged files: the fuzz corpus,
// mutations of it, and random bytes read as a stream. Nothing may crash, and
// every module reference left in the chart must point at a module it holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "EditFixture.h"
#include "canvas/LinkFollow.h"
#include "canvas/LinkGeometry.h"
#include "canvas/LinkHitTest.h"
#include "canvas/LinkPixels.h"
#include "canvas/LinkTrace.h"
#include "chart/ChartCheck.h"
#include "chart/ChartClipboard.h"
#include "chart/ChartStream.h"
#include "chart/ConnectOutput.h"
#include "chart/EraseLink.h"
#include "chart/EraseModule.h"
#include "chart/FindModule.h"
#include "chart/InsertModule.h"
#include "chart/ModuleReports.h"
#include "chart/PermuteOutputs.h"
#include "chart/PlaceBelow.h"
#include "chart/RemoveComments.h"
#include "chart/ShiftModules.h"
#include "chart/SwapContents.h"

namespace qm::test {
namespace {

// The corpus files as the readers take them: a stream seed starts with the
// fuzz target's flag byte (full or selection stream), which is not chart data.
std::vector<std::string> Corpus() {
    std::vector<std::string> out;
    const char* root = std::getenv("QUILLMAP_TEST_DATA");
    const std::filesystem::path data = root ? root : "tests/data";
    std::error_code ec;
    for (const char* reader : {"stream", "text"}) {
        for (auto& e : std::filesystem::directory_iterator(data / ".." / ".." / "fuzz" / "corpus" / reader, ec)) {
            if (!e.is_regular_file()) continue;
            std::string bytes = ReadTestData(std::filesystem::relative(e.path(), data).string());
            if (std::string(reader) == "stream") bytes = bytes.empty() ? bytes : bytes.substr(1);
            out.push_back(bytes);
        }
    }
    // Charts with arrows tall enough to take a module, inside structures too,
    // so the rewiring of an insertion runs on their mutations.
    for (const char* fixture : {"edit/chain.alt", "insert/if1.alt", "insert/do8.alt", "insert/while6.alt",
                                "insert/forA.alt", "check/damaged.alt"})
        out.push_back(ReadTestData(fixture));
    return out;
}

void ExpectReferencesHeld(const TOBox& box) {
    for (const auto& m : box.Modules()) {
        for (TFigure* d : m->DownStream) ASSERT_TRUE(!d || box.Owns(d));
        for (TFigure* u : m->UpStream) ASSERT_TRUE(u && box.Owns(u));
    }
    const TFigure* refs[] = {box.CurrentModule, box.LinkOwner, box.LinkSource, box.AutoLinkSource,
                             box.ModuleBeingPlaced};
    for (int k = 0; k < 5; ++k) ASSERT_TRUE(!refs[k] || box.Owns(refs[k])) << "reference " << k;
}

TFigure* Pick(TOBox& box, std::mt19937& rng) {
    if (box.ModuleCount() == 0) return nullptr;
    return box.Modules()[rng() % box.Modules().size()].get();
}

int g_inserted = 0;  // insertions that went through, over the whole run

// Runs every operation a few times at random places.
void Exercise(EditFixture& f, std::mt19937& rng) {
    TOBox& box = *f.box;
    f.dialogs.yesAnswers = {true, true, true};
    box.Zoom = static_cast<std::uint8_t>(rng() % 5);
    box.Pbx.Bold = rng() % 2;
    box.NoSuperposition = rng() % 2;
    auto point = [&] { return Point{int(rng() % 1200), int(rng() % 1200)}; };
    for (const auto& m : box.Modules()) {
        BougeLiens(box, *m, rng() % 2);
        RefreshSide(box, *m);
        for (int o = 0; o < 2; ++o) {
            IsWellFormed(*m, o);
            if (m->Link[o]) UpdateCollapsed(box, *m, *m->Link[o]);
        }
        PlaceIncomingHeads(*m);
        ModuleReportText(*m);
    }
    for (const auto& m : box.Modules()) CheckLinkWhileDrawing(box, *m, 0);
    ExpectReferencesHeld(box);
    PushUndo(box);
    // Insertion into a segment of each of the first links, where the link hit
    // test finds it: a random mouse position rarely lands on one.
    const int offset = LinkPenOffset(box);
    for (int mi = 0, tries = 0; mi < box.ModuleCount() && tries < 8; ++mi) {
        for (int o = 0; o < 2 && tries < 8; ++o) {
            const TLien* l = box.Modules()[static_cast<std::size_t>(mi)]->Link[o].get();
            if (!l || l->PointCount() < 2) continue;
            const int p = int(rng() % unsigned(l->PointCount() - 1));
            const Point a = l->PointAt(p), b = l->PointAt(p + 1);
            box.VerticalHit = a.x == b.x;
            box.SnapPoint = {(a.x + b.x) / 2 - (box.VerticalHit ? offset : 0),
                             (a.y + b.y) / 2 - (box.VerticalHit ? 0 : offset)};
            const int before = box.ModuleCount();
            InsertModule(box, tries % 3 == 2 ? TypDecision : TypSequence, tries % 3 == 0);
            if (box.ModuleCount() > before) ++g_inserted;
            ++tries;
            ExpectReferencesHeld(box);
        }
    }
    for (int k = 0; k < 6; ++k) {
        box.MousePoint = point();
        Snap(box);
        box.SnapPoint = k % 2 ? box.SnapPoint : point();
        if (LinkHitTest(box, k % 2, 4)) {
            LinkReportText(box);
            OptimizeLink(box);
            SimplifyLink(box);
            InsertModule(box, k % 3 ? TypSequence : TypDecision, k % 2);
        }
        AnyLinkPixelIn(box, {box.MousePoint.x, box.MousePoint.y, box.MousePoint.x + 40, box.MousePoint.y + 20});
        TFigure* a = Pick(box, rng);
        TFigure* b = Pick(box, rng);
        TraceLink(box, a, b, int(rng() % 3), rng() % 2, int(rng() % 3) * 300);
        if (a && b && a != b) {
            ConnectOutput(box, *a, int(rng() % 2), *b);
            SwapContents(box, a, b);
            PlaceBelow(box, a, b);
            box.AutoLinkSource = a;
            AutoLinkPlaced(box, *b);
            MoveArrowHead(box, *a, int(rng() % 2), rng() % 2 ? 1 : -1);
        }
        ExpectReferencesHeld(box);
        box.CurrentModule = Pick(box, rng);
        PermuteOutputs(box, int(rng() % 3));
        box.CurrentModule = Pick(box, rng);
        f.dialogs.choices = {int(rng() % 3)};
        EraseModuleCommand(box);
        box.CurrentModule = Pick(box, rng);
        EraseModuleLink(box, int(rng() % 2));
        box.LinkOwner = Pick(box, rng);
        box.LinkIndex = int(rng() % 2);
        EraseSelectedLink(box);
        ExpectReferencesHeld(box);
        if (TFigure* m = Pick(box, rng)) {
            m->DrawColour = box.colours().SelectionColour;
            if (Copy(box, rng() % 2)) Paste(box, k % 2 ? 0 : 30, 40);
        }
        ShiftModules(box, int(rng() % 41) - 20, int(rng() % 41) - 20);
        ArrowKeyShift(box, ArrowKey(rng() % 4), rng() % 2);
        if (TFigure* m = Pick(box, rng)) FindModule(box, m->Title, rng() % 2);
        CheckChart(box, true, "");
        ExpectReferencesHeld(box);
        if (k == 3) {
            Undo(box);
            Redo(box);
            CutCommand(box);
            RemoveComments(box);
            EraseAllLinks(box);
        }
        ExpectReferencesHeld(box);
    }
}

TEST(DamagedCharts, OperationsNeverCrash) {
    std::mt19937 rng(20261213);
    std::vector<std::string> inputs = Corpus();
    const std::size_t seeds = inputs.size();
    ASSERT_GE(seeds, 10u) << "the fuzz corpus was not found";
    // Mutations: flipped bytes and cut tails of every corpus file.
    for (std::size_t s = 0; s < seeds; ++s) {
        for (int n = 0; n < 25; ++n) {
            std::string m = inputs[s];
            if (m.empty()) continue;
            for (int k = 0; k < 1 + n % 5; ++k) m[rng() % m.size()] = static_cast<char>(rng());
            if (n % 4 == 0) m.resize(rng() % m.size());
            inputs.push_back(m);
        }
    }
    for (int n = 0; n < 40; ++n) {
        std::string bytes(rng() % 3000, '\0');
        for (char& c : bytes) c = static_cast<char>(rng());
        inputs.push_back(bytes);
    }
    int exercised = 0;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE(i);
        bool any = false;
        for (int form = 0; form < 3; ++form) {
            EditFixture f;
            bool read = form == 0   ? ReadChartStream(*f.box, inputs[i], false, nullptr)
                        : form == 1 ? ReadChartStream(*f.box, inputs[i], true, nullptr)
                                    : ReadChartText(*f.box, inputs[i], false, nullptr);
            if (!read) continue;
            Exercise(f, rng);
            ++exercised;
            any = true;
        }
        // Every seed itself is a chart: the operations must have run on it.
        if (i < seeds) {
            EXPECT_TRUE(any) << "corpus seed " << i << " was not read";
        }
    }
    EXPECT_GT(exercised, 100);
    EXPECT_GT(g_inserted, 0);  // the rewiring ran too, not only the refusals
}

}  // namespace
}  // namespace qm::test
