#pragma once
// TOBox: one open chart — its settings, page, modules (through the drawing
// surface), macro groups and editing state.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chart/Figure.h"
#include "chart/Macro.h"
#include "chart/Pbx.h"
#include "chart/Program.h"
#include "chart/UndoRing.h"

namespace qm {

// Background bits.
constexpr std::uint16_t kBackgroundMonochrome = 0x01;
constexpr std::uint16_t kBackgroundBlack = 0x02;
constexpr std::uint16_t kBackgroundShadows = 0x04;

// A4 page extent used when no printer is installed.
constexpr std::uint16_t kA4PageWidth = 9900;
constexpr std::uint16_t kA4PageHeight = 14000;

class TOBox {
public:
    // Reads the printer page, sets every default, selects the white scheme and
    // becomes the program's current chart.
    explicit TOBox(Program& program);
    ~TOBox();
    TOBox(const TOBox&) = delete;
    TOBox& operator=(const TOBox&) = delete;

    Program& program() const { return *program_; }
    const SchemeColours& colours() const { return program_->colours; }
    Dialogs& dialogs() const { return program_->dialogs; }

    // Chart settings (zoom-0 lengths).
    std::uint16_t Background = 0;
    bool FullArrowHead = false;
    std::uint8_t ArrowHeadSize = 28;
    std::uint16_t ModuleHeight = 160;
    std::uint16_t ModuleWidth = 384;
    std::uint8_t Zoom = 2;
    Colour Grid = 0x202020;

    std::uint16_t PageWidth = kA4PageWidth;
    std::uint16_t PageHeight = kA4PageHeight;
    Colour LinkColour = kWhiteScheme.LinkColour;
    Colour Color = kWhiteScheme.BackgroundColour;  // the box's own background

    int HorzPos = 0;  // scroll positions
    int VertPos = 0;

    TPbx Pbx;
    TMacro Macro;

    TFigure* CurrentModule = nullptr;
    TFigure* ModuleBeingPlaced = nullptr;
    TFigure* LinkOwner = nullptr;
    int LinkIndex = 0;
    int PointIndex = 0;
    int LinkHits = 0;
    bool DanglingMacroLink = false;
    bool PreviewChart = false;

    // Editing state shared by the canvas and the editing operations.
    TUndoRing UndoRing;
    bool NoSuperposition = false;     // raise arrows that would touch the module they enter
    int ClientWidth = 800;            // visible width of the chart box, kept by the view
    TFigure* LinkSource = nullptr;    // module whose link is being drawn with the mouse
    int LinkSourceOutput = 0;
    TFigure* AutoLinkSource = nullptr;
    bool ModuleDragging = false;      // a module is being pressed or dragged
    Point MousePoint;                 // last mouse position on the page
    Point SnapPoint;                  // MousePoint moved onto the nearest link pixel
    bool VerticalHit = false;         // the last link hit was on a vertical segment
    Point HitPoint;                   // where the last link hit lies
    int HitSegment = 0;               // index of the x of the hit segment's first point
    char InsertMacroCode = '0';

    // Mouse work on modules and on the page.
    char PlacementLetter = 0;         // look letter of the sequence being placed, 0 for none
    bool ModulePressed = false;       // a module is held down with the left button
    Point GrabOffset;                 // where the pressed module was grabbed, inside it
    bool SnapshotArmed = true;        // the next module drag pushes an undo snapshot first
    int LastTop = 0;                  // top of the last module the pointer moved over
    bool OutputArmed = false;         // the pointer rests on a free output: a click starts a link
    int ArmedOutput = 0;
    int HoldCount = 0;                // moves with a button held over the link's source
    Point LastBend;                   // the last fixed point of the link being drawn
    int BendLevel = 0;                // mouse y at the previous move: the pending horizontal's level
    Point Elbow;                      // corner of the rubber band shown last
    Point JoinMark;                   // where the target cursor found the link a click would join
    bool SegmentSnapshotArmed = true; // the next segment drag pushes an undo snapshot first
    // Destroys a direct-edit box left open on the chart; the view installs it.
    std::function<void()> discardDirectEdit;

    std::string FileName;    // path of the chart file, empty for a new chart
    std::string FileBuffer;  // the last stream read or written

    // Called whenever the chart wants repainting; the view installs it.
    std::function<void()> onRepaint;
    void Repaint() const {
        if (onRepaint) onRepaint();
    }

    // Modules in creation order.
    const std::vector<std::unique_ptr<TFigure>>& Modules() const { return Pbx.Modules; }
    int ModuleCount() const { return static_cast<int>(Pbx.Modules.size()); }
    int IndexOf(const TFigure* m) const;  // -1 when not in this chart
    bool Owns(const TFigure* m) const { return IndexOf(m) >= 0; }

    // A module with the defaults of a new one, or none when the chart is full.
    TFigure* NewModule();
    // Frees a module without the rules of destruction (see DestroyModule).
    void FreeModule(TFigure* m);

    // Zoomed sizes.
    int ModuleW() const { return ModuleWidth >> Zoom; }
    int ModuleH() const { return ModuleHeight >> Zoom; }
    int DecisionH() const { return (ModuleHeight + ModuleHeight / 2) >> Zoom; }

    bool IsSelected(const TFigure& m) const { return m.DrawColour == colours().SelectionColour; }
    void SetScheme(bool black);
    void SetAllMarks(Colour c);
    void SelectAll() { SetAllMarks(colours().SelectionColour); }
    void DeselectAll() { SetAllMarks(colours().ForegroundColour); }
    std::uint8_t CountSelected(bool withMacroMembers) const;
    // which bit 0: all modules (else the selected ones); bit 1: link points too.
    Rect Bounds(int which) const;
    bool OnPage(const TFigure& m) const;

private:
    Program* program_;
};

}  // namespace qm
