/*
 * Owns the chart's modules and registers itself as the program's current chart while it exists.
 * Modules live in Pbx.Modules as unique pointers. The box's cursors (current, being placed, link
 * owner and the two link sources) are raw pointers, which FreeModule clears before it erases a
 * module. SetScheme ties the program colours, the link colour, the background flag and the module
 * marks together.
 */
#include "chart/OBox.h"

#include <algorithm>

namespace qm {

TOBox::TOBox(Program& program) : program_(&program) {
    if (auto page = program.printer()) {
        // The page size is twice the printer's, capped at 0xFFFF to fit the 16-bit fields.
        PageWidth = static_cast<std::uint16_t>(std::min(2 * page->width, 0xFFFF));
        PageHeight = static_cast<std::uint16_t>(std::min(2 * page->height, 0xFFFF));
    } else {
        program.dialogs.message(
            "No printer installed..\rFlowchart measurements\rpage are defined to A4 format.",
            MsgInformation);
    }
    SetScheme(false);
    program.current = this;
}

TOBox::~TOBox() {
    // Modules point at each other: drop the references before freeing them.
    for (auto& m : Pbx.Modules) {
        m->DownStream[0] = m->DownStream[1] = nullptr;
        m->UpStream.Clear();
    }
    Pbx.Modules.clear();
    // Clears the program's current chart only when it is still this box.
    if (program_->current == this) program_->current = nullptr;
}

int TOBox::IndexOf(const TFigure* m) const {
    for (std::size_t i = 0; i < Pbx.Modules.size(); ++i)
        if (Pbx.Modules[i].get() == m) return static_cast<int>(i);
    return -1;
}

TFigure* TOBox::NewModule() {
    if (ModuleCount() >= TPbx::kMaxModules) return nullptr;
    Pbx.Modules.push_back(std::make_unique<TFigure>(*this));
    return Pbx.Modules.back().get();
}

void TOBox::FreeModule(TFigure* m) {
    int i = IndexOf(m);
    if (i < 0) return;
    if (CurrentModule == m) CurrentModule = nullptr;
    if (ModuleBeingPlaced == m) ModuleBeingPlaced = nullptr;
    if (LinkOwner == m) LinkOwner = nullptr;
    if (LinkSource == m) LinkSource = nullptr;
    if (AutoLinkSource == m) AutoLinkSource = nullptr;
    Pbx.Modules.erase(Pbx.Modules.begin() + i);
}

void TOBox::SetScheme(bool black) {
    const SchemeColours& s = black ? kBlackScheme : kWhiteScheme;
    program_->colours = s;
    LinkColour = s.LinkColour;
    Color = s.BackgroundColour;
    if (black)
        Background |= kBackgroundBlack;
    else
        Background &= static_cast<std::uint16_t>(~kBackgroundBlack);
    SetAllMarks(s.ForegroundColour);
}

void TOBox::SetAllMarks(Colour c) {
    for (auto& m : Pbx.Modules) m->DrawColour = c;
    Repaint();
}

std::uint8_t TOBox::CountSelected(bool withMacroMembers) const {
    int selected = 0;
    int members = 0;
    for (const auto& m : Pbx.Modules) {
        if (!IsSelected(*m)) continue;
        ++selected;
        if (IsMacroMember(*m)) ++members;
    }
    if (selected == 0) return 0;
    // The result is not a plain count: 0 for none selected, otherwise 1, plus one per selected
    // macro member when asked; 3 selected with 2 members gives 3.
    return static_cast<std::uint8_t>(withMacroMembers ? 1 + members : 1);
}

Rect TOBox::Bounds(int which) const {
    // The rectangle starts inverted (left at the page width, right at 0), so the first module
    // counted sets it; bit 1 of which counts every module, not only selected ones, and bit 2 adds
    // link points.
    Rect r{PageWidth, PageHeight, 0, 0};
    auto grow = [&r](int x0, int y0, int x1, int y1) {
        r.left = std::min(r.left, x0);
        r.top = std::min(r.top, y0);
        r.right = std::max(r.right, x1);
        r.bottom = std::max(r.bottom, y1);
    };
    for (const auto& m : Pbx.Modules) {
        if (!(which & 1) && !IsSelected(*m)) continue;
        grow(m->Left, m->Top, m->Left + m->Width, m->Top + m->Height);
        if (!(which & 2)) continue;
        for (const auto& link : m->Link) {
            if (!link) continue;
            for (int p = 0; p < link->PointCount(); ++p) {
                Point pt = link->PointAt(p);
                grow(pt.x, pt.y, pt.x, pt.y);
            }
        }
    }
    r.left -= 5;
    r.top -= 5;
    r.right += 5;
    r.bottom += 5;
    // After the 5-unit margin, a negative edge becomes 1: a left of 3 goes to -2, then to 1.
    if (r.left < 0) r.left = 1;
    if (r.top < 0) r.top = 1;
    return r;
}

bool TOBox::OnPage(const TFigure& m) const {
    int shift = Zoom - Pbx.PrintShift;
    // A positive shift scales the page down and a negative one scales it up: Zoom 3 with
    // PrintShift 1 divides the page size by 4.
    auto scaled = [shift](int v) { return shift >= 0 ? v >> shift : v << -shift; };
    return m.Left <= scaled(PageWidth) && m.Top <= scaled(PageHeight);
}

}  // namespace qm
