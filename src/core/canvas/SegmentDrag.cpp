/*
 * Segment editing is a press, move and release cycle that shares the link hit stored in the box
 * and the drag fields of box.Pbx. PointerOverPage hit-tests and picks the cursor, and PressPage
 * clears the last drag. DragSegment rewrites the segment's coordinates live, and ReleaseSegment
 * either offers an insertion or spreads the move to the other arrows through Propagate. A
 * DragAnchor of {0,0} marks that no drag has begun.
 */
#include "canvas/SegmentDrag.h"

#include <algorithm>
#include <vector>

#include "canvas/Cursors.h"
#include "canvas/LinkGeometry.h"
#include "canvas/LinkHitTest.h"
#include "canvas/LinkPixels.h"
#include "chart/ChartStream.h"
#include "chart/CreateModule.h"
#include "chart/InsertModule.h"
#include "chart/OBox.h"
#include "chart/SnapshotTable.h"

namespace qm {

namespace {

// A move to a point PossibleCoordinate rejects leaves the segment where it was.
bool InsidePage(Point p) { return PossibleCoordinate(p.x) && PossibleCoordinate(p.y); }

std::int16_t& At(TLien& l, int k) { return l.Points[static_cast<std::size_t>(k)]; }

// The link of the last hit, or null when its owner is not in the box or the index is not 0 or 1.
TLien* HitLink(TOBox& box) {
    TFigure* o = box.LinkOwner;
    if (!o || !box.Owns(o) || box.LinkIndex < 0 || box.LinkIndex > 1) return nullptr;
    return o->Link[box.LinkIndex].get();
}

void ClearDrag(TOBox& box) {
    box.Pbx.DragAnchor = box.Pbx.DragTarget = {0, 0};
    box.Pbx.DragVertical = false;
    box.Pbx.PressMoves = 0;
}

// Moves the points of the other arrows into the same module that lie on the
// dragged segment. An odd count would break one of them: all of it is undone,
// back to the chart at the release. The drag's own snapshot covers the spread.
void Propagate(TOBox& box, TFigure& target, bool vertical, int oldValue, int newValue, int lo, int hi) {
    if (target.UpStream.Count() <= 1) return;
    const std::string atRelease = WriteChartStream(box, false);
    std::vector<TFigure*> upstream;
    for (int k = 0; k < target.UpStream.Count(); ++k) upstream.push_back(target.UpStream[k]);
    for (TFigure* u : upstream) {
        if (!u || !box.Owns(u)) continue;
        for (auto& l : u->Link) {
            if (!l) continue;
            int moved = 0;
            for (int i = 0; i < l->PointCount(); ++i) {
                const Point p = l->PointAt(i);
                const int along = vertical ? p.y : p.x;
                // A vertical drag from x 120 to 160 of a segment spanning y 200..300 moves a point
                // (120,180) to (160,180), since 180 lies within 150..350, but leaves (120,400).
                if ((vertical ? p.x : p.y) != oldValue || along < lo - 50 || along > hi + 50) continue;
                l->SetPoint(i, vertical ? Point{newValue, p.y} : Point{p.x, newValue});
                ++moved;
            }
            // One link with an odd count restores the whole chart from atRelease, dropping every
            // point already moved here while keeping the drag itself.
            if (moved % 2) {
                DeleteModules(box, false);
                ReadChartStream(box, atRelease, false, nullptr);
                return;
            }
        }
    }
}

}  // namespace

int PointerOverPage(TOBox& box, Point mouse) {
    box.MousePoint = mouse;
    box.BendLevel = mouse.y;
    box.Pbx.LinkMenu = false;
    const int s = Snap(box);
    // Only a snap to a vertical or horizontal segment can give a sizing or insert cursor; a
    // vertical segment moves sideways, hence the horizontal sizing cursor.
    if (s != kSnapVertical && s != kSnapHorizontal) return kCursorArrow;
    if (LinkHitTest(box, false, 4)) {
        box.Pbx.LinkMenu = true;
        return s == kSnapVertical ? kCursorHSize : kCursorVSize;
    }
    if (s == kSnapVertical && !box.Pbx.PagePressed && LinkHitTest(box, true, 0)) {
        box.Pbx.LinkMenu = true;
        return kCursorInsert;
    }
    return kCursorArrow;
}

void PressPage(TOBox& box, int cursor) {
    box.Pbx.PagePressed = true;
    ClearDrag(box);
}

int DragSegment(TOBox& box, Point mouse, int cursor) {
    if (cursor == kCursorInsert) {
        // The insert cursor is rechecked only on every third move. A link with more than 8 point
        // entries then becomes draggable, and any other gets the no-entry cursor.
        if (++box.Pbx.PressMoves % 3 != 0) return cursor;
        const TLien* l = HitLink(box);
        cursor = l && l->PointsNumber > 8 ? kCursorHSize : kCursorNo;
    }
    TLien* l = HitLink(box);
    if (!l || !InsidePage(mouse)) return cursor;
    if (cursor != kCursorHSize && cursor != kCursorVSize) {
        // A non-sizing cursor drops the link hit, so the release finds no link and ends no drag.
        box.LinkOwner = nullptr;
        box.Pbx.DragAnchor = {0, 0};
        return cursor;
    }
    // One undo snapshot per drag, taken before the first change; ReleaseSegment arms it again.
    if (box.SegmentSnapshotArmed) {
        SnapshotBefore(box, EditOp::SegmentDrag);
        box.SegmentSnapshotArmed = false;
    }
    // The first move stores the coordinate being moved, the snapped x for a vertical segment or
    // the snapped y otherwise. Propagate later looks for this old value.
    if (box.Pbx.DragAnchor == Point{0, 0}) {
        box.Pbx.DragVertical = cursor == kCursorHSize;
        box.Pbx.DragAnchor = box.Pbx.DragVertical ? Point{box.SnapPoint.x, 0} : Point{0, box.SnapPoint.y};
    }
    int p = box.PointIndex;
    if (box.Pbx.DragVertical) {
        // When the coordinates on either side of p are equal, p steps on by two so the pair moved
        // is the next one. The stored PointIndex keeps that shift for later moves and for the
        // release.
        if (p >= 1 && p + 1 < l->PointsNumber && At(*l, p + 1) == At(*l, p - 1)) {
            p += 2;
            box.PointIndex = p;
        }
        if (p < 2 || p >= l->PointsNumber) return cursor;
        At(*l, p - 2) = static_cast<std::int16_t>(mouse.x);
        At(*l, p) = static_cast<std::int16_t>(mouse.x);
    } else {
        if (p + 3 >= l->PointsNumber) return cursor;
        At(*l, p + 1) = static_cast<std::int16_t>(mouse.y);
        At(*l, p + 3) = static_cast<std::int16_t>(mouse.y);
    }
    box.Pbx.Modified = true;
    RefreshSide(box, *box.LinkOwner);
    box.Repaint();
    return cursor;
}

bool ReleaseSegment(TOBox& box, Point mouse, int cursor) {
    box.Pbx.PagePressed = false;
    if (cursor == kCursorInsert) {
        const int choice = box.dialogs().choose("You can insert here a\rnew module.\r",
                                                "Insert sequence|Insert decision|Do nothing|",
                                                "Insert of module", false);
        if (choice == 0 || choice == 1)
            InsertModule(box, static_cast<std::uint8_t>(choice == 0 ? TypSequence : TypDecision), true);
        ClearDrag(box);
        box.program().setCursor(kCursorArrow);
        return false;
    }
    box.SegmentSnapshotArmed = true;
    TLien* l = HitLink(box);
    const Point anchor = box.Pbx.DragAnchor;
    const int p = box.PointIndex;
    bool ended = false;
    if (l && !(anchor == Point{0, 0}) && p > 0 && p + 1 < l->PointsNumber) {
        TFigure* target = box.LinkOwner->DownStream[box.LinkIndex];
        if (box.Pbx.DragVertical) {
            box.Pbx.DragTarget = {mouse.x, 0};
            const int a = At(*l, p - 1), b = At(*l, p + 1);
            if (target) Propagate(box, *target, true, anchor.x, mouse.x, std::min(a, b), std::max(a, b));
        } else if (p >= 2) {
            int a = At(*l, p - 2), b = At(*l, p);
            // A zero-length span borrows the next coordinate, so the propagation window is not a
            // single value.
            if (a == b && p + 2 < l->PointsNumber) b = At(*l, p + 2);
            box.Pbx.DragTarget = {0, mouse.y};
            if (target) Propagate(box, *target, false, anchor.y, mouse.y, std::min(a, b), std::max(a, b));
        }
        ended = true;
    }
    ClearDrag(box);
    box.Repaint();
    box.program().setCursor(kCursorArrow);
    return ended;
}

}  // namespace qm
