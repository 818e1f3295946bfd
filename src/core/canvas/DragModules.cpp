#include "canvas/DragModules.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "canvas/LinkFollow.h"
#include "chart/OBox.h"
#include "chart/PlaceBelow.h"
#include "chart/ShiftModules.h"
#include "chart/SnapshotTable.h"

namespace qm {

namespace {

constexpr Colour kPressedPen = 0x0000FE;  // near red (254, 0, 0)

int OnGrid(int v) { return std::max(0, v) & ~7; }

bool Armed(TOBox& box) {
    if (!box.SnapshotArmed) return false;
    SnapshotBefore(box, EditOp::ModuleDrag);
    box.SnapshotArmed = false;
    return true;
}

}  // namespace

void PressModule(TOBox& box, TFigure& m, Point page) {
    box.ModuleDragging = true;
    box.Pbx.DragMovedLinks = false;
    if (box.IsSelected(m)) {
        box.Pbx.GroupAnchor = page;
        box.Pbx.SelectionDrag = true;
        return;
    }
    m.PenColour = kPressedPen;
    box.ModulePressed = true;
    box.GrabOffset = {page.x - m.Left, page.y - m.Top};
    box.Repaint();
}

bool DragModule(TOBox& box, TFigure& m, Point page) {
    if (box.Pbx.SelectionDrag && box.IsSelected(m)) {
        Armed(box);
        Point& anchor = box.Pbx.GroupAnchor;
        bool moved = false;
        // The anchor moves only with the modules, so a refused step is taken
        // again from the same place once the mouse comes back.
        const int dx = page.x - anchor.x;
        if (std::abs(dx) > 7 && ShiftModules(box, dx, 0)) {
            anchor.x = page.x;
            moved = true;
        }
        const int dy = page.y - anchor.y;
        if (std::abs(dy) > 7 && ShiftModules(box, 0, dy)) {
            anchor.y = page.y;
            moved = true;
        }
        if (moved) {
            SelectionLinksFollow(box);
            box.Pbx.DragMovedLinks = true;
            box.Pbx.Modified = true;
            box.Repaint();
        }
        return moved;
    }
    if (!box.ModulePressed) return false;
    Armed(box);
    const int left = OnGrid(page.x - box.GrabOffset.x);
    const int top = OnGrid(page.y - box.GrabOffset.y);
    if (left == m.Left && top == m.Top) return false;
    m.Left = left;
    m.Top = top;
    BougeLiens(box, m, false);
    box.Pbx.DragMovedLinks = true;
    box.Pbx.Modified = true;
    box.Repaint();
    return true;
}

TFigure* SequenceToDropOn(const TOBox& box, const TFigure& m) {
    if (box.Zoom != 2 || m.UpStream.Count() != 1) return nullptr;
    for (const auto& f : box.Modules()) {
        if (f.get() == &m || f->Typ != TypSequence || !f->Visible) continue;
        // A sequence whose arrow already leads on is not a free place: m would
        // sit on that arrow as a dead end.
        if (f->Link[0] || f->DownStream[0]) continue;
        if (std::abs(m.Left - f->Left) >= 3) continue;
        const int below = m.Top - f->Top - f->Height;
        if (below >= -f->Height && below <= box.ArrowHeadSize / 4) return f.get();
    }
    return nullptr;
}

void ReleaseModule(TOBox& box, TFigure& m) {
    if (TFigure* f = SequenceToDropOn(box, m)) {
        // Part of the drag: its first move took the snapshot already.
        UndoAction action(box, !box.SnapshotArmed);
        PlaceBelow(box, &m, f);
        // The arrows already entering m end on its new place.
        BougeLiens(box, m, false);
        box.Pbx.Modified = true;
    }
    box.SnapshotArmed = true;
    box.Pbx.SelectionDrag = false;
    box.Pbx.GroupAnchor = {0, 0};
    box.HoldCount = 0;
    box.ModuleDragging = false;
    box.Pbx.DragMovedLinks = false;
    if (box.ModulePressed) {
        box.ModulePressed = false;
        m.PenColour = box.colours().ForegroundColour;
    }
    if (box.IsSelected(m) && (m.Left % 8 || m.Top % 8)) {
        if (ShiftModules(box, -(m.Left % 8), -(m.Top % 8))) SelectionLinksFollow(box);
    }
    box.Repaint();
}

}  // namespace qm
