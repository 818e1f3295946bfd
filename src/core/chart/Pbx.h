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
};

}  // namespace qm
