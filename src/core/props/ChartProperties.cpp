/*
 * Converts the chart's sizes, grid and display bits into the property dialog's slider and check
 * box positions, and writes them back. Opening pushes one snapshot. Each setter then marks the
 * chart modified, writes its field and repaints, except the black background, which goes through
 * SetScheme.
 */
#include "props/ChartProperties.h"

#include "chart/ChartCheck.h"
#include "chart/OBox.h"
#include "chart/SnapshotTable.h"
#include "props/WidthCentring.h"

namespace qm {

namespace {

int Clamp(int v, int max) { return v < 0 ? 0 : v > max ? max : v; }

void SetBit(TOBox& box, std::uint16_t bit, bool on) {
    if (on) box.Background |= bit;
    else box.Background &= static_cast<std::uint16_t>(~bit);
}

}  // namespace

ChartPropertiesView ReadChartProperties(const TOBox& box) {
    ChartPropertiesView v;
    // Each slider counts steps above a base: a module width of 620 reads (620 - 300) / 80 = 4.
    // Widths between steps round down, and widths below 300 read 0.
    v.width = Clamp((static_cast<int>(box.ModuleWidth) - 300) / 80, kWidthSliderMax);
    v.height = Clamp((static_cast<int>(box.ModuleHeight) - 160) / 20, kHeightSliderMax);
    v.arrowSize = Clamp((static_cast<int>(box.ArrowHeadSize) - 20) / 4, kArrowSizeSliderMax);
    v.fullArrowHead = box.FullArrowHead;
    v.blackBackground = box.Color == kBlackScheme.BackgroundColour;
    v.gridContrast = box.Grid == kGridMaxi ? kGridContrastMax
                                           : Clamp(static_cast<int>(box.Grid / kGridStep), kGridContrastMax);
    v.noColour = (box.Background & kBackgroundMonochrome) != 0;
    v.shadows = (box.Background & kBackgroundShadows) != 0;
    return v;
}

ChartPropertiesView OpenChartProperties(TOBox& box) {
    SnapshotBefore(box, EditOp::ChartProperties);
    return ReadChartProperties(box);
}

bool SetGridContrast(TOBox& box, int position) {
    box.Pbx.Modified = true;
    position = Clamp(position, kGridContrastMax);
    // The top position means kGridMaxi rather than a multiple of kGridStep, matching how
    // ReadChartProperties reads it. Position 0 gives a grid of 0, so GridShown goes off.
    box.Grid = position == kGridContrastMax ? kGridMaxi : static_cast<Colour>(position) * kGridStep;
    box.Pbx.GridShown = box.Grid != 0;
    box.Repaint();
    return true;
}

void SetModuleWidthPosition(TOBox& box, int position) {
    box.Pbx.Modified = true;
    // The old width is taken before the write so the centring can compare it with the new one.
    const int old = box.ModuleWidth;
    box.ModuleWidth = static_cast<std::uint16_t>(Clamp(position, kWidthSliderMax) * 80 + 300);
    CentreAfterWidthChange(box, old);
    CheckChart(box, false, "");
    box.Repaint();
}

void SetModuleHeightPosition(TOBox& box, int position) {
    box.Pbx.Modified = true;
    // Unlike the width, a height change re-centres nothing before the check.
    box.ModuleHeight = static_cast<std::uint16_t>(Clamp(position, kHeightSliderMax) * 20 + 160);
    CheckChart(box, false, "");
    box.Repaint();
}

void SetArrowSizePosition(TOBox& box, int position) {
    box.Pbx.Modified = true;
    box.ArrowHeadSize = static_cast<std::uint8_t>(Clamp(position, kArrowSizeSliderMax) * 4 + 20);
    box.Repaint();
}

void SetFullArrowHead(TOBox& box, bool full) {
    box.Pbx.Modified = true;
    box.FullArrowHead = full;
    box.Repaint();
}

// The three display flags travel with the chart file too: they mark the chart
// modified like the other controls, or closing would lose them unasked.
void SetBlackBackground(TOBox& box, bool black) {
    box.Pbx.Modified = true;
    SetBit(box, kBackgroundBlack, black);
    box.SetScheme(black);
}

void SetNoColour(TOBox& box, bool on) {
    box.Pbx.Modified = true;
    SetBit(box, kBackgroundMonochrome, on);
    box.Repaint();
}

void SetShadows(TOBox& box, bool on) {
    box.Pbx.Modified = true;
    SetBit(box, kBackgroundShadows, on);
    box.Repaint();
}

void MakePendingRepaint(TOBox& box) {
    // The repaint that follows is drawn with GridShown off.
    box.Pbx.GridShown = false;
    box.Repaint();
}

bool PositionStep(TOBox& box, ArrowKey direction, bool large) {
    return ArrowKeyMove(box, direction, large);
}

ChartToolbarState CloseChartProperties(TOBox& box) {
    box.Pbx.GridShown = false;
    box.Repaint();
    // The monochrome and shadow bits for the toolbar, read after the grid flag is cleared.
    return {(box.Background & kBackgroundMonochrome) != 0, (box.Background & kBackgroundShadows) != 0};
}

}  // namespace qm
