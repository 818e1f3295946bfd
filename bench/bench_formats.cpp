// Writing and reading the largest chart in both forms, beside a plain copy of
// the same number of bytes.
#include <benchmark/benchmark.h>

#include <cstring>

#include "BenchChart.h"
#include "chart/ChartStream.h"
#include "chart/ChartText.h"
#include "chart/RecoveryFile.h"
#include "support/Files.h"

#include <cstdio>
#include <filesystem>

namespace {

using qm::bench::BenchChart;

// Built on first use and then shared by every benchmark in this file; they only read it, so each
// one sees the same 255-module chart.
const BenchChart& Source() {
    static BenchChart chart = [] {
        BenchChart c;
        c.Generate();
        return c;
    }();
    return chart;
}

void BM_StreamWrite(benchmark::State& state) {
    const auto& src = Source();
    for (auto _ : state) benchmark::DoNotOptimize(qm::WriteChartStream(*src.box, false));
    // The extra write after the loop is untimed and only gives the stream size; every write of the
    // unchanged chart is counted as that many bytes.
    state.SetBytesProcessed(state.iterations() * qm::WriteChartStream(*src.box, false).size());
}

void BM_StreamRead(benchmark::State& state) {
    std::string bytes = qm::WriteChartStream(*Source().box, false);
    for (auto _ : state) {
        // A fresh chart each iteration, so every read starts from an empty box; building that box
        // is part of the timed cost.
        BenchChart target;
        qm::ReadChartStream(*target.box, bytes, false, nullptr);
        benchmark::DoNotOptimize(target.box->ModuleCount());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The decoding alone, into the parsed form, without building modules.
void BM_StreamParse(benchmark::State& state) {
    std::string bytes = qm::WriteChartStream(*Source().box, false);
    // One parsed form is reused, so each iteration parses into the result of the previous one.
    qm::ParsedChart parsed;
    for (auto _ : state) {
        qm::ParseChartStream(bytes, false, parsed, nullptr);
        benchmark::DoNotOptimize(parsed.modules.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// The baseline: a plain copy of exactly as many bytes as the chart stream, so the stream
// benchmarks can be read as a multiple of raw memory speed.
void BM_MemcpySameBytes(benchmark::State& state) {
    std::string bytes = qm::WriteChartStream(*Source().box, false);
    std::string copy(bytes.size(), '\0');
    for (auto _ : state) {
        std::memcpy(&copy[0], bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
        // Forces the copy to count as written memory, so the compiler cannot drop it as unused.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_TextWrite(benchmark::State& state) {
    const auto& src = Source();
    // No byte count is set here, so only time per write is reported.
    for (auto _ : state) benchmark::DoNotOptimize(qm::WriteChartText(*src.box, "bench"));
}

void BM_TextRead(benchmark::State& state) {
    std::string text = qm::WriteChartText(*Source().box, "bench");
    for (auto _ : state) {
        BenchChart target;
        qm::ReadChartText(*target.box, text, false, nullptr);
        benchmark::DoNotOptimize(target.box->ModuleCount());
    }
}

// What the editor's event loop does every few seconds for a modified chart:
// the stream, the recovery form, the comparison with what is on disk. The
// disk write itself runs on the writer thread (next benchmark).
void BM_RecoveryCheck(benchmark::State& state) {
    const auto& src = Source();
    // Encoded once, outside the loop; each iteration then redoes the stream, the recovery form and
    // the comparison, as the event loop does.
    const std::string onDisk = qm::EncodeRecoveryFile({"/home/user/charts/Largest.alm", "older"});
    for (auto _ : state) {
        std::string now = qm::EncodeRecoveryFile({"/home/user/charts/Largest.alm", qm::WriteChartStream(*src.box, false)});
        benchmark::DoNotOptimize(now == onDisk);
    }
}

void BM_RecoveryWriteOnWriterThread(benchmark::State& state) {
    const std::string bytes = qm::EncodeRecoveryFile({"/home/user/charts/Largest.alm", qm::WriteChartStream(*Source().box, false)});
    // Every iteration overwrites this one file with the same bytes; it is removed once the loop
    // ends.
    const std::string file = (std::filesystem::temp_directory_path() / "quillmap-bench-1.qmr").string();
    for (auto _ : state) benchmark::DoNotOptimize(qm::WriteFileAtomically(file, bytes, nullptr));
    std::remove(file.c_str());
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

BENCHMARK(BM_RecoveryCheck);
BENCHMARK(BM_RecoveryWriteOnWriterThread);
BENCHMARK(BM_StreamWrite);
BENCHMARK(BM_StreamRead);
BENCHMARK(BM_StreamParse);
BENCHMARK(BM_MemcpySameBytes);
BENCHMARK(BM_TextWrite);
BENCHMARK(BM_TextRead);

}  // namespace
