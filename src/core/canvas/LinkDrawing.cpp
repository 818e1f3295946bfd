/*
 * Carries a link from the armed output of a source module through clicked bends to a module or
 * onto another link, using the drawing state held in TOBox. StartLink must come first. FollowLink
 * moves the rubber-band corner (Elbow, BendLevel), AddBend turns it into points, and one of the
 * two End functions or CancelLinkDrawing finishes the drawing. Both End functions clear LinkSource
 * before calling BougeLiens, which does nothing while a link is being drawn.
 */
#include "canvas/LinkDrawing.h"

#include "canvas/LinkFollow.h"
#include "canvas/LinkGeometry.h"
#include "canvas/LinkHitTest.h"
#include "canvas/LinkPixels.h"
#include "chart/ConnectOutput.h"
#include "chart/EraseLink.h"
#include "chart/LinkStructure.h"
#include "chart/OBox.h"
#include "chart/SnapshotTable.h"

namespace qm {

namespace {

constexpr Colour kRed = 0x0000FF;

// The link being drawn, or null when no source is set or the box no longer owns it, so a deleted
// source is never touched.
TLien* DrawnLink(TOBox& box) {
    TFigure* s = box.LinkSource;
    if (!s || !box.Owns(s)) return nullptr;
    return s->Link[box.LinkSourceOutput].get();
}

// Appends without moving the head.
void AppendKeepingHead(TLien& l, Point p) {
    const std::uint8_t head = l.Head;
    // Append may move the arrowhead, so the head is put back only when the append succeeded.
    if (l.Append(p.x, p.y)) l.Head = head;
}

// Returns false so callers can refuse in a single return statement.
bool Refuse(TOBox& box, const char* message, int kind) {
    box.dialogs().message(message, kind);
    CancelLinkDrawing(box);
    return false;
}

}  // namespace

void StartLink(TOBox& box, TFigure& s) {
    const int k = box.ArmedOutput;
    // A side output waits 300 ms before the snapshot is taken.
    if (k == 1) box.dialogs().wait(300, false);
    SnapshotBefore(box, EditOp::DrawLink);
    box.LinkOwner = nullptr;
    box.OutputArmed = false;
    box.JoinMark = {0, 0};
    // A LinkSource that is already set is kept, so a restart redraws the same source output.
    if (!box.LinkSource) {
        box.LinkSource = &s;
        box.LinkSourceOutput = k;
    }
    s.PenColour = kRed;
    TLien& l = s.EnsureLink(box.LinkSourceOutput);
    l.Reset();
    const Point start = DrawingStart(s, box.LinkSourceOutput);
    if (box.LinkSourceOutput == 0) l.Append(start.x, start.y);
    box.LastBend = start;
    box.Elbow = start;
    box.MousePoint.x = start.x;
    box.BendLevel = start.y;
    box.Repaint();
}

void FollowLink(TOBox& box, Point mouse) {
    TLien* l = DrawnLink(box);
    if (!l) return;
    if (!PossibleCoordinate(mouse.x) || !PossibleCoordinate(mouse.y)) return;
    box.MousePoint = mouse;
    int my = mouse.y;
    // A side link with no points yet keeps its corner level with its start.
    if (box.LinkSourceOutput == 1 && l->PointsNumber == 0) my = box.LastBend.y;
    box.Elbow = {box.LastBend.x, my};
    box.BendLevel = my;
    box.Repaint();
}

void AddBend(TOBox& box) {
    TLien* l = DrawnLink(box);
    if (!l) return;
    const Point pending{box.MousePoint.x, box.BendLevel};
    auto last = [&] { return l->PointCount() ? l->LastPoint() : Point{-1, -1}; };
    // Clicking again where the last bend already is adds nothing. The pending point is added only
    // once the elbow is stored.
    if (!(last() == pending)) {
        AppendKeepingHead(*l, box.Elbow);
        if (l->PointsNumber > 1 && !(last() == pending)) AppendKeepingHead(*l, pending);
    }
    box.LastBend = pending;
    box.Elbow = pending;
    box.Repaint();
}

bool EndLinkOnModule(TOBox& box, TFigure& m) {
    TFigure* s = box.LinkSource;
    TLien* l = DrawnLink(box);
    if (!s || !l) return false;
    const int k = box.LinkSourceOutput;
    if (l->PointsNumber < 2) {
        // PointsNumber counts coordinates, so under 2 means no point yet. A bottom link always has
        // its start point, so reaching this state counts as a bad start.
        if (k != 1)
            return Refuse(box,
                          "This link as not been started correctly:\r\rTo click out of the module of "
                          "destination\rto fix the length of the horizontal segment\r\rCannot continue",
                          MsgWarning);
        const Point start = DrawingStart(*s, 1);
        l->Append(start.x, start.y);
        l->Append(box.MousePoint.x, box.MousePoint.y);
    } else if (k == 1 && l->PointCount() == 1) {
        // A side link leaves level: its one bend so far lies on its start.
        l->Append(box.MousePoint.x, l->PointAt(0).y);
    }
    if (m.Typ == TypStart) return Refuse(box, "Cannot terminate link on process startup", MsgWarning);
    if (IsMacroMember(m) && GroupHead(box, GroupLetter(m)) != &m)
        return Refuse(box, "Cannot terminate the link\ron a module of a macro", MsgWarning);
    // ConnectOutput failing cancels the drawing without a message here.
    if (!ConnectOutput(box, *s, k, m)) {
        CancelLinkDrawing(box);
        return false;
    }
    const int n = l->PointsNumber;
    // The last point's x becomes the previous point's x, so the entry segment drops straight down.
    if (n >= 4) l->Points[static_cast<std::size_t>(n - 2)] = l->Points[static_cast<std::size_t>(n - 4)];
    if (k == 0 && l->PointCount() == 3) {
        // Three points cannot both leave and enter straight down unless the ends
        // line up: the bend's level runs on to above the entry.
        const Point end = l->LastPoint();
        const std::uint8_t head = l->Head;
        l->SetPoint(2, {end.x, l->PointAt(1).y});
        // Head indices count coordinates, so a head past point 1 moves two places with the
        // inserted point.
        if (l->Append(end.x, end.y)) l->Head = static_cast<std::uint8_t>(head >= 4 ? head + 2 : head);
    }
    box.LinkSource = nullptr;
    // The end goes onto m's top centre, as following m would put it: dropped
    // from a bend beside m it would otherwise hang in the air.
    BougeLiens(box, *s, false);
    BougeLiens(box, m, false);
    box.Pbx.Modified = true;
    box.Repaint();
    return true;
}

bool EndLinkOnLink(TOBox& box) {
    TFigure* s = box.LinkSource;
    TLien* l = DrawnLink(box);
    if (!s || !l) return false;
    // On the link itself, near it, or in the band past it where the target
    // cursor still showed: the join is at the nearest of these that hits.
    box.SnapPoint = box.MousePoint;
    // Three tries in turn: the mouse point, the snapped point, then the join mark when one is set.
    // The owner, index, hit point and segment are then read from the box.
    bool found = LinkHitTest(box, true, 4);
    if (!found) {
        const int snapped = Snap(box);
        found = (snapped == kSnapVertical || snapped == kSnapHorizontal) && LinkHitTest(box, true, 4);
    }
    if (!found && !(box.JoinMark == Point{0, 0})) {
        box.SnapPoint = box.JoinMark;
        found = LinkHitTest(box, true, 4);
    }
    if (!found || !box.LinkOwner) {
        CancelLinkDrawing(box);
        return false;
    }
    TFigure* o = box.LinkOwner;
    const TLien* other = o->Link[box.LinkIndex].get();
    TFigure* target = o->DownStream[box.LinkIndex];
    // Joining a link to itself, or to a link without a target, is refused.
    if (!other || other == l || !target) {
        CancelLinkDrawing(box);
        return false;
    }
    if (box.LinkHits == 1 && o->DownStream[0]) {
        TFigure* d = o->DownStream[0];
        if (LinkStructureCode(box, o, d, box.LinkHits) > '0') {
            box.dialogs().message(std::string("Impossible to join this arrow in the macro ") + GroupLetter(*d),
                                  MsgInformation);
            CancelLinkDrawing(box);
            return false;
        }
    }
    const Point hit = box.HitPoint;
    if (!box.VerticalHit) {
        // A horizontal hit needs a corner first: the link runs down from its last x (or s's right
        // edge) to the hit's level.
        const int x = l->PointCount() ? l->LastPoint().x : s->Left + s->Width;
        l->Append(x, hit.y);
    }
    l->Append(hit.x, hit.y);
    // On a vertical hit, the previous point moves to the hit's x so the final segment stays
    // vertical.
    if (box.VerticalHit && l->PointsNumber >= 4)
        l->Points[static_cast<std::size_t>(l->PointsNumber - 4)] = static_cast<std::int16_t>(hit.x);
    const int head = l->PointsNumber - 2;
    // The rest of the way is the other link's, from the hit segment's far end.
    const int from = 2 * (1 - (box.VerticalHit ? 1 : 0)) + box.PointIndex;
    for (int j = from; j + 1 < other->PointsNumber; j += 2)
        if (!l->Append(other->Points[static_cast<std::size_t>(j)], other->Points[static_cast<std::size_t>(j + 1)]))
            break;
    SetDownStream(*s, box.LinkSourceOutput, target);
    // The head is set after copying, since each Append may move it; it lands on the hit point.
    l->Head = static_cast<std::uint8_t>(head);
    s->PenColour = box.colours().ForegroundColour;
    box.LinkSource = nullptr;
    BougeLiens(box, *s, false);
    BougeLiens(box, *target, false);
    box.Pbx.Modified = true;
    box.Repaint();
    return true;
}

void CancelLinkDrawing(TOBox& box) {
    TFigure* s = box.LinkSource;
    // LinkSource is cleared even when the source is gone, so drawing always stops.
    box.LinkSource = nullptr;
    if (!s || !box.Owns(s)) return;
    EraseLink(box, *s, box.LinkSourceOutput);
    s->PenColour = box.colours().ForegroundColour;
    box.Repaint();
}

}  // namespace qm
