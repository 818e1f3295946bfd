/*
 * Shows one chart box in a scroll area whose scroll bar values mirror the box's HorzPos and
 * VertPos: scrollContentsBy copies them into the box, and followBoxScroll copies them back. The
 * box's repaint requests reach refresh, which repaints only the damaged page rectangles during a
 * mouse move and the whole viewport otherwise. Mouse events become page positions, which are kept
 * in lastMouse_ and passed to the handlers the editing tools set. paintEvent paints through a
 * painter shifted by the scroll and puts off any link fault until the paint is over.
 */
#include "canvas/ChartView.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>

#include "canvas/ChartPaint.h"
#include "canvas/CanvasInteraction.h"
#include "chart/OBox.h"
#include "support/Encoding.h"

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
    // Clearing the hook keeps the box from calling refresh on a view that is gone.
    box_->onRepaint = nullptr;
}

// One pixel for every three box units: a PageWidth of 2400 gives 800 pixels.
QSize ChartView::surfaceSize() const { return {box_->PageWidth / 3, box_->PageHeight / 3}; }

QPoint ChartView::toPage(QPoint viewportPos) const {
    return viewportPos + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void ChartView::refresh() {
    PaintState now = CapturePaintState(*box_);
    std::optional<std::vector<Rect>> damage;
    // Damage is worked out only inside a mouse move and against an earlier state. PaintDamage may
    // still give none, and then the whole viewport is repainted.
    if (stepping_ && requested_) damage = PaintDamage(*requested_, now);
    // Stored on every path, so the next drag step is compared with what was asked for now.
    requested_ = std::move(now);
    if (!damage) {
        viewport()->update();
        return;
    }
    QRegion region;
    for (const Rect& r : *damage) region += QRect(r.left, r.top, r.width(), r.height());
    // Damage rectangles are in page coordinates; the viewport needs them less the scroll.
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
    // The chart box's width is what the user sees of it: a paste lands at its right edge.
    box_->ClientWidth = view.width();
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
    // A page 800 wide in a 600-pixel view scrolls over 0..200; a wider view gets 0..0.
    horizontalScrollBar()->setRange(0, std::max(0, page.width() - view.width()));
    verticalScrollBar()->setRange(0, std::max(0, page.height() - view.height()));
}

void ChartView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateRanges();
}

void ChartView::scrollContentsBy(int, int) {
    // The deltas are unused: the box takes the absolute scroll bar values before the repaint.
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
        // The painter has ended by now. The fault is copied, and the view is checked again when
        // the timer fires in case it was deleted in the meantime.
        QPointer<ChartView> self(this);
        const LinkFault f = *fault;
        QTimer::singleShot(0, this, [self, f] {
            if (self) ReportLinkFault(*self->box_, f);
        });
    }
}

QString ChartView::hintAt(QPoint page) const {
    const TFigure* m = CanvasInteraction(*box_).moduleAt({page.x(), page.y()});
    if (!m) return {};
    // An empty hint shows the module's text, as the pointer's passing copies it.
    QString hint = FromCp(m->Hint.empty() ? m->Text : m->Hint);
    // CR LF is replaced first, so each pair becomes one line break rather than two.
    hint.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    hint.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return hint.trimmed();
}

bool ChartView::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QAbstractScrollArea::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QPoint page = toPage(help->pos());
    const QString hint = hintAt(page);
    if (hint.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const TFigure* m = CanvasInteraction(*box_).moduleAt({page.x(), page.y()});
    // The module's rectangle in viewport coordinates; the tip hides once the pointer leaves it. m
    // is not null here, because a non-empty hint means hintAt found a module at this same point.
    const QRect around(QPoint(m->Left, m->Top) - toPage(QPoint(0, 0)), QSize(m->Width, m->Height));
    QToolTip::showText(help->globalPos(), hint, viewport(), around);
    return true;
}

void ChartView::mousePressEvent(QMouseEvent* event) {
    lastMouse_ = toPage(event->position().toPoint());
    if (onMousePress) onMousePress(event, lastMouse_);
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
    lastMouse_ = toPage(event->position().toPoint());
    // True only while the handler runs, so a refresh it causes repaints just the damage.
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
