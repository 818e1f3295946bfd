#include "canvas/Placing.h"

#include <algorithm>

#include "canvas/Cursors.h"
#include "canvas/LinkPixels.h"
#include "canvas/LinkTrace.h"
#include "chart/CreateModule.h"
#include "chart/OBox.h"
#include "chart/SnapshotTable.h"

namespace qm {

namespace {

int OnGrid(int v) { return std::max(0, v) & ~7; }

bool OnLink(const TOBox& box, const TFigure& m) {
    return AnyLinkPixelIn(box, {m.Left - 1, m.Top - 1, m.Left + m.Width + 1, m.Top + m.Height + 1});
}

// The grid shows while a module is being placed.
void HideOutline(TOBox& box) {
    box.Pbx.OutlineShown = false;
    box.Pbx.GridShown = false;
}

// What every placement does once the module has its position.
void Settle(TOBox& box, TFigure& m) {
    m.PenColour = box.colours().ForegroundColour;
    m.Visible = true;
    box.CurrentModule = &m;
    box.ModuleBeingPlaced = nullptr;
    if (box.Pbx.AutoLink)
        AutoLinkPlaced(box, m);  // traces from the previous source and takes its place
    else
        box.AutoLinkSource = &m;
    ApplyPlacementLetter(m, box.PlacementLetter);
    box.PlacementLetter = 0;
    box.Pbx.Modified = true;
    box.program().setCursor(kCursorArrow);
    box.Repaint();
}

}  // namespace

Point PlacementPosition(const TFigure& m, Point mouse) {
    // A negative position would put the module off the page, where its links
    // get impossible coordinates: the page edge stops it, as a drag does.
    return {OnGrid(mouse.x - m.Width / 2), OnGrid(mouse.y - m.Height / 2)};
}

void FollowPlacement(TOBox& box, Point mouse) {
    TFigure* m = box.ModuleBeingPlaced;
    if (!m) return;
    const Point p = PlacementPosition(*m, mouse);
    box.Pbx.Outline = {p.x, p.y, p.x + m->Width - 1, p.y + m->Height - 1};
    box.Pbx.OutlineShown = true;
    box.Pbx.GridShown = true;
    box.program().setCursor(kCursorHidden);
    box.Repaint();
}

DropResult DropPlacedModule(TOBox& box, Point mouse) {
    TFigure* m = box.ModuleBeingPlaced;
    if (!m || !box.Owns(m)) return DropResult::NothingPlaced;
    const Point p = PlacementPosition(*m, mouse);
    m->Left = p.x;
    m->Top = p.y;
    HideOutline(box);
    if (OnLink(box, *m) &&
        box.dialogs().message("Cannot superimpose module and link.\rUse \"Sequence/Decision Insert\" "
                              "function\r\rAbort placement ?",
                              MsgQuestion)) {
        DestroyModule(box, m);
        box.ModuleBeingPlaced = nullptr;
        // The letter belonged to the module that went.
        box.PlacementLetter = 0;
        box.program().setCursor(kCursorArrow);
        box.Repaint();
        return DropResult::Aborted;
    }
    // The snapshot leaves out the module being placed: undo takes it away
    // together with the arrow traced to it.
    UndoAction action(box);
    SnapshotBefore(box, EditOp::PlaceModule);
    Settle(box, *m);
    return DropResult::Placed;
}

bool PlaceWithoutAsking(TOBox& box, Point mouse) {
    TFigure* m = box.ModuleBeingPlaced;
    if (!m || !box.Owns(m)) return false;
    const Point p = PlacementPosition(*m, mouse);
    m->Left = p.x;
    m->Top = p.y;
    HideOutline(box);
    for (int i = 0; i < 4 && OnLink(box, *m); ++i) m->Top += m->Height;
    Settle(box, *m);
    return true;
}

void CancelPlacement(TOBox& box) {
    TFigure* m = box.ModuleBeingPlaced;
    HideOutline(box);
    box.ModuleBeingPlaced = nullptr;
    if (m && box.Owns(m)) DestroyModule(box, m);
    box.PlacementLetter = 0;
    box.program().setCursor(kCursorArrow);
    box.Repaint();
}

void ApplyPlacementLetter(TFigure& m, char letter) {
    struct Aspect {
        char letter;
        std::uint8_t look;
        const char* title;  // none: the default title stays
    };
    static constexpr Aspect kAspects[] = {
        {'I', LookPrepare, "Initialization"}, {'E', LookInputOutput, "Inputs read"},
        {'S', LookInputOutput, "Write.."},    {'D', LookLoopBegin, "Loop begin"},
        {'F', LookLoopEnd, "Loop end"},       {'A', LookCall, nullptr},
        {'M', LookManual, nullptr},
    };
    for (const Aspect& a : kAspects) {
        if (a.letter != letter) continue;
        m.Look = a.look;
        if (a.title) m.Title = a.title;
        return;
    }
}

}  // namespace qm
