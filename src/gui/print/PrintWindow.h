#pragma once
// The print window (TPPrintForm): a small tool window beside the chart while
// the chart itself is the preview. Made once; Go shows it modally for a chart.
#include <QDialog>
#include <memory>

#include "print/PrintPreview.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QScrollBar;
class QTimer;
class QToolButton;

namespace qm {

class ChartView;
class PrintPort;
class TOBox;

class PrintWindow : public QDialog {
    Q_OBJECT
public:
    PrintWindow(PrintPort& port, QWidget* parent = nullptr);
    ~PrintWindow() override;

    // Opens modally at pos (screen) on the chart; view, when given, follows
    // the scroll bars. Returns at once, after the warning, without a printer.
    void Go(TOBox& box, QPoint pos, ChartView* view = nullptr, bool hints = false);
    // Go without waiting: the chart becomes the preview and the window shows.
    bool start(TOBox& box, QPoint pos, ChartView* view = nullptr, bool hints = false);

    PrintPreview* preview() const { return preview_.get(); }
    const PrintOptions& options() const { return options_; }

    QGroupBox* rgImprim = nullptr;
    QGroupBox* rgEchelle = nullptr;
    QButtonGroup* printerButtons = nullptr;
    QButtonGroup* scaleButtons = nullptr;
    QToolButton* positionButtons[4] = {};
    QScrollBar* sbV = nullptr;
    QScrollBar* sbH = nullptr;
    QCheckBox* cbEnCoul = nullptr;
    QCheckBox* cbGras = nullptr;
    QToolButton* bConfigPrinter = nullptr;
    QToolButton* bPrint = nullptr;
    QToolButton* bClose = nullptr;
    QTimer* Timer1 = nullptr;

    // The handlers, named after their controls.
    void rgEchelleClick(int index);
    void rgImprimClick(int index);
    void bConfigPrinterClick();
    void bPrintClick();
    void bCloseClick();

public slots:
    void done(int result) override;

private:
    void fillPrinters();
    void refresh();

    PrintPort& port_;
    PrintOptions options_;
    std::unique_ptr<PrintPreview> preview_;
    TOBox* box_ = nullptr;
    ChartView* view_ = nullptr;
};

}  // namespace qm
