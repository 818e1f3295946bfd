#pragma once
// The two information reports: a module's connections and a link's points.
#include <string>

namespace qm {

class TOBox;
class TFigure;

std::string ModuleReportText(const TFigure& m);
void ModuleReport(TOBox& box, const TFigure* m);

// The selected link (LinkOwner, LinkIndex); empty when there is none.
std::string LinkReportText(const TOBox& box);
void LinkReport(TOBox& box);

}  // namespace qm
