#pragma once
// The main window's print entries: "&Print flowchart" and the Print button
// open the print window on the current chart; "&Configure printer" runs the
// printer set-up for it.
#include <QObject>
#include <QPointer>
#include <memory>

#include "print/PrintPort.h"
#include "print/PrintWindow.h"

namespace qm {

class MainWindow;

class PrintCommand : public QObject {
    Q_OBJECT
public:
    // Connects the entries and gives new charts the current printer's page;
    // owned by the window. Without a port of its own it uses the system's printers.
    explicit PrintCommand(MainWindow& window, std::unique_ptr<PrintPort> port = nullptr);
    ~PrintCommand() override;

    void PrintClick();
    void ConfigurePrinterClick();

    PrintWindow* printWindow() const { return window_print_; }
    PrintPort& port() const { return *port_; }

private:
    MainWindow& window_;
    std::shared_ptr<PrintPort> port_;
    QPointer<PrintWindow> window_print_;
};

}  // namespace qm
