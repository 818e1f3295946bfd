#include "canvas/ChartPainter.h"

#include "canvas/Canvas.h"
#include "canvas/GridAndPage.h"
#include "canvas/ModulePainter.h"
#include "canvas/Overlays.h"
#include "canvas/PaintDamage.h"
#include "chart/OBox.h"

namespace qm {

namespace {

constexpr Colour kCopyFrameColour = 0x0000FF;  // red

// Clears a flag for the time of a call, even when the call throws.
class TargetScope {
public:
    explicit TargetScope(TOBox& box) : box_(box), was_(box.Pbx.RenderingToTarget) {
        box.Pbx.RenderingToTarget = true;
    }
    ~TargetScope() { box_.Pbx.RenderingToTarget = was_; }

private:
    TOBox& box_;
    bool was_;
};

}  // namespace

std::optional<LinkFault> PaintChartBox(TOBox& box, Canvas& c, const ScreenArea& area) {
    c.brush = Brush{box.Color, true};
    c.fillRect(area.visible);
    if (box.ModuleDragging || box.Pbx.GridShown) DrawGrid(box, c, box.ModuleDragging);

    // What lies wholly outside the area cannot change a pixel of it.
    auto shown = [&](const TFigure& m) { return m.Visible && Intersects(ModuleExtent(box, m), area.visible); };
    for (const auto& m : box.Modules())
        if (shown(*m)) PaintModuleShadow(box, *m, c);
    std::vector<LinkFault> faults = DrawAllLinks(box, c, false, false, &area.visible);
    DrawPageFrame(box, c, area.boxTop, area.boxHeight);
    for (const auto& m : box.Modules())
        if (shown(*m)) PaintModule(box, *m, c, false);

    if (box.Pbx.CopyFrameShown) {
        c.pen = Pen{kCopyFrameColour, 1};
        const Rect& r = box.Pbx.CopyFrame;
        c.polyline({{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom},
                    {r.left, r.top}});
    }
    if (box.Pbx.SelectionDrag) DrawGrid(box, c, true);
    PaintOverlays(box, c);
    if (faults.empty()) return std::nullopt;
    return faults.front();
}

std::vector<LinkFault> RenderChartOnTarget(TOBox& box, Canvas& c, bool selectedOnly) {
    TargetScope scope(box);
    auto drawn = [&](const TFigure& m) { return m.Visible && (!selectedOnly || box.IsSelected(m)); };
    // The screen's layers: a module's shadow falls over the first pixels of the
    // link leaving it, so shadows go down before the links, modules after them.
    for (const auto& m : box.Modules())
        if (drawn(*m)) PaintModuleShadow(box, *m, c);
    std::vector<LinkFault> faults = DrawAllLinks(box, c, true, selectedOnly);
    for (const auto& m : box.Modules())
        if (drawn(*m)) PaintModule(box, *m, c, true);
    return faults;
}

}  // namespace qm
