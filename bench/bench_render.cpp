// Rendering the largest chart: 255 modules with 127-point links, at zoom 2,
// into a QImage through the QPainterCanvas as "Copy as image" does, on screen
// as the chart view paints it, to a PNG file, and by quillmap-cli render as a
// whole process (start, load, draw, encode, write).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "BenchChart.h"
#include "canvas/ChartPainter.h"
#include "canvas/ImageCopy.h"
#include "canvas/Pictures.h"
#include "canvas/QPainterCanvas.h"
#include "canvas/TextMeasure.h"
#include "chart/ChartStream.h"
#include "support/Files.h"

namespace {

QGuiApplication& App() {
    static std::unique_ptr<QGuiApplication> app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_render";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QGuiApplication>(argc, argv);
    }();
    return *app;
}

struct Chart : qm::bench::BenchChart {
    Chart() {
        App();
        program.measureText = qm::QtMeasureText;
        Generate();
        box->Background |= qm::kBackgroundShadows;
    }
};

// The whole copy: rectangle, picture, links and modules.
void BM_CopyAsImage(benchmark::State& state) {
    Chart chart;
    qm::ImageCopyOptions options;
    options.frameMilliseconds = 0;
    for (auto _ : state) {
        qm::ImagePicture picture([](const QImage& image) {
            benchmark::DoNotOptimize(image.constBits());
            return true;
        });
        qm::CopyAsImage(*chart.box, picture, options);
    }
    state.SetLabel("zoom " + std::to_string(chart.box->Zoom));
}
BENCHMARK(BM_CopyAsImage)->Unit(benchmark::kMillisecond);

// One screen paint of the chart box over the whole page.
void BM_PaintChartBox(benchmark::State& state) {
    Chart chart;
    QImage image(2600, 1700, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        qm::QPainterCanvas canvas(painter);
        qm::PaintChartBox(*chart.box, canvas, {{0, 0, 2600, 1700}, 0, 1700});
    }
}
BENCHMARK(BM_PaintChartBox)->Unit(benchmark::kMillisecond);

// The picture encoded and written as quillmap-cli writes it.
void BM_WritePng(benchmark::State& state) {
    Chart chart;
    QTemporaryDir dir;
    const std::string out = QDir(dir.path()).filePath("chart.png").toStdString();
    for (auto _ : state) {
        std::string error;
        if (!qm::WriteChartPicture(*chart.box, out, false, &error)) state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_WritePng)->Unit(benchmark::kMillisecond);

#ifdef QUILLMAP_CLI
// quillmap-cli render IN OUT.png as a process, the chart saved as a chart stream.
void BM_CliRenderProcess(benchmark::State& state) {
    Chart chart;
    QTemporaryDir dir;
    const QString in = QDir(dir.path()).filePath("Bench.alm");
    const QString out = QDir(dir.path()).filePath("Bench.png");
    std::string error;
    if (!qm::WriteFileAtomically(in.toStdString(), qm::WriteChartStream(*chart.box, false), &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        if (QProcess::execute(QStringLiteral(QUILLMAP_CLI), {"render", in, out}) != 0) {
            state.SkipWithError("quillmap-cli render failed");
            break;
        }
    }
}
BENCHMARK(BM_CliRenderProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
#endif

}  // namespace
