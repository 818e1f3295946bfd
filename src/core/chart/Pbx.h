#pragma once
// TPbx: the drawing surface of a chart; owns the modules in creation order.
#include <cstdint>
#include <memory>
#include <vector>

#include "chart/Figure.h"

namespace qm {

class TPbx {
public:
    static constexpr int kMaxModules = 255;

    std::vector<std::unique_ptr<TFigure>> Modules;
    bool Modified = false;
    std::int8_t PrintShift = 0;  // set by the print preview only
    int FontSize = 8;            // points, follows the zoom
    bool Bold = false;

    // What the view and the mouse work are doing; the drawing reads it.
    bool AutoLink = false;              // the auto-link option
    bool Scrolling = false;             // between the first scroll message and the last
    bool DirectEdit = false;            // the direct text editor is on
    bool SelectionDrag = false;         // a rubber-band selection is being dragged
    bool GridShown = false;             // the grid is wanted on the next paint
    bool RenderingToTarget = false;     // the chart is being drawn onto a picture or page
    bool CopyFrameShown = false;        // the red frame of a picture copy
    Rect CopyFrame;
};

}  // namespace qm
