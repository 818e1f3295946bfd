#pragma once
// The mouse wheel over a chart: the arrow head under an arrow cursor moves,
// or the zoom changes by one step per latch period.
namespace qm {

class CanvasInteraction;
class TOBox;

enum class WheelResult {
    None,        // nothing to do
    DirectEdit,  // the direct-edit editor takes the wheel (the shell sizes it)
    ArrowHead,   // an arrow head moved: the event is handled
    Zoomed,      // the zoom changed by one step, or would have but was at its end
    Latched,     // the zoom already moved in this latch period: the wheel is spent
};

// delta: positive away from the user, 120 a notch. latch: the chart's
// wheel-zoom latch, set here and cleared by the shell's timer.
WheelResult ChartWheel(TOBox& box, CanvasInteraction& mouse, int delta, bool& latch);

// The direct-edit editor under the wheel: narrower by delta div 5 (wider for a
// negative delta), never below 200; its height the same way, never below 100,
// except on a decision, whose editor keeps its height.
struct EditorSize {
    int width = 0;
    int height = 0;
};
EditorSize DirectEditorWheel(EditorSize size, int delta, bool onDecision);

}  // namespace qm
