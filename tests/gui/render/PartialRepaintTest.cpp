// A step of mouse work repaints only what changed: after every step the view
// on screen must equal a full repaint of it, pixel for pixel, and the steps
// must really have painted less than the whole view.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <functional>

#include "ChartFixture.h"
#include "canvas/ChartMouse.h"
#include "canvas/ChartView.h"
#include "canvas/TextMeasure.h"
#include "chart/OBox.h"

namespace qm::test {
namespace {

// Records the rectangles the viewport paints.
class PaintLog : public QObject {
public:
    std::vector<QRect> rects;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) rects.push_back(static_cast<QPaintEvent*>(e)->rect());
        return false;
    }
};

struct PartialRepaint : ChartFixture {
    TFigure *a, *b, *c, *note;
    std::unique_ptr<ChartView> view;
    PaintLog log;

    PartialRepaint() {
        program.measureText = QtMeasureText;
        box->Background |= kBackgroundShadows;
        a = Add(TypSequence, 96, 40, "A");
        b = Add(TypSequence, 96, 200, "B");
        c = Add(TypDecision, 320, 320, "C");
        note = Add(TypAnnotation, 40, 360, "");
        note->Text = "a note";
        note->SetHW();
        note->DownStream[0] = b;  // the dotted connector follows b
        Join(a, 0, b, {{144, 80}, {144, 200}});
        Join(b, 0, c, {{144, 240}, {144, 280}, {368, 280}, {368, 320}});
        view = std::make_unique<ChartView>(*box);
        new ChartMouse(*view);
        view->resize(640, 480);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        view->viewport()->installEventFilter(&log);
    }
    void Join(TFigure* from, int output, TFigure* to, std::vector<Point> pts) {
        TLien& l = from->EnsureLink(output);
        for (Point p : pts) l.Append(p.x, p.y);
        l.Head = static_cast<std::uint8_t>(l.PointsNumber - 2);
        from->DownStream[output] = to;
        to->AddUpStream(from);
    }
    QWidget* Viewport() { return view->viewport(); }

    // What the screen shows of the viewport now, against a full repaint of it.
    void ExpectScreenIsFullRepaint(const std::string& step) {
        QApplication::processEvents();
        const QPoint at = Viewport()->mapTo(view.get(), QPoint(0, 0));
        const QImage shown = view->screen()
                                 ->grabWindow(view->winId(), at.x(), at.y(), Viewport()->width(), Viewport()->height())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        const QImage full = Viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), full.size()) << step;
        int stale = 0;
        QPoint first(-1, -1);
        for (int y = 0; y < full.height(); ++y)
            for (int x = 0; x < full.width(); ++x)
                if (shown.pixel(x, y) != full.pixel(x, y)) {
                    if (!stale++) first = {x, y};
                }
        if (stale && qEnvironmentVariableIsSet("QM_DUMP")) {
            shown.save(QString::fromStdString("/tmp/h12_shown.png"));
            full.save(QString::fromStdString("/tmp/h12_full.png"));
        }
        EXPECT_EQ(stale, 0) << step << ": first stale pixel at " << first.x() << ", " << first.y();
    }
    // Runs mouse work step by step, checking the screen after each move; true
    // when some move painted less than half of the view.
    bool Steps(QPoint press, const std::vector<QPoint>& moves, const std::string& name,
               bool pressFirst = true) {
        QTest::mouseMove(Viewport(), press);
        if (pressFirst) QTest::mousePress(Viewport(), Qt::LeftButton, {}, press);
        // A press asks for no repaint of its own: the first move brings the grid.
        bool partial = false;
        const int half = Viewport()->width() * Viewport()->height() / 2;
        for (std::size_t i = 0; i < moves.size(); ++i) {
            log.rects.clear();
            // QTest's moves carry no held button: send the event as a drag does.
            QMouseEvent e(QEvent::MouseMove, QPointF(moves[i]), Viewport()->mapToGlobal(QPointF(moves[i])),
                          Qt::NoButton, pressFirst ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(Viewport(), &e);
            QApplication::processEvents();
            for (const QRect& r : log.rects)
                if (r.width() * r.height() < half) partial = true;
            ExpectScreenIsFullRepaint(name + " move " + std::to_string(i));
        }
        if (pressFirst) QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, moves.back());
        ExpectScreenIsFullRepaint(name + " release");
        return partial;
    }
};

std::vector<QPoint> Path(QPoint from, QPoint step, int count) {
    std::vector<QPoint> out;
    for (int i = 1; i <= count; ++i) out.push_back(from + step * i);
    return out;
}

TEST(PartialRepaintTest, DraggingOneModuleAndASelection) {
    {
        PartialRepaint f;
        const int left = f.b->Left;
        // b carries the link into it, the link out of it and the note's connector.
        EXPECT_TRUE(f.Steps({140, 220}, Path({140, 220}, {9, 5}, 8), "module"));
        EXPECT_NE(f.b->Left, left);
    }
    {
        PartialRepaint f;
        f.a->DrawColour = f.box->colours().SelectionColour;
        f.b->DrawColour = f.box->colours().SelectionColour;
        f.box->Repaint();
        const int top = f.a->Top;
        EXPECT_TRUE(f.Steps({140, 60}, Path({140, 60}, {7, 11}, 6), "selection"));
        EXPECT_NE(f.a->Top, top);
    }
}

TEST(PartialRepaintTest, OutlineBandAndSegment) {
    {
        PartialRepaint f;
        TFigure* placed = f.box->NewModule();
        placed->SetTyp(TypDecision);
        f.box->ModuleBeingPlaced = placed;
        f.Steps({500, 100}, Path({500, 100}, {-13, 9}, 6), "outline", false);
        EXPECT_TRUE(f.box->Pbx.OutlineShown);
    }
    {
        PartialRepaint f;
        EXPECT_TRUE(f.Steps({450, 40}, Path({450, 40}, {-30, 25}, 6), "band"));
    }
    {
        PartialRepaint f;
        const int y = f.b->Link[0]->Points[3];
        // The horizontal run of the link b -> c, dragged down.
        f.Steps({250, 280}, Path({250, 280}, {0, 6}, 5), "segment");
        EXPECT_NE(f.b->Link[0]->Points[3], y);
    }
}

}  // namespace
}  // namespace qm::test
