#include "canvas/ChartView.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QWheelEvent>

#include "chart/OBox.h"
#include "support/Encoding.h"

namespace qm {

namespace {

QColor ToQColor(Colour c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

QColor FillOf(const TFigure& m, const SchemeColours& s) {
    switch (m.Typ) {
    case TypStart:
    case TypEnd: return ToQColor(s.BeginEndFill);
    case TypSequence: return ToQColor(s.SequenceFill);
    case TypDecision: return ToQColor(s.DecisionFill);
    default: return ToQColor(s.BackgroundColour);
    }
}

QPainterPath ShapeOf(const TFigure& m) {
    const QRectF r(m.Left + 0.5, m.Top + 0.5, m.Width - 1, m.Height - 1);
    QPainterPath path;
    switch (m.Typ) {
    case TypStart:
    case TypEnd: path.addRoundedRect(r, r.height() / 2, r.height() / 2); break;
    case TypDecision:
        path.moveTo(r.center().x(), r.top());
        path.lineTo(r.right(), r.center().y());
        path.lineTo(r.center().x(), r.bottom());
        path.lineTo(r.left(), r.center().y());
        path.closeSubpath();
        break;
    case TypAnnotation:
        path.moveTo(r.left() + 8, r.top());
        path.lineTo(r.left(), r.top());
        path.lineTo(r.left(), r.bottom());
        path.lineTo(r.left() + 8, r.bottom());
        break;
    default: path.addRect(r); break;
    }
    return path;
}

}  // namespace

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

void ChartView::setRenderer(Renderer r) {
    renderer_ = std::move(r);
    refresh();
}

void ChartView::refresh() { viewport()->update(); }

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

void ChartView::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), ToQColor(box_->Color));
    p.translate(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
    if (renderer_) renderer_(p, *box_);
    else PaintPlaceholder(p, *box_);
}

void ChartView::PaintPlaceholder(QPainter& p, TOBox& box) {
    const SchemeColours& s = box.colours();
    p.setRenderHint(QPainter::Antialiasing, false);

    // The page frame, as far as the page goes at this zoom.
    if (box.Zoom > 1) {
        p.setPen(QPen(ToQColor(s.BlueColour), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, (box.PageWidth >> box.Zoom) - 1, (box.PageHeight >> box.Zoom) - 1);
    }

    // Links first, the modules on top.
    p.setPen(QPen(ToQColor(box.LinkColour), 1 + (box.Pbx.Bold ? 1 : 0)));
    for (const auto& m : box.Modules()) {
        if (!m->Visible) continue;
        for (const auto& link : m->Link) {
            if (!link || link->PointCount() < 2) continue;
            QPolygon poly;
            for (int i = 0; i < link->PointCount(); ++i) poly << QPoint(link->PointAt(i).x, link->PointAt(i).y);
            p.drawPolyline(poly);
        }
    }

    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(std::max(2, box.Pbx.FontSize));
    p.setFont(font);
    for (const auto& m : box.Modules()) {
        if (!m->Visible || m->Width <= 0 || m->Height <= 0) continue;
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setBrush(m->Typ == TypAnnotation ? Qt::NoBrush : QBrush(FillOf(*m, s)));
        p.setPen(QPen(ToQColor(m->DrawColour), 1 + (box.Pbx.Bold ? 1 : 0),
                      m->Typ == TypComment ? Qt::DotLine : Qt::SolidLine));
        p.drawPath(ShapeOf(*m));
        p.setRenderHint(QPainter::Antialiasing, false);
        const bool textual = m->Typ == TypComment || m->Typ == TypAnnotation;
        QString title = FromCp(textual ? m->Text : m->Title);
        title.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        p.setPen(ToQColor(s.ForegroundColour));
        const QRect r(m->Left + 4, m->Top + 2, m->Width - 8, m->Height - 4);
        p.drawText(r, (textual ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter) | Qt::TextWordWrap, title);
    }
}

void ChartView::mousePressEvent(QMouseEvent* event) {
    lastMouse_ = toPage(event->position().toPoint());
    if (onMousePress) onMousePress(event, lastMouse_);
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
    lastMouse_ = toPage(event->position().toPoint());
    if (onMouseMove) onMouseMove(event, lastMouse_);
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
