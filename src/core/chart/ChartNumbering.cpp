#include "chart/ChartNumbering.h"

#include "chart/OBox.h"
#include "support/Text.h"

namespace qm {

ChartNumbering NumberModules(const TOBox& box, bool selectionOnly) {
    ChartNumbering n;
    for (const auto& m : box.Modules()) {
        if (!ValidTitle(m->Title)) continue;
        // Not on the chart until it is dropped.
        if (m.get() == box.ModuleBeingPlaced) continue;
        if (selectionOnly && !box.IsSelected(*m)) continue;
        if (n.written.size() >= 255) break;  // a byte counts them
        m->Number = static_cast<std::uint8_t>(n.written.size());
        n.written.push_back(m.get());
    }
    return n;
}

}  // namespace qm
