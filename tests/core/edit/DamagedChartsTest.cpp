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

std::vector<std::string> Corpus() {
    std::vector<std::string> out;
    const char* root = std::getenv("QUILLMAP_TEST_DATA");
    std::filesystem::path dir = std::filesystem::path(root ? root : "tests/data") / ".." / ".." / "fuzz" / "corpus";
    std::error_code ec;
    for (auto& e : std::filesystem::recursive_directory_iterator(dir, ec))
        if (e.is_regular_file()) out.push_back(ReadTestData(std::filesystem::relative(e.path(), root ? root : "tests/data").string()));
    out.push_back(ReadTestData("edit/chain.alt"));
    return out;
}

void ExpectReferencesHeld(const TOBox& box) {
    for (const auto& m : box.Modules()) {
        for (TFigure* d : m->DownStream)
            if (d) ASSERT_TRUE(box.Owns(d));
        for (TFigure* u : m->UpStream) ASSERT_TRUE(u && box.Owns(u));
    }
    const TFigure* refs[] = {box.CurrentModule, box.LinkOwner, box.LinkSource, box.AutoLinkSource,
                             box.ModuleBeingPlaced};
    for (int k = 0; k < 5; ++k)
        if (refs[k]) ASSERT_TRUE(box.Owns(refs[k])) << "reference " << k;
}

TFigure* Pick(TOBox& box, std::mt19937& rng) {
    if (box.ModuleCount() == 0) return nullptr;
    return box.Modules()[rng() % box.Modules().size()].get();
}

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
        for (int form = 0; form < 2; ++form) {
            EditFixture f;
            bool read = form == 0 ? ReadChartStream(*f.box, inputs[i], false, nullptr)
                                  : ReadChartText(*f.box, inputs[i], false, nullptr);
            if (!read) continue;
            Exercise(f, rng);
            ++exercised;
        }
    }
    EXPECT_GT(exercised, 100);
}

}  // namespace
}  // namespace qm::test
