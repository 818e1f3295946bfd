#pragma once
// TPbx: the drawing surface of a chart; owns the modules in creation order.
#include <cstdint>
#include <memory>
#include <utility>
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
    bool ClickModifies = false;         // direct edit was used: a click on the page marks the chart modified
    bool SelectionDrag = false;         // selected modules are being dragged together
    bool DragMovedLinks = false;        // the drag moved arrows: they show red until the release
    bool GridShown = false;             // the grid is wanted on the next paint
    bool RenderingToTarget = false;     // the chart is being drawn onto a picture or page
    bool CopyFrameShown = false;        // the red frame of a picture copy
    Rect CopyFrame;

    // Overlays of the mouse work, painted over the chart.
    Point GroupAnchor;                  // reference of a selection drag; (0, 0) when none runs
    bool BandShown = false;             // the rubber band, from BandStart to BandEnd
    Point BandStart;
    Point BandEnd;
    bool OutlineShown = false;          // dotted red outline of the module being placed
    Rect Outline;                       // left, top, right, bottom of that outline

    // Dragging a link segment (cleared after every release).
    Point DragAnchor;                   // old x of a vertical segment, or old y of a horizontal one
    Point DragTarget;
    bool DragVertical = false;
    bool PagePressed = false;           // the left button is held on the page
    int PressMoves = 0;                 // moves while pressed with the insert cursor
    bool LinkMenu = false;              // the right button opens the link menu, not the page menu

    // Links flashed after a dangling macro arrow found its module: (module, output).
    std::vector<std::pair<const TFigure*, int>> FlashLinks;
    Colour FlashColour = 0;
};

}  // namespace qm
