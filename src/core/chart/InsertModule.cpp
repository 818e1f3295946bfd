/*
 * Inserts a new sequence or decision module into the arrow found again by the link hit test. It
 * checks the hit: a vertical segment, a downstream module, top-to-bottom flow and enough height.
 * It then creates the module, centres it on the segment, and asks LinkStructureCode whether the
 * surrounding macro-structure refuses the insertion. On a refusal the new module is destroyed and
 * a warning is shown. Otherwise the upstream links are rewired to the new module, its own link to
 * the old target is traced, and JoinGroup may make it a group member.
 */
#include "chart/InsertModule.h"

#include "canvas/LinkHitTest.h"
#include "canvas/LinkTrace.h"
#include "chart/ChartCheck.h"
#include "chart/ConnectOutput.h"
#include "chart/CreateModule.h"
#include "chart/JoinGroup.h"
#include "chart/LinkStructure.h"
#include "chart/OBox.h"
#include "chart/SnapshotTable.h"

namespace qm {

namespace {

bool In(char c, char lo, char hi) { return c >= lo && c <= hi; }

// Why a sequence may not go into this link of a structure ("" when it may).
std::string MacroRefusal(const TFigure& a, int output, const TFigure& t, char code, int hits) {
    const bool refused = (a.Typ == TypDecision && t.Typ == TypDecision) ||
                         ((In(code, '1', '7') || code == 'C' || code == 'D') && hits > 1) ||
                         ((code == '8' || code == '9') && a.Typ == TypDecision && output == 0) ||
                         ((code == 'A' || code == 'B') && t.Typ == TypDecision);
    return refused ? "here: macro would bee altered" : "";
}

// The group an inserted member joins: its upstream module's, or the target's
// when the upstream module belongs to no group.
char GroupOf(const TFigure& a, const TFigure& t) {
    return IsMacroMember(a) ? GroupLetter(a) : GroupLetter(t);
}

}  // namespace

std::string InsertModule(TOBox& box, std::uint8_t typ, bool insertCursor) {
    // Reset first so that the early returns leave no stale structure code or current module
    // behind.
    box.InsertMacroCode = '0';
    box.CurrentModule = nullptr;
    std::string r;
    TFigure* m = nullptr;
    if (typ != TypSequence && typ != TypDecision) return r;
    // With this reason set, the hit test is skipped and only the warning at the end is shown.
    if (!box.VerticalHit && !insertCursor) r = "in horizontaly segment";

    // With no link at the snap point, the chart is checked and an empty reason is returned without
    // any message.
    if (r.empty() && !LinkHitTest(box, true, 0)) {
        CheckChart(box, false, "");
        return r;
    }
    TFigure* a = box.LinkOwner;
    const int i = box.LinkIndex;
    const int j = box.HitSegment;
    const int hits = box.LinkHits;
    TLien* link = r.empty() ? a->Link[i].get() : nullptr;
    TFigure* t = r.empty() ? a->DownStream[i] : nullptr;
    int x = 0, y1 = 0, y2 = 0, x3 = 0;
    if (r.empty() && !t) r = "here because causality";
    if (r.empty()) {
        // Points holds x,y pairs and j indexes the hit segment's first x: its y is at j+1 and the
        // segment end's y at j+3, and x3 is the next point's x, or 0 when the link ends there.
        x = link->Points[static_cast<std::size_t>(j)];
        y1 = link->Points[static_cast<std::size_t>(j + 1)];
        y2 = link->Points[static_cast<std::size_t>(j + 3)];
        x3 = j + 4 < link->PointsNumber ? link->Points[static_cast<std::size_t>(j + 4)] : 0;
        if (y1 >= y2) r = "here because the causal flow circulates from bottom to top";
    }
    // With ModuleH() 40 and y1 100, y2 must exceed 150 to leave room for the module plus 10.
    if (r.empty() && box.ModuleH() + y1 + 10 >= y2) r = "here : height is insufficient";
    if (r.empty()) {
        SnapshotBefore(box, EditOp::InsertModule);
        m = CreateModule(box, typ, 0x8000);
        if (!m) {
            r = "here : placement error";
        } else {
            m->Visible = true;  // placed without asking
            box.ModuleBeingPlaced = nullptr;
            box.CurrentModule = m;
            // Centres the module on the segment: x 200 with Width 80 gives Left 160; y1 100, y2
            // 300 and Height 40 give Top 180.
            m->Left = x - m->Width / 2;
            m->Top = y1 + (y2 - y1 - m->Height) / 2;
        }
    }
    if (r.empty()) {
        const char c = LinkStructureCode(box, a, t, hits);
        box.InsertMacroCode = c;
        // Inside a structure a decision is always refused; a sequence is refused only for the
        // cases MacroRefusal lists.
        if (c > '0') {
            r = typ == TypDecision ? "of decision in the \"" + t->Title + "\" macro"
                                   : MacroRefusal(*a, i, *t, c, hits);
        }
    }
    if (!r.empty()) {
        if (m) DestroyModule(box, m);
        box.InsertMacroCode = '0';
        box.dialogs().message("Cannot insert a module " + r, MsgWarning);
        return r;
    }

    // The arrow now enters the new module where it entered t.
    const char group = GroupOf(*a, *t);
    int keptHeadDistance = 0;
    t->UpStream.Replace(a, m);
    // With a single link through the hit point, that link is cut after the hit segment's start and
    // connected to m, and the head's distance from its end is remembered for m's new link.
    if (hits == 1) {
        keptHeadDistance = link->PointsNumber - link->HeadIndex();
        link->PointsNumber = static_cast<std::uint8_t>(j + 2);
        ConnectOutput(box, *a, i, *m);
    } else {
        // When several links meet at the hit point, m takes over all of t's upstream modules (a
        // stands where Replace put m), and each of them that pointed at t is redirected to m, with
        // its last y moved to m's top.
        for (TFigure* u : t->UpStream) m->AddUpStream(u == m ? a : u);
        for (int k = 0; k < m->UpStream.Count(); ++k) {
            TFigure* u = m->UpStream[k];
            // The first upstream sequence found inside a structure makes m join the group, and the
            // code is cleared so that the joins further down are skipped.
            if (box.InsertMacroCode > '0' && u->Typ == TypSequence) {
                JoinGroup(box, group, *m);
                box.InsertMacroCode = '0';
            }
            for (int o = 0; o < 2; ++o) {
                if (u->DownStream[o] != t) continue;
                u->DownStream[o] = m;
                if (TLien* ul = u->Link[o].get(); ul && ul->PointsNumber >= 2)
                    ul->Points[static_cast<std::size_t>(ul->PointsNumber - 1)] = static_cast<std::int16_t>(m->Top);
                break;
            }
        }
    }
    TraceLink(box, m, t, 0, false, x3);
    if (hits == 1 && m->Link[0]) {
        int head = m->Link[0]->PointsNumber - keptHeadDistance;
        // The kept distance is applied only when it puts the head between the second point and the
        // last point of m's link.
        if (head >= 2 && head <= m->Link[0]->PointsNumber - 2) m->Link[0]->Head = static_cast<std::uint8_t>(head);
    }
    const char code = box.InsertMacroCode;
    // Codes 1 to 7 and A to E join the group chosen before the rewiring; codes 8 and 9 join the
    // group of m's downstream module.
    if (In(code, '1', '7') || In(code, 'A', 'E'))
        JoinGroup(box, group, *m);
    else if ((code == '8' || code == '9') && m->DownStream[0])
        JoinGroup(box, GroupLetter(*m->DownStream[0]), *m);
    CheckChart(box, false, "");
    box.Pbx.Modified = true;
    return r;
}

}  // namespace qm
