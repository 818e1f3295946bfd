#pragma once
// Which editing operations push an undo snapshot before they change the chart.
// Every operation asks this table through SnapshotBefore(), so the table is the
// one place that decides, and a test walks it.
#include <cstddef>

namespace qm {

class TOBox;

enum class EditOp {
    EraseLink,          // a selected link, or a module's link by its menu
    EraseAllLinks,
    EraseModule,        // interactive; a macro member erased unbridged does not push
    EraseWholeMacro,
    RemoveComments,
    SwapContents,
    PermuteOutputs,
    PlaceBelow,
    InsertModule,
    Cut,
    DeleteSelection,    // the Delete key on the selected modules
    ArrowKeyShift,
    AutoLink,
    SimplifyLink,
    OptimizeLink,
    MoveArrowHead,
    ModuleDrag,         // the first step of dragging a module or the selection
    DrawLink,           // a link started with the mouse
    SegmentDrag,        // the first move of a link segment, and its spread to shared segments
    ModuleProperties,   // OK of the module properties dialog
    CommentText,        // editing a comment's text, also when cancelled
    ChartProperties,    // opening the chart properties dialog
    ArrowHeadPlace,     // the first move of the arrow head dialog's slider
    MacroWindow,        // opening the macro window: one undo removes what it places
    DirectEditText,     // a title or comment changed in the direct-edit editor
    PlaceModule,        // a new module dropped on the page (with its automatic arrow)
    PasteCommand,       // the user's paste, from the menu, the toolbar or Ctrl+V
    CleanupCommand,     // the page menu's chart check, kept only when it changed something
    ChartToggle,        // the "Shadow" and "B/W background" buttons
    // Operations that never push by themselves.
    ConnectOutput,
    FindModule,
    Copy,
    Paste,
    ShiftModules,
    CreateModule,
    ChartCheck,
    TraceLink,
    PositionButton,     // a step of the chart properties' position buttons
    PlaceMacro,         // covered by the snapshot of the macro window's opening
};

struct SnapshotRule {
    EditOp op;
    const char* name;
    bool pushes;
};

constexpr SnapshotRule kSnapshotTable[] = {
    {EditOp::EraseLink, "erase link", true},
    {EditOp::EraseAllLinks, "erase all links", true},
    {EditOp::EraseModule, "erase module", true},
    {EditOp::EraseWholeMacro, "erase whole macro", true},
    {EditOp::RemoveComments, "remove comments", true},
    {EditOp::SwapContents, "swap contents", true},
    {EditOp::PermuteOutputs, "permute outputs", true},
    {EditOp::PlaceBelow, "place below", true},
    {EditOp::InsertModule, "insert module", true},
    {EditOp::Cut, "cut", true},
    {EditOp::DeleteSelection, "delete selection", true},
    {EditOp::ArrowKeyShift, "arrow-key shift", true},
    {EditOp::AutoLink, "auto link", true},
    {EditOp::SimplifyLink, "simplify link", true},
    {EditOp::OptimizeLink, "optimize link", true},
    {EditOp::MoveArrowHead, "move arrow head", true},
    {EditOp::ModuleDrag, "module drag", true},
    {EditOp::DrawLink, "draw link", true},
    {EditOp::SegmentDrag, "segment drag", true},
    {EditOp::ModuleProperties, "module properties", true},
    {EditOp::CommentText, "comment text", true},
    {EditOp::ChartProperties, "chart properties", true},
    {EditOp::ArrowHeadPlace, "arrow head place", true},
    {EditOp::MacroWindow, "macro window", true},
    {EditOp::DirectEditText, "direct edit text", true},
    {EditOp::PlaceModule, "place module", true},
    {EditOp::PasteCommand, "paste command", true},
    {EditOp::CleanupCommand, "cleanup command", true},
    {EditOp::ChartToggle, "chart toggle", true},
    {EditOp::ConnectOutput, "connect output", false},
    {EditOp::FindModule, "find module", false},
    {EditOp::Copy, "copy", false},
    {EditOp::Paste, "paste", false},
    {EditOp::ShiftModules, "shift modules", false},
    {EditOp::CreateModule, "create module", false},
    {EditOp::ChartCheck, "chart check", false},
    {EditOp::TraceLink, "trace link", false},
    {EditOp::PositionButton, "position button", false},
    {EditOp::PlaceMacro, "place macro", false},
};

bool PushesSnapshot(EditOp op);

// Pushes an undo snapshot when the table says the operation does, unless the
// user action it belongs to has its snapshot already.
void SnapshotBefore(TOBox& box, EditOp op);

// One user action, one snapshot. While an action is open, only the first
// operation that pushes does; the operations it runs after that (an automatic
// arrow after a drop, a place-below after a drag) change the chart it already
// saved. An action that ends with the chart as its snapshot takes the snapshot
// back, so the next undo is never one that seems to do nothing.
class UndoAction {
public:
    // alreadyPushed: the action's snapshot was taken before this scope opened
    // (the first move of a drag); nothing inside pushes again.
    explicit UndoAction(TOBox& box, bool alreadyPushed = false);
    ~UndoAction();
    UndoAction(const UndoAction&) = delete;
    UndoAction& operator=(const UndoAction&) = delete;

private:
    TOBox& box_;
    bool outer_;
};

}  // namespace qm
