#pragma once
// The print window's rules: while it is open the chart itself is the preview
// (reduced, white, with the page outline), it can be moved on the page and
// printed; closing hands the chart back.
#include <string>
#include <vector>

namespace qm {

class PrintPort;
class TOBox;

// The two check boxes; they keep their state from one print to the next.
struct PrintOptions {
    bool colours = true;  // "Print with colors"
    bool bold = false;    // "Print with bold lines"
};

// Position buttons by tag.
enum PositionTag { PositionRight = 0, PositionLeft = 1, PositionUp = 2, PositionDown = 3 };

// One step of a position button: the large arrow-key move (selected modules,
// or all when none is selected, within the page; the silent check after a
// move of selected modules). False when refused.
bool PrintPositionStep(TOBox& box, int tag);

class PrintPreview {
public:
    PrintPreview(TOBox& box, PrintPort& port, PrintOptions& options);
    ~PrintPreview();
    PrintPreview(const PrintPreview&) = delete;
    PrintPreview& operator=(const PrintPreview&) = delete;

    // Opening: the chart becomes the preview at the default scale. False,
    // after the warning, when no printer is installed; nothing changes then.
    bool Open();
    bool isOpen() const { return open_; }

    int savedZoom() const { return savedZoom_; }
    int hScrollMax() const { return hScrollMax_; }
    int vScrollMax() const { return vScrollMax_; }
    const std::vector<std::string>& printerNames() const { return printerNames_; }
    int printerIndex() const { return printerIndex_; }
    int scale() const { return scale_; }

    // rgEchelleClick.
    void SetScale(int index);
    // rgImprimClick: the entry becomes the current printer; page and repaint follow.
    void ChoosePrinter(int index);
    // bConfigPrinterClick.
    bool ConfigurePrinter();
    // cbEnCoulClick, cbGrasClick.
    void SetColours(bool on);
    void SetBold(bool on);
    // sbHChange, sbVChange.
    void ScrollH(int position);
    void ScrollV(int position);

    // A position button: pressing steps at once and starts the repeat timer,
    // each tick steps again, releasing stops it.
    void PressPosition(int tag);
    void Tick();
    void ReleasePosition();
    bool repeating() const { return repeating_; }
    int direction() const { return direction_; }

    // bPrintClick: the chart at the printing zoom on one page, then back to
    // the preview. False when the job could not start or failed.
    bool Print();

    // FormClose, run by every way of closing: zoom, colours and print shift
    // come back; position moves stay.
    void Close();
    // bCloseClick: the default printer again, closing, then one undo that
    // takes back the position moves.
    void CloseButton();

private:
    TOBox& box_;
    PrintPort& port_;
    PrintOptions& options_;
    bool open_ = false;
    int savedZoom_ = 2;
    int hScrollMax_ = 0;
    int vScrollMax_ = 0;
    std::vector<std::string> printerNames_;
    int printerIndex_ = -1;
    int scale_ = 1;
    bool repeating_ = false;
    int direction_ = 0;
};

}  // namespace qm
