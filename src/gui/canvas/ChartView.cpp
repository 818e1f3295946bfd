#include "canvas/ChartView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include "canvas/ChartPaint.h"
#include "chart/OBox.h"

namespace qm {

ChartView::ChartView(TOBox& box, QWidget* parent) : QAbstractScrollArea(parent), box_(&box) {
    setFrameShape(QFrame::NoFrame);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    horizontalScrollBar()->setTracking(true);
    verticalScrollBar()->setTracking(true);
    horizontalScrollBar()->setSingleStep(16);
    verticalScrollBar()->setSingleStep(16);
    box_->onRepaint = [this] { refresh(); };
    updateRanges();
}

ChartView::~ChartView() {
    box_->onRepaint = nullptr;
}

QSize ChartView::surfaceSize() const { return {box_->PageWidth / 3, box_->PageHeight / 3}; }

QPoint ChartView::toPage(QPoint viewportPos) const {
    return viewportPos + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void ChartView::refresh() {
    PaintState now = CapturePaintState(*box_);
    std::optional<std::vector<Rect>> damage;
    if (stepping_ && requested_) damage = PaintDamage(*requested_, now);
    requested_ = std::move(now);
    if (!damage) {
        viewport()->update();
        return;
    }
    QRegion region;
    for (const Rect& r : *damage) region += QRect(r.left, r.top, r.width(), r.height());
    region.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    viewport()->update(region);
}

void ChartView::followBoxScroll() {
    horizontalScrollBar()->setValue(box_->HorzPos);
    verticalScrollBar()->setValue(box_->VertPos);
}

void ChartView::updateRanges() {
    const QSize page = surfaceSize();
    const QSize view = viewport()->size();
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
    horizontalScrollBar()->setRange(0, std::max(0, page.width() - view.width()));
    verticalScrollBar()->setRange(0, std::max(0, page.height() - view.height()));
}

void ChartView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateRanges();
}

void ChartView::scrollContentsBy(int, int) {
    box_->HorzPos = horizontalScrollBar()->value();
    box_->VertPos = verticalScrollBar()->value();
    refresh();
}

void ChartView::paintEvent(QPaintEvent* event) {
    std::optional<LinkFault> fault;
    {
        QPainter p(viewport());
        p.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
        fault = PaintChartOnPainter(p, *box_, event->rect());
    }
    // The warning and the erasing of a bad link must not run inside a paint event.
    if (fault) {
        QPointer<ChartView> self(this);
        const LinkFault f = *fault;
        QTimer::singleShot(0, this, [self, f] {
            if (self) ReportLinkFault(*self->box_, f);
        });
    }
}

void ChartView::mousePressEvent(QMouseEvent* event) {
    lastMouse_ = toPage(event->position().toPoint());
    if (onMousePress) onMousePress(event, lastMouse_);
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
    lastMouse_ = toPage(event->position().toPoint());
    stepping_ = true;
    if (onMouseMove) onMouseMove(event, lastMouse_);
    stepping_ = false;
}

void ChartView::mouseReleaseEvent(QMouseEvent* event) {
    lastMouse_ = toPage(event->position().toPoint());
    if (onMouseRelease) onMouseRelease(event, lastMouse_);
}

void ChartView::mouseDoubleClickEvent(QMouseEvent* event) {
    lastMouse_ = toPage(event->position().toPoint());
    if (onDoubleClick) onDoubleClick(event, lastMouse_);
}

void ChartView::wheelEvent(QWheelEvent* event) {
    if (onWheel) onWheel(event);
    else QAbstractScrollArea::wheelEvent(event);
}

}  // namespace qm
