// Editing on the largest chart: 255 modules, each with a link of 127 points.
#include <benchmark/benchmark.h>

#include "BenchChart.h"
#include "canvas/LinkHitTest.h"
#include "canvas/LinkPixels.h"
#include "canvas/LinkTrace.h"
#include "chart/ChartCheck.h"
#include "chart/UndoRing.h"

namespace {

using qm::bench::BenchChart;

// Each benchmark builds its own chart, so edits timed in one benchmark never change the chart
// another starts from.
std::unique_ptr<BenchChart> Generated() {
    auto c = std::make_unique<BenchChart>();
    c->Generate();
    return c;
}

// Times the snapshot alone: nothing is undone between iterations.
void BM_PushUndo(benchmark::State& state) {
    auto c = Generated();
    for (auto _ : state) qm::PushUndo(*c->box);
}

// Pairs each push with an undo, so every iteration also pays for restoring the chart from the
// snapshot it just took.
void BM_PushThenUndo(benchmark::State& state) {
    auto c = Generated();
    for (auto _ : state) {
        qm::PushUndo(*c->box);
        qm::Undo(*c->box);
    }
    benchmark::DoNotOptimize(c->box->ModuleCount());
}

void BM_TraceLink(benchmark::State& state) {
    auto c = Generated();
    // Module 200 sits in row 13, column 5 of the grid (Left 816, Top 1264) and module 3 in row 0,
    // column 3 (Left 496, Top 16), so the trace crosses nearly the whole page height.
    qm::TFigure* s = c->box->Modules()[200].get();
    qm::TFigure* t = c->box->Modules()[3].get();
    for (auto _ : state) benchmark::DoNotOptimize(qm::TraceLink(*c->box, s, t, 0, false, 0));
}

void BM_SilentChartCheck(benchmark::State& state) {
    auto c = Generated();
    // With false, as in the check command's first run, the check is timed without producing its
    // messages.
    for (auto _ : state) benchmark::DoNotOptimize(qm::CheckChart(*c->box, false, ""));
}

void BM_SnapAndHitTest(benchmark::State& state) {
    auto c = Generated();
    // Module 100 is in row 6, column 10 (Left 1616, Top 592); its link runs at Left + 40 or Left +
    // 44 from Top + 40 down, so the point (1658, 712) lies on that link, at its 81st point.
    c->box->MousePoint = {c->box->Modules()[100]->Left + 42, c->box->Modules()[100]->Top + 120};
    for (auto _ : state) {
        qm::Snap(*c->box);
        benchmark::DoNotOptimize(qm::LinkHitTest(*c->box, true, 0));
    }
}

}  // namespace

BENCHMARK(BM_PushUndo);
BENCHMARK(BM_PushThenUndo);
BENCHMARK(BM_TraceLink);
BENCHMARK(BM_SilentChartCheck);
BENCHMARK(BM_SnapAndHitTest);
