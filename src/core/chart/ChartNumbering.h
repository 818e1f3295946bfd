#pragma once
// Which modules a chart stream or text holds, and their numbers in it.
#include <vector>

#include "chart/Figure.h"

namespace qm {

class TOBox;
class TFigure;

struct ChartNumbering {
    std::vector<TFigure*> written;  // in module order; index = number

    // A written module carries its number; any other module is not found there.
    int NumberOf(const TFigure* m) const {
        if (!m || m->Number >= written.size() || written[m->Number] != m) return -1;
        return m->Number;
    }
};

// Modules with a valid title (and selected, when asked), numbered 0, 1, 2...
// Sets each written module's Number.
ChartNumbering NumberModules(const TOBox& box, bool selectionOnly);

}  // namespace qm
