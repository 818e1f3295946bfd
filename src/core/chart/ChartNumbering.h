#pragma once
// Which modules a chart stream or text holds, and their numbers in it.
#include <unordered_map>
#include <vector>

namespace qm {

class TOBox;
class TFigure;

struct ChartNumbering {
    std::vector<TFigure*> written;                    // in module order
    std::unordered_map<const TFigure*, int> numbers;  // module -> number
    int NumberOf(const TFigure* m) const {
        auto it = numbers.find(m);
        return it == numbers.end() ? -1 : it->second;
    }
};

// Modules with a valid title (and selected, when asked), numbered 0, 1, 2...
// Sets each written module's Number.
ChartNumbering NumberModules(const TOBox& box, bool selectionOnly);

}  // namespace qm
