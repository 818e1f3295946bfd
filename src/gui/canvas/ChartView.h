#pragma once
// The widget that shows one chart box in a tab: a scrollable page of
// PageWidth/3 x PageHeight/3 pixels. Scrolling is reported to the chart box
// (HorzPos, VertPos); the chart asks for repaints through TOBox::Repaint.
#include <QAbstractScrollArea>
#include <functional>
#include <optional>

#include "canvas/PaintDamage.h"

namespace qm {

class TOBox;

class ChartView : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Mouse entry points for the editing tools, with the page position.
    using MouseHandler = std::function<void(QMouseEvent* event, QPoint page)>;

    explicit ChartView(TOBox& box, QWidget* parent = nullptr);
    ~ChartView() override;

    TOBox& box() const { return *box_; }
    QSize surfaceSize() const;
    // The last mouse position on the page (for the coordinates label).
    QPoint lastMousePage() const { return lastMouse_; }
    QPoint toPage(QPoint viewportPos) const;

    MouseHandler onMousePress, onMouseMove, onMouseRelease, onDoubleClick;
    std::function<void(QWheelEvent*)> onWheel;

    // Repaints the visible part of the page. During a mouse move (a drag step)
    // only what changed since the last refresh is repainted.
    void refresh();
    // Scrolls to the chart box's HorzPos and VertPos.
    void followBoxScroll();
    // The tool tip of the module at a page position (empty over the page).
    QString hintAt(QPoint page) const;

protected:
    // Tool tips: the hint of the module under the pointer.
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void updateRanges();

    TOBox* box_;
    QPoint lastMouse_;
    bool stepping_ = false;                 // inside a mouse move
    std::optional<PaintState> requested_;   // the chart as the last refresh asked it shown
};

}  // namespace qm
