/*
 * Builds the text of the module and link information reports and shows it in an information
 * message. Lines are separated by '\r', and titles are flattened to one line with spaces. The link
 * report relies on the box's current LinkOwner and LinkIndex. ModuleReport and LinkReport return
 * silently when there is no module or link to report.
 */
#include "chart/ModuleReports.h"

#include "chart/OBox.h"
#include "support/Text.h"

namespace qm {

namespace {

std::string OneLine(const std::string& title) { return Flatten(title, " "); }

}  // namespace

std::string ModuleReportText(const TFigure& m) {
    std::string up;
    if (m.UpStream.Vide()) {
        up = "None";
    } else {
        up = "\r";
        for (int k = 0; k < m.UpStream.Count(); ++k) {
            const TFigure* u = m.UpStream[k];
            // A null upstream entry still gets its numbered line, with an empty title.
            up += std::to_string(k) + " : \"" + (u ? OneLine(u->Title) : std::string()) + "\"\r";
        }
    }
    std::string down;
    if (!m.DownStream[0] && !m.DownStream[1]) {
        down = "None";
    } else {
        down = "\r";
        // A decision lists Yes for output 0 and No for output 1; a sequence with only output 1 set
        // reports None.
        if (m.Typ == TypDecision) {
            if (m.DownStream[0]) down += "Yes : \"" + OneLine(m.DownStream[0]->Title) + "\"\r";
            if (m.DownStream[1]) down += "No  : \"" + OneLine(m.DownStream[1]->Title) + "\"\r";
        } else if (m.DownStream[0]) {
            down += "      \"" + OneLine(m.DownStream[0]->Title) + "\"\r";
        } else {
            down = "None";
        }
    }
    return "Position: x=" + std::to_string(m.Left) + " y=" + std::to_string(m.Top) + "\r\r" +
           "Modules linked to \"" + OneLine(m.Title) + "\" :\r\r" + "Upstream: " + up +
           "\rDownstream: " + down;
}

void ModuleReport(TOBox& box, const TFigure* m) {
    if (!m || !box.Owns(m)) return;
    box.dialogs().message(ModuleReportText(*m), MsgInformation);
}

std::string LinkReportText(const TOBox& box) {
    const TFigure* owner = box.LinkOwner;
    if (!owner || !box.Owns(owner) || box.LinkIndex < 0 || box.LinkIndex > 1) return {};
    const TLien* link = owner->Link[box.LinkIndex].get();
    if (!link) return {};
    std::string text;
    if (const TFigure* d = owner->DownStream[box.LinkIndex]) {
        // The heading appears only when the link has a downstream module; the point table follows
        // either way.
        text = std::string("Link points ") + (box.LinkIndex == 1 ? "reverse (no)" : "direct (yes)") +
               "\rde \"" + owner->Title + "\" \xE0 \"" + d->Title + "\" :\r\r" + "n\t  x\t  y\r\r";
    }
    for (int p = 0; p < link->PointCount(); ++p) {
        Point pt = link->PointAt(p);
        text += std::to_string(p) + "\t" + std::to_string(pt.x) + "\t" + std::to_string(pt.y) + "\r";
    }
    return text;
}

void LinkReport(TOBox& box) {
    std::string text = LinkReportText(box);
    if (!text.empty()) box.dialogs().message(text, MsgInformation);
}

}  // namespace qm
