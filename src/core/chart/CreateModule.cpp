/*
 * Builds and tears down modules. CreateModule takes a new module from the box, marks it as
 * ModuleBeingPlaced and fills its title and text by type: it asks the user for a comment's text
 * and copies an annotation's text from the current module. When creation is refused, Abandon frees
 * the module and clears the mark. DestroyModule removes a module's annotations first, then every
 * pointer other modules hold to it. DeleteModules either clears the whole chart at once or
 * destroys each selected module in turn.
 */
#include "chart/CreateModule.h"

#include <algorithm>

#include "chart/ModuleTypes.h"
#include "chart/OBox.h"

namespace qm {

namespace {

// Clearing the mark after freeing leaves the box no pointer to the freed module.
void Abandon(TOBox& box, TFigure* m) {
    box.FreeModule(m);
    box.ModuleBeingPlaced = nullptr;
}

// An annotation shows the code of the module it annotates.
bool FillAnnotation(TOBox& box, TFigure& a) {
    TFigure* c = box.CurrentModule;
    // With no current module, the annotation keeps its default title and no target, and creation
    // still succeeds.
    if (!c) return true;
    if (c->Text.empty()) {
        box.dialogs().message(c->File.empty()
                                  ? std::string("No code for this module")
                                  : "The code is in another flowchart:\rSee the file \"" + c->File + "\"",
                              MsgWarning);
        return false;
    }
    // A macro member shows its Hint instead of its Text, and a decision outside a macro gets "Si "
    // in front; for example, "x>0" becomes "Si x>0".
    bool member = IsMacroMember(*c);
    std::string text = member ? c->Hint : c->Text;
    if (c->Typ == TypDecision && !member) text = "Si " + text;
    std::replace(text.begin(), text.end(), '\t', ' ');
    a.Text = text;
    a.SetHW();
    // The annotated module goes only in DownStream[0], not in its upstream list; DestroyModule
    // finds annotations to remove through this pointer.
    a.DownStream[0] = c;
    return true;
}

}  // namespace

TFigure* CreateModule(TOBox& box, std::uint8_t typ, int cursorCode) {
    if (box.ModuleCount() >= TPbx::kMaxModules) {
        box.dialogs().message("The flowchart already holds 255 modules:\ra new module cannot be added.",
                              MsgWarning);
        return nullptr;
    }
    std::string title = DefaultTitle(box, typ);
    TFigure* m = box.NewModule();
    box.ModuleBeingPlaced = m;
    m->SetTyp(typ);
    switch (typ) {
        case TypStart:
        case TypEnd:
            m->Title = title;
            break;
        case TypComment: {
            m->Hint = "Double click to text edit";
            m->Title = "\"The text\"";
            std::string text = "This is a comment";
            if (!box.dialogs().enterText("Enter text to place", text)) {
                Abandon(box, m);
                return nullptr;
            }
            m->Text = text;
            m->SetHW();
            break;
        }
        case TypAnnotation:
            m->Hint = "Double click to edit annotation";
            m->Title = "The annotation";
            if (!FillAnnotation(box, *m)) {
                Abandon(box, m);
                return nullptr;
            }
            // An annotation returns here, so the cursor is not changed for it.
            return m;
        default:
            m->Title = title;
            m->Text = title;
            break;
    }
    // When cursorCode has bit 0x8000 set, the cursor becomes typ + 1; otherwise cursorCode is used
    // as given.
    box.program().setCursor((cursorCode & 0x8000) ? typ + 1 : cursorCode);
    return m;
}

void DestroyModule(TOBox& box, TFigure* m) {
    if (!m || !box.Owns(m)) return;
    // Annotations attached to it go first.
    std::vector<TFigure*> notes;
    // Annotations are collected first and destroyed afterwards, because destroying one changes the
    // module list being walked.
    for (const auto& a : box.Modules())
        if (a.get() != m && a->Typ == TypAnnotation && a->DownStream[0] == m) notes.push_back(a.get());
    for (TFigure* a : notes)
        if (box.Owns(a)) DestroyModule(box, a);
    // Every reference to it goes, including ones a damaged file left outside
    // the upstream lists, so no module is left pointing at freed memory.
    bool memberTarget = IsMacroMember(*m);
    for (const auto& u : box.Modules()) {
        if (u.get() == m) continue;
        for (int o = 0; o < 2; ++o) {
            if (u->DownStream[o] != m) continue;
            u->DownStream[o] = nullptr;
            // A macro member's arrow into a non-member keeps its link shape without a target and
            // raises DanglingMacroLink; every other arrow into m loses its link.
            if (IsMacroMember(*u) && !memberTarget && u->Link[o]) {
                box.DanglingMacroLink = true;
            } else {
                u->Link[o].reset();
            }
        }
        // This removes m from the upstream list of each module it entered.
        u->UpStream.Enleve(m);
    }
    box.FreeModule(m);
    box.Repaint();
}

void DeleteModules(TOBox& box, bool selectedOnly) {
    if (!selectedOnly) {
        // Nothing is left to keep an arrow or a reference: clear at once.
        for (const auto& m : box.Modules()) {
            m->DownStream[0] = m->DownStream[1] = nullptr;
            m->UpStream.Clear();
        }
        // Clearing the vector frees every module, so each box pointer into the chart is reset
        // next.
        box.Pbx.Modules.clear();
        box.CurrentModule = box.ModuleBeingPlaced = box.LinkOwner = nullptr;
        box.LinkSource = box.AutoLinkSource = nullptr;
        box.Repaint();
        return;
    }
    std::vector<TFigure*> doomed;
    // The list is built before any destroy call because DestroyModule changes box.Modules().
    for (const auto& m : box.Modules())
        if (!selectedOnly || box.IsSelected(*m)) doomed.push_back(m.get());
    for (TFigure* m : doomed) {
        if (!box.Owns(m)) continue;  // an annotation already gone with its module
        // DestroyModule removes only arrows entering m, so m's own outgoing links are dropped here
        // first.
        m->Link[0].reset();
        m->Link[1].reset();
        DestroyModule(box, m);
    }
}

}  // namespace qm
