/*
 * Routes the chart's mouse events to the operation that owns them. press records what the left
 * button went down on (action_, pressed_, segmentDrag_, linkPressed_). move then drives whichever
 * of these runs: the pressed module, the link being drawn, the module being placed, the segment
 * drag or the rubber band. release ends it and reconnects dangling links. hover_ and pressed_ are
 * raw pointers into the box's modules, so each one is checked with alive() before use, because a
 * hover or a drop can remove a module. cursor_ is state as well as output: a press decides by the
 * cursor the last move left.
 */
#include "canvas/CanvasInteraction.h"

#include "canvas/Cursors.h"
#include "canvas/DirectText.h"
#include "canvas/DragModules.h"
#include "canvas/LinkDrawing.h"
#include "canvas/LinkHitTest.h"
#include "canvas/LinkPixels.h"
#include "canvas/LinkTrace.h"
#include "canvas/ModuleZones.h"
#include "canvas/NudgeSegments.h"
#include "canvas/Placing.h"
#include "canvas/ReconnectDangling.h"
#include "canvas/RubberBand.h"
#include "canvas/SegmentDrag.h"
#include "canvas/SetZoom.h"
#include "chart/OBox.h"

namespace qm {

namespace {

// The 8 pixels beyond the join mark in the direction a target cursor points.
bool WithinJoinBand(int cursor, Point mark, Point mouse) {
    // beyond is the distance past the mark in the cursor's direction: with kCursorTargetRight,
    // mark.x 100 and mouse.x 106 give 6, which is inside; mouse.x 95 gives -5, which is outside.
    int beyond = 0;
    switch (cursor) {
        case kCursorTargetLeft: beyond = mark.x - mouse.x; break;
        case kCursorTargetRight: beyond = mouse.x - mark.x; break;
        case kCursorTargetUp: beyond = mark.y - mouse.y; break;
        case kCursorTargetDown: beyond = mouse.y - mark.y; break;
        default: return false;
    }
    return beyond >= 0 && beyond <= 8;
}

}  // namespace

CanvasInteraction::CanvasInteraction(TOBox& box) : box_(box) {}

// Ownership is checked without dereferencing, so a pointer to a module the box no longer holds is
// rejected rather than read.
bool CanvasInteraction::alive(const TFigure* m) const { return m && box_.Owns(m); }

TFigure* CanvasInteraction::moduleAt(Point page) const {
    const auto& modules = box_.Modules();
    // Scanning from the back returns the last created of overlapping modules, the one painted on
    // top.
    for (auto it = modules.rbegin(); it != modules.rend(); ++it) {
        const TFigure& m = **it;
        if (m.Visible && m.Bounds().contains(page)) return it->get();
    }
    return nullptr;
}

Point CanvasInteraction::DisplayedCoordinates(const TOBox& box, Point page) {
    if (box.Zoom == 0) return page;
    // Zoom 1 gives a factor of 1, zoom 2 doubles ((10,20) shows as (20,40)) and zoom 3 quadruples.
    // Multiplying rather than shifting keeps negative coordinates well defined.
    const int s = box.Zoom - 1;
    // The mouse can be left of or above the page while a button holds it.
    return {page.x * (1 << s), page.y * (1 << s)};
}

void CanvasInteraction::setCursor(int c) {
    // cursor_ mirrors what the program shows, because later presses and moves branch on it.
    cursor_ = c;
    box_.program().setCursor(c);
}

void CanvasInteraction::setHover(TFigure* m) {
    if (m == hover_) return;
    // The previous hover is cleared only if the box still owns it.
    if (alive(hover_)) hover_->PointerInside = false;
    hover_ = m;
    if (m) m->PointerInside = true;
    box_.Repaint();
}

void CanvasInteraction::press(const MouseInput& e) {
    // The hovered module may have been removed since the last event.
    if (!alive(hover_)) hover_ = nullptr;
    TFigure* m = moduleAt(e.page);
    switch (e.button) {
        case MouseButton::Left:
            if (m)
                pressModule(*m, e);
            else
                pressPage(e);
            break;
        case MouseButton::Right:
            // On a module the shell opens its menu; on the page it cancels.
            if (m) break;
            if (box_.LinkSource) CancelLinkDrawing(box_);
            if (box_.ModuleBeingPlaced) CancelPlacement(box_);
            // A segment being dragged goes on: its cursor says which way it moves.
            if (!(action_ == Action::PagePress && segmentDrag_)) setCursor(kCursorArrow);
            break;
        case MouseButton::Middle:
            if (m) break;
            // On the page, the middle button scrolls back to the origin at zoom 2 and lets the
            // shell reset its scroll bars.
            box_.HorzPos = box_.VertPos = 0;
            SetZoom(box_, 2);
            if (onScrollReset) onScrollReset();
            box_.Repaint();
            break;
        case MouseButton::None: break;
    }
}

void CanvasInteraction::pressPage(const MouseInput& e) {
    action_ = Action::PagePress;
    pressed_ = nullptr;
    if (box_.Pbx.ClickModifies) box_.Pbx.Modified = true;
    box_.Macro.Highlighted = '0';
    // While a link is being drawn, the selection is kept: the click bends or ends the link
    // instead.
    if (!box_.LinkSource) box_.DeselectAll();
    if (cursor_ == kCursorBusy) setCursor(kCursorArrow);
    if (box_.LinkSource) {
        box_.MousePoint = e.page;
        // A target cursor, left by the last move through TargetCursor, means the pointer is on
        // another link, so the click joins it; any other cursor adds a bend.
        if (IsTargetCursor(cursor_))
            EndLinkOnLink(box_);
        else
            AddBend(box_);
        ReconnectDangling(box_);
        return;
    }
    // The cursor PointerOverPage set on the last move chooses between a segment drag and a rubber
    // band.
    segmentDrag_ = cursor_ == kCursorHSize || cursor_ == kCursorVSize || cursor_ == kCursorInsert;
    PressPage(box_, cursor_);
    if (!segmentDrag_) StartBand(box_, e.page);
    // Once the module is dropped, cursor_ returns to the arrow without telling the program.
    if (box_.ModuleBeingPlaced && DropPlacedModule(box_, e.page) == DropResult::Placed) {
        ReconnectDangling(box_);
        cursor_ = kCursorArrow;
    }
}

void CanvasInteraction::pressModule(TFigure& m, const MouseInput& e) {
    if (box_.PreviewChart) return;
    box_.CurrentModule = &m;
    box_.AutoLinkSource = &m;
    // The cursor is the one the pointer shows over this spot of the module.
    if (hover_ != &m) {
        setHover(&m);
        const Hover h = HoverModule(box_, m, {e.page.x - m.Left, e.page.y - m.Top}, false, false);
        setCursor(h.cursor);
        if (h.moduleGone) {
            hover_ = nullptr;
            return;
        }
    }
    const int shown = cursor_;
    // An arrow cursor over an output only shows a hint; the wheel is what moves the head.
    if (IsArrowCursor(shown)) {
        if (box_.LinkSource)
            box_.dialogs().message("You cannot enter by an output..", MsgWarning);
        else
            box_.dialogs().message("Mouse wheel for arrow head moving", MsgInformation);
        return;
    }
    // Control-click flips the module's drawing colour between foreground and selection colour and
    // starts nothing else.
    if (e.control) {
        m.DrawColour = box_.IsSelected(m) ? box_.colours().ForegroundColour : box_.colours().SelectionColour;
        box_.Repaint();
        return;
    }
    box_.HoldCount = 0;
    // A link starts only with the output armed, the cross cursor and no link in progress.
    // linkPressed_ lets release end the link on the module it is dragged to.
    if (box_.OutputArmed && shown == kCursorCross && !box_.LinkSource) {
        StartLink(box_, m);
        linkPressed_ = true;
        return;
    }
    if (box_.LinkSource) {
        EndLinkOnModule(box_, m);
        return;
    }
    // Only the move cursor starts a module drag.
    if (shown != kCursorMove) return;
    action_ = Action::ModulePress;
    pressed_ = &m;
    PressModule(box_, m, e.page);
}

void CanvasInteraction::move(const MouseInput& e) {
    box_.MousePoint = e.page;
    if (onCoordinates) onCoordinates(DisplayedCoordinates(box_, e.page));
    if (!alive(hover_)) hover_ = nullptr;
    // While the left button stays down after a module press, that module takes the events even
    // outside its bounds.
    if (action_ == Action::ModulePress && alive(pressed_) && e.leftHeld) {
        // The pressed module keeps the mouse until the button comes up.
        moveOverModule(*pressed_, e);
        return;
    }
    // During a held page press, modules under the pointer are ignored so that the band or segment
    // drag keeps the events.
    TFigure* m = action_ == Action::PagePress && e.leftHeld ? nullptr : moduleAt(e.page);
    // With no button held in direct text mode, a module takes the editor and shows kCursorNo. Over
    // the page the editor may close.
    if (direct_ && direct_->on() && !e.anyHeld) {
        if (m) {
            direct_->overModule(*m);
            setCursor(kCursorNo);
            return;
        }
        direct_->overPage();
    }
    setHover(m);
    if (m)
        moveOverModule(*m, e);
    else
        movePage(e);
}

void CanvasInteraction::moveOverModule(TFigure& m, const MouseInput& e) {
    if (box_.PreviewChart) return;
    NudgeSegments(box_, m);
    const bool pressed = action_ == Action::ModulePress && pressed_ == &m;
    const Hover h = HoverModule(box_, m, {e.page.x - m.Left, e.page.y - m.Top}, e.anyHeld, pressed);
    setCursor(h.cursor);
    if (h.moduleGone) {
        if (hover_ == &m) hover_ = nullptr;
        if (pressed_ == &m) pressed_ = nullptr;
        return;
    }
    // endsMove stops here only for a module that is not pressed.
    if (h.endsMove && !pressed) return;
    if (pressed) DragModule(box_, m, e.page);
}

void CanvasInteraction::movePage(const MouseInput& e) {
    if (box_.LinkSource) {
        FollowLink(box_, e.page);
        setCursor(TargetCursor(e.page));
        return;
    }
    if (box_.ModuleBeingPlaced) {
        FollowPlacement(box_, e.page);
        cursor_ = kCursorHidden;
        return;
    }
    if (action_ == Action::PagePress && e.leftHeld) {
        if (segmentDrag_) {
            const int c = DragSegment(box_, e.page, cursor_);
            // The program is told only of a change, not on every move.
            if (c != cursor_) setCursor(c);
        } else {
            MoveBand(box_, e.page);
        }
        return;
    }
    if (cursor_ == kCursorBusy) return;
    const int c = PointerOverPage(box_, e.page);
    if (c != cursor_) setCursor(c);
}

int CanvasInteraction::TargetCursor(Point page) {
    // Over another link a click joins it: the target cursor points at it.
    box_.MousePoint = page;
    const int snapped = Snap(box_);
    const bool onSegment = snapped == kSnapVertical || snapped == kSnapHorizontal;
    // Staying on a segment keeps the target cursor already shown, and with it the join mark set at
    // the first hit.
    if (onSegment && IsTargetCursor(cursor_)) return cursor_;
    if (onSegment && LinkHitTest(box_, true, 4)) {
        box_.JoinMark = box_.SnapPoint;
        if (snapped == kSnapVertical)
            return box_.SnapPoint.x < box_.LastBend.x ? kCursorTargetLeft : kCursorTargetRight;
        return box_.Elbow.y > box_.SnapPoint.y ? kCursorTargetUp : kCursorTargetDown;
    }
    // Just past the link the target stays, within 8 pixels beyond the mark
    // in the cursor's direction: a hand that overshoots a little still joins.
    if (IsTargetCursor(cursor_) && WithinJoinBand(cursor_, box_.JoinMark, page)) return cursor_;
    return kCursorArrow;
}

void CanvasInteraction::release(const MouseInput& e) {
    if (e.button != MouseButton::Left) return;
    // action_ is reset before the branches, so no return below leaves a press pending.
    const Action was = action_;
    action_ = Action::None;
    if (was == Action::ModulePress && alive(pressed_)) {
        TFigure& m = *pressed_;
        pressed_ = nullptr;
        ReleaseModule(box_, m);
        ReconnectDangling(box_);
        return;
    }
    pressed_ = nullptr;
    const bool linkPressed = linkPressed_;
    linkPressed_ = false;
    // A link pressed out of an output and dragged onto another module ends
    // there, as a second click would end it.
    if (linkPressed && box_.LinkSource) {
        TFigure* m = moduleAt(e.page);
        if (m && m != box_.LinkSource) EndLinkOnModule(box_, *m);
        return;
    }
    // A press on a module that started no drag still ends like one.
    if (was != Action::PagePress) {
        if (TFigure* m = moduleAt(e.page)) {
            ReleaseModule(box_, *m);
            ReconnectDangling(box_);
        }
        return;
    }
    // A page press ends with the segment release and the band end both called; the cursor returns
    // to the arrow.
    ReleaseSegment(box_, e.page, cursor_);
    segmentDrag_ = false;
    cursor_ = kCursorArrow;
    EndBand(box_);
}

bool CanvasInteraction::wheelOnArrow(int delta) {
    if (!IsArrowCursor(cursor_) || delta == 0) return false;
    TFigure* m = box_.CurrentModule;
    if (!alive(m)) return false;
    // kCursorArrowDown moves output 0 and the side arrows move output 1. A negative delta (towards
    // the user) advances the head by one point.
    const int output = cursor_ == kCursorArrowDown ? 0 : 1;
    return MoveArrowHead(box_, *m, output, delta < 0 ? 1 : -1);
}

void CanvasInteraction::doubleClick(const MouseInput& e) {
    if (e.button != MouseButton::Left) return;
    TFigure* m = moduleAt(e.page);
    if (!m) {
        // Off a module, a double click acts as a single press.
        press(e);  // the page takes a second click as a click
        return;
    }
    box_.CurrentModule = m;
    // The shell's handler wins over the program's editModule; with neither set, nothing happens.
    if (onModuleDoubleClick)
        onModuleDoubleClick(*m);
    else if (box_.program().editModule)
        box_.program().editModule(*m);  // the module properties
}

}  // namespace qm
