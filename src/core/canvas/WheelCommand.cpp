/*
 * ChartWheel routes the wheel to the direct editor, to the arrow head or to a latched one-step
 * zoom, and DirectEditorWheel computes the editor's new size.
 */
#include "canvas/WheelCommand.h"

#include <algorithm>

#include "canvas/CanvasInteraction.h"
#include "canvas/Cursors.h"
#include "canvas/SetZoom.h"
#include "chart/OBox.h"

namespace qm {

WheelResult ChartWheel(TOBox& box, CanvasInteraction& mouse, int delta, bool& latch) {
    if (box.Pbx.DirectEdit) return WheelResult::DirectEdit;
    // Without a current module, the link owner becomes current; with neither, the wheel does
    // nothing.
    if (!box.CurrentModule) box.CurrentModule = box.LinkOwner;
    if (!box.CurrentModule) return WheelResult::None;
    if (IsArrowCursor(mouse.cursor()))
        return mouse.wheelOnArrow(delta) ? WheelResult::ArrowHead : WheelResult::None;
    if (mouse.cursor() != kCursorArrow) return WheelResult::None;
    if (latch) return WheelResult::Latched;
    // A positive delta zooms in toward 0, and Zoomed is returned even when the zoom is already at
    // its end.
    if (delta > 0)
        ZoomIn(box);
    else
        ZoomOut(box);
    latch = true;
    return WheelResult::Zoomed;
}

EditorSize DirectEditorWheel(EditorSize size, int delta, bool onDecision) {
    // One notch of 120 gives a step of 24, so a 400×300 editor becomes 376×276.
    const int step = delta / 5;
    size.width = std::max(200, size.width - step);
    if (!onDecision) size.height = std::max(100, size.height - step);
    return size;
}

}  // namespace qm
