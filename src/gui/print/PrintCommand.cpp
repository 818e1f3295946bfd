#include "print/PrintCommand.h"

#include <QAction>

#include "canvas/ChartView.h"
#include "chart/OBox.h"
#include "print/PrintPage.h"
#include "print/PrintWindow.h"
#include "print/QtPrintPort.h"
#include "shell/ChartTab.h"
#include "shell/MainWindow.h"
#include "support/PrinterPage.h"
#include "support/WindowPlacement.h"

namespace qm {

PrintCommand::PrintCommand(MainWindow& window, std::unique_ptr<PrintPort> port)
    : QObject(&window), window_(window), port_(std::move(port)) {
    if (!port_) port_ = std::make_shared<QtPrintPort>(QString(), &window, &window.dialogs());
    window_print_ = new PrintWindow(*port_, &window);
    // New charts take the page of the printer chosen last.
    std::weak_ptr<PrintPort> chosen = port_;
    window.program().printer = [chosen]() -> std::optional<PageSize> {
        const auto port = chosen.lock();
        if (!port) return DefaultPrinterPage();
        if (port->printers().empty()) return std::nullopt;
        return port->page();
    };
    MainActions& a = window.actions();
    connect(a.printChart, &QAction::triggered, this, &PrintCommand::PrintClick);
    connect(a.printButton, &QAction::triggered, this, &PrintCommand::PrintClick);
    connect(a.configurePrinter, &QAction::triggered, this, &PrintCommand::ConfigurePrinterClick);
}

// The window draws through the port: it goes first.
PrintCommand::~PrintCommand() { delete window_print_.data(); }

void PrintCommand::PrintClick() {
    TOBox* box = window_.current();
    ChartTab* tab = window_.activeTab();
    if (!box || !tab) return;
    // The preview changes the zoom, which direct text mode forbids.
    if (box->Pbx.DirectEdit) {
        if (box->discardDirectEdit) box->discardDirectEdit();
        box->Pbx.DirectEdit = false;
    }
    ChartView* view = tab->view();
    // At the right of the chart area, its whole frame inside it.
    window_print_->adjustSize();
    const int wide = FrameSize(*window_print_).width();
    const QPoint beside = view->mapToGlobal(QPoint(view->width() - wide - 4, 10));
    window_print_->Go(*box, beside, view, window_.settings().Hints());
}

void PrintCommand::ConfigurePrinterClick() {
    if (TOBox* box = window_.current()) {
        ConfigurePrinter(*box, *port_);
    } else if (!NoPrinter(*port_, window_.dialogs(), true)) {
        port_->setup();
    }
}

}  // namespace qm
