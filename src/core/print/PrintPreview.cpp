/*
 * Turns the chart itself into a print preview and prints it. Open pushes an undo snapshot, keeps
 * the zoom, applies the colour and bold options and sets the scale. After that, scale, printer and
 * position buttons act on the chart while it is open. Print renders at the scale's printing zoom
 * inside a PrintingScope, then returns to the preview. CloseButton adds an Undo that takes back
 * the snapshot pushed by Open.
 */
#include "print/PrintPreview.h"

#include "canvas/Canvas.h"
#include "canvas/ChartPainter.h"
#include "canvas/LinkPainter.h"
#include "canvas/SetZoom.h"
#include "chart/OBox.h"
#include "chart/ShiftModules.h"
#include "chart/UndoRing.h"
#include "print/PrintPage.h"
#include "print/PrintPort.h"
#include "print/PrintScale.h"

namespace qm {

namespace {

constexpr const char* kJobTitle = "Flowchart";
constexpr const char* kChartFont = "Arial";
constexpr Colour kWhite = 0xFFFFFF;

// Target rendering for the time of a print job, left even when the job fails.
class PrintingScope {
public:
    explicit PrintingScope(TOBox& box) : box_(box) { box.Pbx.RenderingToTarget = true; }
    ~PrintingScope() { box_.Pbx.RenderingToTarget = false; }

private:
    TOBox& box_;
};

void ApplyColours(TOBox& box, bool colours) {
    if (colours)
        box.Background &= static_cast<std::uint16_t>(~kBackgroundMonochrome);
    else
        box.Background |= kBackgroundMonochrome;
}

}  // namespace

bool PrintPositionStep(TOBox& box, int tag) {
    // Indexed by tag in PositionTag's order; every step here is a large move.
    static constexpr ArrowKey kKeys[] = {ArrowKey::Right, ArrowKey::Left, ArrowKey::Up, ArrowKey::Down};
    if (tag < 0 || tag > 3) return false;
    return ArrowKeyMove(box, kKeys[tag], true);
}

PrintPreview::PrintPreview(TOBox& box, PrintPort& port, PrintOptions& options)
    : box_(box), port_(port), options_(options) {}

// A preview dropped while open still hands the chart back.
PrintPreview::~PrintPreview() {
    if (open_) Close();
}

bool PrintPreview::Open() {
    // This runs before anything is touched, so a refusal leaves the chart unchanged.
    if (NoPrinter(port_, box_.dialogs(), true)) return false;
    port_.setJobTitle(kJobTitle);
    PushUndo(box_);
    savedZoom_ = box_.Zoom;
    // The scroll ranges use the zoom from before the preview scale: a PageWidth of 9920 at zoom 2
    // gives 9920 >> 3 = 1240.
    hScrollMax_ = box_.PageWidth >> (savedZoom_ + 1);
    vScrollMax_ = box_.PageHeight >> (savedZoom_ + 1);
    ApplyColours(box_, options_.colours);
    box_.Pbx.Bold = options_.bold;
    box_.SetScheme(false);
    printerNames_ = port_.printers();
    open_ = true;
    SetScale(kDefaultPrintScale);
    printerIndex_ = port_.currentPrinter();
    return true;
}

void PrintPreview::SetScale(int index) {
    const PrintScale& s = PrintScaleAt(index);
    // The index kept is the entry actually used, so an out-of-range index stores the default
    // scale.
    scale_ = &s - kPrintScales;
    box_.Pbx.PrintShift = static_cast<std::int8_t>(s.printShift);
    SetZoom(box_, s.previewZoom);
    box_.Repaint();
}

void PrintPreview::ChoosePrinter(int index) {
    if (index < 0 || index >= static_cast<int>(printerNames_.size())) return;
    port_.selectPrinter(index);
    printerIndex_ = index;
    SetPagedim(box_, port_);
    box_.Repaint();
}

bool PrintPreview::ConfigurePrinter() {
    // The name is qualified to reach the free function from PrintPage; unqualified, it would find
    // this member and call itself.
    const bool done = qm::ConfigurePrinter(box_, port_);
    if (done) printerIndex_ = port_.currentPrinter();
    return done;
}

void PrintPreview::SetColours(bool on) {
    options_.colours = on;
    ApplyColours(box_, on);
    box_.Repaint();
}

void PrintPreview::SetBold(bool on) {
    options_.bold = on;
    box_.Pbx.Bold = on;
    box_.Repaint();
}

void PrintPreview::ScrollH(int position) { box_.HorzPos = position; }

void PrintPreview::ScrollV(int position) { box_.VertPos = position; }

void PrintPreview::PressPosition(int tag) {
    direction_ = tag;
    // Steps at once. An invalid tag is refused by the step but still starts the repeat.
    PrintPositionStep(box_, direction_);
    repeating_ = true;
}

void PrintPreview::Tick() {
    if (repeating_) PrintPositionStep(box_, direction_);
}

void PrintPreview::ReleasePosition() { repeating_ = false; }

bool PrintPreview::Print() {
    const PrintScale& s = PrintScaleAt(scale_);
    bool printed = false;
    {
        PrintingScope scope(box_);
        Canvas* c = port_.beginJob(kChartFont, s.fontHeight);
        if (c) {
            SetZoom(box_, s.printZoom);
            c->brush = Brush{kWhite, true};
            c->fillRect({0, 0, 500, 500});
            const std::vector<LinkFault> faults = RenderChartOnTarget(box_, *c, false);
            printed = port_.endJob();
            // Back at the preview zoom before a stopped link is reported and erased.
            SetZoom(box_, s.previewZoom);
            for (const LinkFault& f : faults) ReportLinkFault(box_, f);
        }
    }
    // Runs whether or not the job started, after the scope has ended target rendering, so the
    // preview zoom and print shift come back.
    SetScale(scale_);
    port_.afterJob();
    return printed;
}

void PrintPreview::Close() {
    // Returns at once when not open, so the destructor and CloseButton can both call it.
    if (!open_) return;
    repeating_ = false;
    box_.Pbx.RenderingToTarget = false;
    box_.Background &= static_cast<std::uint16_t>(~kBackgroundMonochrome);
    SetZoom(box_, savedZoom_);
    box_.Pbx.PrintShift = 0;
    open_ = false;
    box_.Repaint();
}

void PrintPreview::CloseButton() {
    if (!open_) return;
    port_.selectDefaultPrinter();
    Close();
    // Pops the snapshot pushed by Open, taking back the position moves that Close keeps.
    Undo(box_);
}

}  // namespace qm
