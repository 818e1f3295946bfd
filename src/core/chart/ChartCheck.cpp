#include "chart/ChartCheck.h"

#include <vector>

#include "canvas/LinkFollow.h"
#include "chart/EraseLink.h"
#include "chart/OBox.h"
#include "support/Text.h"
#include "support/WordStacks.h"

namespace qm {

namespace {

std::string OneLine(const std::string& s) { return Flatten(s, " "); }

void PutOnPage(TOBox& box, TFigure& m) {
    if (box.OnPage(m)) return;
    // Shown even in a silent run: the user must know the module moved.
    box.dialogs().message("\"" + m.Title + "\" module is out of page.\r\r" +
                              "it is placed in the top left corner.",
                          MsgWarning);
    m.Left = 10;
    m.Top = 10;
}

void StandardSize(TOBox& box, TFigure& m) {
    if (m.Typ == TypComment || m.Typ == TypAnnotation) return;
    m.Width = box.ModuleW();
    m.Height = m.Typ == TypDecision ? box.DecisionH() : box.ModuleH();
}

// A coordinate is read as the unsigned 16-bit value the files store, so a
// negative one counts as beyond the page.
bool BadLink(const TOBox& box, const TLien& link) {
    if (link.PointsNumber < 3) return true;
    for (int k = 0; k < link.PointsNumber; ++k) {
        auto v = static_cast<std::uint16_t>(link.Points[static_cast<std::size_t>(k)]);
        if (v == 0 || v > box.PageHeight) return true;
    }
    return false;
}

void EraseBadLinks(TOBox& box, TFigure& m, bool report, const std::string& prefix) {
    for (int i = 0; i < 2; ++i) {
        if (!m.Link[i] || !BadLink(box, *m.Link[i])) continue;
        m.Link[i].reset();  // the output keeps its downstream module
        if (report)
            box.dialogs().message(prefix + "\rErasing link " + std::to_string(i) + " of \"" +
                                      OneLine(m.Title) + "\"",
                                  MsgWarning);
    }
}

void Snap(TLien& link, TWordStack& xs, TWordStack& ys) {
    for (int k = 0; k < link.PointsNumber; ++k) {
        auto& c = link.Points[static_cast<std::size_t>(k)];
        TWordStack& list = (k % 2 == 0) ? xs : ys;
        auto v = static_cast<std::uint16_t>(c);
        if (list.Ajuste(v, 5))
            c = static_cast<std::int16_t>(v);
        else
            list.Add(v);
    }
}

bool CheckUpStream(TOBox& box, TFigure& m, bool report, const std::string& prefix, TWordStack* xs,
                   TWordStack* ys) {
    bool changed = false;
    for (int pos = 0; pos < m.UpStream.Count();) {
        TFigure* u = m.UpStream[pos];
        bool known = u && box.Owns(u);
        if (!known || (u->DownStream[0] != &m && u->DownStream[1] != &m)) {
            m.UpStream.Delete(pos);
            if (known && report)
                box.dialogs().message(prefix + "\rErasing broken link :\r" + "\"" + OneLine(m.Title) +
                                          "\" --- \"" + OneLine(u->Title) + "\"",
                                      MsgWarning);
            changed = true;
            continue;
        }
        if (m.Typ == TypSequence && m.DownStream[0] == &m && m.UpStream.Count() < 2) {
            // Unlike the other reports, this one shows the title as it is.
            if (report)
                box.dialogs().message(prefix + "\rErasing incorrect link :\r" + "\"" + m.Title + "\" --- \"" +
                                          m.Title + "\"",
                                      MsgWarning);
            int before = m.UpStream.Count();
            EraseLink(box, m, 0);
            // Without a link the output would still name m, and every later
            // check would find the same incorrect link again.
            m.DownStream[0] = nullptr;
            changed = true;
            if (m.UpStream.Count() == before) ++pos;  // nothing left this position
            continue;
        }
        if (xs && ys)
            for (const auto& link : u->Link)
                if (link) Snap(*link, *xs, *ys);
        ++pos;
    }
    return changed;
}

}  // namespace

bool CheckChart(TOBox& box, bool report, const std::string& prefix, bool align) {
    if (box.discardDirectEdit) box.discardDirectEdit();
    bool result = false;
    TWordStack xs, ys;
    std::vector<TFigure*> modules;
    for (const auto& m : box.Modules()) modules.push_back(m.get());
    for (TFigure* m : modules) {
        PutOnPage(box, *m);
        StandardSize(box, *m);
        BougeLiens(box, *m, false);
        xs.Clear();
        ys.Clear();
        EraseBadLinks(box, *m, report, prefix);
        if (CheckUpStream(box, *m, report, prefix, align ? &xs : nullptr, align ? &ys : nullptr)) result = true;
    }
    // Aligning takes link ends along with the rest, off the modules they join
    // by up to 5 pixels: every end goes back onto its module.
    for (TFigure* m : modules) BougeLiens(box, *m, false);
    box.Repaint();
    return result;
}

}  // namespace qm
