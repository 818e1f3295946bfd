// A drag of one module across the largest chart in a real chart view
// (offscreen, 2600 x 1700, the whole page in view): the mean cost of one step,
// the move and the paint it asks for. The same steps with the whole view
// repainted give the cost a step had before only the changes were repainted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <memory>

#include "BenchChart.h"
#include "canvas/ChartMouse.h"
#include "canvas/ChartView.h"
#include "canvas/TextMeasure.h"

namespace {

QApplication& App() {
    static std::unique_ptr<QApplication> app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "bench_drag";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QApplication>(argc, argv);
    }();
    return *app;
}

struct DragView : qm::bench::BenchChart {
    std::unique_ptr<qm::ChartView> view;
    qm::TFigure* dragged = nullptr;
    QPoint grab;

    DragView() {
        App();
        program.measureText = qm::QtMeasureText;
        Generate();
        box->Background |= qm::kBackgroundShadows;
        view = std::make_unique<qm::ChartView>(*box);
        new qm::ChartMouse(*view);
        view->resize(2600, 1700);
        view->show();
        QApplication::processEvents();
        dragged = box->Modules()[112].get();  // in the middle of the page
        grab = QPoint(dragged->Left + dragged->Width / 2, dragged->Top + dragged->Height / 2);
        Send(QEvent::MouseMove, grab, Qt::NoButton);
        Send(QEvent::MouseButtonPress, grab, Qt::LeftButton);
        QApplication::processEvents();
    }
    ~DragView() {
        Send(QEvent::MouseButtonRelease, grab, Qt::LeftButton);
        QApplication::processEvents();
    }
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent e(type, QPointF(at), view->viewport()->mapToGlobal(QPointF(at)), button,
                      type == QEvent::MouseMove && button == Qt::NoButton ? Qt::MouseButtons() : held,
                      Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &e);
    }
    // One step: 8 pixels right, back after eight steps, so the module stays put.
    void Step(int i, bool wholeView) {
        const int phase = i % 16;
        const int dx = 8 * (phase < 8 ? phase + 1 : 15 - phase);
        Send(QEvent::MouseMove, grab + QPoint(dx, dx / 2), Qt::LeftButton);
        if (wholeView) view->viewport()->update();
        QApplication::processEvents();
    }
};

void Drag(benchmark::State& state, bool wholeView) {
    DragView d;
    const int left = d.dragged->Left;
    bool moved = false;
    int i = 0;
    for (auto _ : state) {
        d.Step(i++, wholeView);
        moved = moved || d.dragged->Left != left;
    }
    if (!moved) state.SkipWithError("the module did not follow the mouse");
}

void BM_DragStep(benchmark::State& state) { Drag(state, false); }
void BM_DragStepWholeView(benchmark::State& state) { Drag(state, true); }
BENCHMARK(BM_DragStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragStepWholeView)->Unit(benchmark::kMillisecond);

}  // namespace
