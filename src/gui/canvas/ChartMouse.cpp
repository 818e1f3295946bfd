/*
 * Turns a ChartView's Qt mouse events into MouseInput values for a CanvasInteraction built on the
 * view's chart box. The constructor installs the view's four mouse handlers, and each passes the
 * page position the view already worked out through Translate. It also lets the interaction move
 * the view's scroll bars through followBoxScroll. As a child of the view, it is deleted with it.
 */
#include "canvas/ChartMouse.h"

#include <QMouseEvent>

#include "canvas/ChartView.h"

namespace qm {

namespace {

MouseButton ButtonOf(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return MouseButton::Left;
        case Qt::RightButton: return MouseButton::Right;
        case Qt::MiddleButton: return MouseButton::Middle;
        default: return MouseButton::None;
    }
}

}  // namespace

MouseInput ChartMouse::Translate(const QMouseEvent& event, QPoint page) {
    MouseInput e;
    // Qt reports no button on a move, so a move's button is None; leftHeld and anyHeld come from
    // the held-button state instead.
    e.button = ButtonOf(event.button());
    e.page = {page.x(), page.y()};
    e.leftHeld = event.buttons() & Qt::LeftButton;
    e.anyHeld = event.buttons() != Qt::NoButton;
    e.control = event.modifiers() & Qt::ControlModifier;
    return e;
}

ChartMouse::ChartMouse(ChartView& view) : QObject(&view), interaction_(view.box()) {
    view.onMousePress = [this](QMouseEvent* e, QPoint p) { interaction_.press(Translate(*e, p)); };
    view.onMouseMove = [this](QMouseEvent* e, QPoint p) { interaction_.move(Translate(*e, p)); };
    view.onMouseRelease = [this](QMouseEvent* e, QPoint p) { interaction_.release(Translate(*e, p)); };
    view.onDoubleClick = [this](QMouseEvent* e, QPoint p) { interaction_.doubleClick(Translate(*e, p)); };
    interaction_.onScrollReset = [&view] { view.followBoxScroll(); };
}

}  // namespace qm
