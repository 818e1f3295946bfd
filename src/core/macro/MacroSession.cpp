#include "macro/MacroSession.h"

#include <algorithm>

#include "canvas/SetZoom.h"
#include "chart/OBox.h"
#include "chart/Program.h"
#include "chart/SnapshotTable.h"
#include "macro/MacroLibrary.h"
#include "macro/Route.h"

namespace qm {

namespace {
// Only an index up to this is reloaded when the window opens.
constexpr int kHighestReloadedIndex = 255;
}  // namespace

MacroSession::MacroSession(Program& program, std::string folder)
    : program_(program), folder_(std::move(folder)) {}

MacroSession::~MacroSession() {
    if (preview_) Close();
}

bool MacroSession::AnswersClick(const TFigure& m) const {
    return std::find(clickRemoved_.begin(), clickRemoved_.end(), &m) == clickRemoved_.end();
}

void MacroSession::fillList() {
    const int remembered = selected_;
    names_ = LibraryNames(folder_, SubroutineMode());
    if (names_.empty())
        selected_ = -1;
    else
        selected_ = static_cast<int>(names_.size()) > remembered && remembered >= 0 ? remembered : 0;
}

void MacroSession::Open(TOBox& user, MacroInsertion at) {
    if (preview_) Close();
    SnapshotBefore(user, EditOp::MacroWindow);
    at_ = at;
    // A name left from the last opening: back to the ".mac" list, loaded below
    // into the new preview, never into the user's chart.
    if (!name_.empty()) {
        name_.clear();
        fillList();
    }
    placeEnabled_ = false;
    if (names_.empty()) {
        names_ = LibraryNames(folder_, false);
        selected_ = -1;
    }

    saved_ = &user;
    // The preview is never printed: it takes the user's page rather than ask
    // the printer, which without one would say so at every opening.
    const PrinterPort printer = program_.printer;
    const PageSize page{user.PageWidth / 2, user.PageHeight / 2};
    program_.printer = [page] { return std::optional<PageSize>(page); };
    preview_ = std::make_unique<TOBox>(program_);  // becomes the current chart
    program_.printer = printer;
    TOBox& p = *preview_;
    p.PageWidth = user.PageWidth;
    p.PageHeight = user.PageHeight;
    p.PreviewChart = true;
    p.Background = user.Background;
    p.FullArrowHead = user.FullArrowHead;
    p.ArrowHeadSize = user.ArrowHeadSize;
    p.Grid = user.Grid;
    // The scheme colours are the program's: keep those of the user's chart.
    p.SetScheme((user.Background & kBackgroundBlack) != 0);
    SetZoom(p, 2);
    clickRemoved_.clear();
    if (onPreviewCreated) onPreviewCreated();
    if (selected_ >= 0 && selected_ <= kHighestReloadedIndex) MacListClick();
}

void MacroSession::SetSubroutineName(const std::string& name) {
    name_ = name;
    fillList();
    MacListClick();
}

void MacroSession::Select(int index) {
    if (index < 0 || index >= static_cast<int>(names_.size())) return;
    selected_ = index;
    MacListClick();
}

void MacroSession::MacListClick() {
    if (selected_ < 0 || selected_ >= static_cast<int>(names_.size())) return;
    if (preview_) {
        const std::string path = StructureFile(folder_, names_[selected_], SubroutineMode());
        if (!path.empty() && LoadStructure(*preview_, path, name_, nullptr)) translate(true);
    }
    placeEnabled_ = true;
}

void MacroSession::Retranslate() {
    if (preview_) translate(false);
}

void MacroSession::translate(bool loaded) {
    RouteResult r = Route(*preview_, 'A');
    codeText_ = r.CodeText;
    // Which modules answer a click is settled by the loading: a text emptied
    // in the preview leaves its module editable.
    if (loaded) clickRemoved_ = std::move(r.ClickRemoved);
    if (OnScreen) {
        paneText_ = CodePaneText(codeText_);
        if (onPaneText) onPaneText();
    }
    preview_->Repaint();
}

void MacroSession::ToggleZoom() {
    if (!preview_) return;
    SetZoom(*preview_, preview_->Zoom == 2 ? 3 : 2);
    preview_->Repaint();
}

void MacroSession::destroyPreview() {
    if (!preview_) return;
    if (beforePreviewDestroyed) beforePreviewDestroyed();
    clickRemoved_.clear();
    preview_.reset();
}

bool MacroSession::Place() {
    if (!preview_ || !saved_) return false;
    TOBox& user = *saved_;
    if (!PlaceStructure(*preview_, user, at_, SubroutineMode())) {
        program_.current = preview_.get();
        return false;
    }
    destroyPreview();
    saved_ = nullptr;
    program_.current = &user;
    user.Pbx.Modified = true;
    user.Repaint();
    return true;
}

void MacroSession::Close() {
    if (!saved_) return;
    destroyPreview();
    TOBox& user = *saved_;
    saved_ = nullptr;
    program_.current = &user;
    SetZoom(user, 2);
    user.Repaint();
}

}  // namespace qm
