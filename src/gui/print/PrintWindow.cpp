/*
 * Builds the print tool window and ties its controls to a PrintPreview that start creates for one
 * chart and done destroys. While a preview is open, changes to scale, printer, position,
 * scrolling, colour and bold go to it, and the chart view is redrawn. Without an open preview, the
 * colour and bold boxes only update options_, which the next preview is built with. The position
 * arrows start Timer1 on press, which calls the preview's Tick every 200 milliseconds until
 * release. Every way out, whether the close button, Escape or the close box, ends in done, which
 * closes the preview.
 */
#include "print/PrintWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "canvas/ChartView.h"
#include "chart/OBox.h"
#include "print/PrintPort.h"
#include "print/PrintScale.h"
#include "shell/Icons.h"
#include "support/WindowPlacement.h"

namespace qm {

namespace {

// A flat tool button whose standard icon comes from the parent's style.
QToolButton* ToolButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolTip(hint);
    b->setAutoRaise(true);
    return b;
}

}  // namespace

PrintWindow::PrintWindow(PrintPort& port, QWidget* parent) : QDialog(parent), port_(port) {
    setObjectName(QStringLiteral("PPrintForm"));
    setWindowTitle(QStringLiteral("Printing the flowchart"));
    // A tool window with only a title and a close button, kept above other windows.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto* top = new QVBoxLayout(this);

    rgImprim = new QGroupBox(QStringLiteral("Printer to use"), this);
    rgImprim->setObjectName(QStringLiteral("rgImprim"));
    new QVBoxLayout(rgImprim);
    printerButtons = new QButtonGroup(this);
    // idClicked passes the button's id, which fillPrinters sets to the printer's index in the
    // preview's list.
    connect(printerButtons, &QButtonGroup::idClicked, this, &PrintWindow::rgImprimClick);
    top->addWidget(rgImprim);

    auto* setupBox = new QGroupBox(QStringLiteral("Page setup"), this);
    auto* setupLayout = new QGridLayout(setupBox);
    rgEchelle = new QGroupBox(QStringLiteral("Scale"), setupBox);
    rgEchelle->setObjectName(QStringLiteral("rgEchelle"));
    auto* scaleLayout = new QVBoxLayout(rgEchelle);
    scaleButtons = new QButtonGroup(this);
    for (int i = 0; i < kPrintScaleCount; ++i) {
        auto* r = new QRadioButton(QString::fromLatin1(kPrintScales[i].caption), rgEchelle);
        // The button id is the index into kPrintScales, the value rgEchelleClick hands to
        // SetScale.
        scaleButtons->addButton(r, i);
        scaleLayout->addWidget(r);
    }
    connect(scaleButtons, &QButtonGroup::idClicked, this, &PrintWindow::rgEchelleClick);
    setupLayout->addWidget(rgEchelle, 0, 0, 2, 1);

    // The position buttons move the chart while held; the timer repeats the step.
    auto* position = new QWidget(setupBox);
    auto* posLayout = new QGridLayout(position);
    posLayout->addWidget(new QLabel(QStringLiteral("Position"), position), 0, 0, 1, 3, Qt::AlignHCenter);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, [this] {
        if (preview_) preview_->Tick();
    });
    const Qt::ArrowType arrows[4] = {Qt::RightArrow, Qt::LeftArrow, Qt::UpArrow, Qt::DownArrow};
    // Grid row and column of each arrow, by tag: right (2,2), left (2,0), up (1,1), down (3,1).
    // They form a cross around the empty cell (2,1), below the label in row 0.
    const int cells[4][2] = {{2, 2}, {2, 0}, {1, 1}, {3, 1}};
    for (int tag = 0; tag < 4; ++tag) {
        auto* b = new QToolButton(position);
        b->setObjectName(QStringLiteral("bPosition%1").arg(tag));
        b->setArrowType(arrows[tag]);
        connect(b, &QToolButton::pressed, this, [this, tag] {
            // A press while no preview is open neither moves the chart nor starts the repeat.
            if (!preview_ || !preview_->isOpen()) return;
            preview_->PressPosition(tag);
            Timer1->start();
        });
        connect(b, &QToolButton::released, this, [this] {
            // Release always stops the timer, even when the preview has gone.
            Timer1->stop();
            if (preview_) preview_->ReleasePosition();
        });
        positionButtons[tag] = b;
        posLayout->addWidget(b, cells[tag][0], cells[tag][1]);
    }
    setupLayout->addWidget(position, 0, 1, 2, 1);
    top->addWidget(setupBox);

    sbH = new QScrollBar(Qt::Horizontal, this);
    sbH->setObjectName(QStringLiteral("sbH"));
    sbV = new QScrollBar(Qt::Vertical, this);
    sbV->setObjectName(QStringLiteral("sbV"));
    connect(sbH, &QScrollBar::valueChanged, this, [this](int v) {
        if (!preview_) return;
        preview_->ScrollH(v);
        // The chart view follows the box's new scroll position.
        if (view_) view_->followBoxScroll();
    });
    connect(sbV, &QScrollBar::valueChanged, this, [this](int v) {
        if (!preview_) return;
        preview_->ScrollV(v);
        if (view_) view_->followBoxScroll();
    });
    setupLayout->addWidget(sbV, 0, 2, 2, 1);
    setupLayout->addWidget(sbH, 2, 0, 1, 2);

    cbEnCoul = new QCheckBox(QStringLiteral("Print with colors"), this);
    cbEnCoul->setObjectName(QStringLiteral("cbEnCoul"));
    cbEnCoul->setChecked(options_.colours);
    connect(cbEnCoul, &QCheckBox::clicked, this, [this](bool on) {
        // With an open preview the change goes through it; otherwise it is kept in options_ for
        // the next opening.
        if (preview_ && preview_->isOpen()) preview_->SetColours(on);
        else options_.colours = on;
    });
    cbGras = new QCheckBox(QStringLiteral("Print with bold lines"), this);
    cbGras->setObjectName(QStringLiteral("cbGras"));
    cbGras->setChecked(options_.bold);
    connect(cbGras, &QCheckBox::clicked, this, [this](bool on) {
        if (preview_ && preview_->isOpen()) preview_->SetBold(on);
        else options_.bold = on;
    });
    top->addWidget(cbEnCoul);
    top->addWidget(cbGras);

    auto* buttons = new QHBoxLayout;
    bConfigPrinter = ToolButton(this, "bConfigPrinter", QStyle::SP_FileDialogDetailedView,
                                QStringLiteral("Configure printer"));
    bPrint = ToolButton(this, "bPrint", QStyle::SP_DialogSaveButton, QStringLiteral("Print"));
    bPrint->setIcon(MakeIcon(IconId::Print));  // the main window's print picture
    bClose = ToolButton(this, "bClose", QStyle::SP_DialogCloseButton, QStringLiteral("Close"));
    connect(bConfigPrinter, &QToolButton::clicked, this, &PrintWindow::bConfigPrinterClick);
    connect(bPrint, &QToolButton::clicked, this, &PrintWindow::bPrintClick);
    connect(bClose, &QToolButton::clicked, this, &PrintWindow::bCloseClick);
    buttons->addWidget(bConfigPrinter);
    buttons->addWidget(bPrint);
    buttons->addStretch();
    buttons->addWidget(bClose);
    top->addLayout(buttons);
}

PrintWindow::~PrintWindow() = default;

void PrintWindow::fillPrinters() {
    // The old radio buttons leave the group and are deleted before the new list is built. This
    // reads preview_, and it is only called from start, after a successful Open.
    for (QAbstractButton* b : printerButtons->buttons()) {
        printerButtons->removeButton(b);
        delete b;
    }
    const auto& names = preview_->printerNames();
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        auto* r = new QRadioButton(QString::fromStdString(names[i]), rgImprim);
        printerButtons->addButton(r, i);
        rgImprim->layout()->addWidget(r);
    }
    // An index without a button, such as -1, leaves every printer unchecked.
    if (QAbstractButton* b = printerButtons->button(preview_->printerIndex())) b->setChecked(true);
}

bool PrintWindow::start(TOBox& box, QPoint pos, ChartView* view, bool hints) {
    preview_ = std::make_unique<PrintPreview>(box, port_, options_);
    box_ = &box;
    view_ = view;
    // When the preview cannot open, the window keeps no chart, view or preview, and it is not
    // shown.
    if (!preview_->Open()) {
        preview_.reset();
        box_ = nullptr;
        view_ = nullptr;
        return false;
    }
    adjustSize();
    PlaceOnScreen(*this, pos, parentWidget());
    {
        // Setting the ranges must not scroll the chart.
        const QSignalBlocker h(sbH);
        const QSignalBlocker v(sbV);
        sbH->setRange(0, preview_->hScrollMax());
        sbV->setRange(0, preview_->vScrollMax());
        // Example: a chart scrolled to 500, with a maximum of 300, starts the bar at 300.
        sbH->setValue(std::min(box.HorzPos, preview_->hScrollMax()));
        sbV->setValue(std::min(box.VertPos, preview_->vScrollMax()));
    }
    // The check boxes and the scale button are brought back to the state this opening starts from.
    cbEnCoul->setChecked(options_.colours);
    cbGras->setChecked(options_.bold);
    fillPrinters();
    if (QAbstractButton* b = scaleButtons->button(preview_->scale())) b->setChecked(true);
    // Tooltips appear only when hints are on.
    bConfigPrinter->setToolTip(hints ? QStringLiteral("Configure printer") : QString());
    bPrint->setToolTip(hints ? QStringLiteral("Print") : QString());
    bClose->setToolTip(hints ? QStringLiteral("Close") : QString());
    refresh();
    show();
    return true;
}

void PrintWindow::Go(TOBox& box, QPoint pos, ChartView* view, bool hints) {
    // start has already shown the window; exec then holds the caller until done.
    if (start(box, pos, view, hints)) exec();
}

void PrintWindow::refresh() {
    if (view_) view_->refresh();
}

void PrintWindow::rgEchelleClick(int index) {
    // Scale, printer, set-up and print clicks are ignored unless a preview is open.
    if (!preview_ || !preview_->isOpen()) return;
    preview_->SetScale(index);
    refresh();
}

void PrintWindow::rgImprimClick(int index) {
    if (!preview_ || !preview_->isOpen()) return;
    preview_->ChoosePrinter(index);
    refresh();
}

void PrintWindow::bConfigPrinterClick() {
    if (!preview_ || !preview_->isOpen()) return;
    if (preview_->ConfigurePrinter())
        if (QAbstractButton* b = printerButtons->button(preview_->printerIndex())) b->setChecked(true);
    refresh();
}

void PrintWindow::bPrintClick() {
    if (!preview_ || !preview_->isOpen()) return;
    preview_->Print();
    refresh();
}

void PrintWindow::bCloseClick() {
    Timer1->stop();
    // CloseButton runs before done closes and drops the preview.
    if (preview_) preview_->CloseButton();
    done(QDialog::Accepted);
}

// Every way of closing hands the chart back (FormClose).
void PrintWindow::done(int result) {
    Timer1->stop();
    if (preview_) {
        preview_->Close();
        preview_.reset();
    }
    // The view is redrawn while view_ still points to it, and only then are the chart and view
    // pointers cleared.
    refresh();
    box_ = nullptr;
    view_ = nullptr;
    QDialog::done(result);
}

}  // namespace qm
