#include "print/QtPrintPort.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <cstdlib>

#include "canvas/QPainterCanvas.h"

namespace qm {

QtPrintPort::QtPrintPort(QString pdfFile, QWidget* parent)
    : pdfFile_(std::move(pdfFile)), forcePdf_(!pdfFile_.isEmpty()), parent_(parent) {
    if (pdfFile_.isEmpty()) {
        const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        pdfFile_ = QDir(docs.isEmpty() ? QDir::homePath() : docs).filePath(QStringLiteral("Flowchart.pdf"));
    }
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    selectDefaultPrinter();
}

QtPrintPort::~QtPrintPort() {
    canvas_.reset();
    if (painter_ && painter_->isActive()) painter_->end();
}

QStringList QtPrintPort::names() {
    if (forcePdf_) return {pdfEntry()};
    QStringList list = QPrinterInfo::availablePrinterNames();
    if (list.isEmpty()) list << pdfEntry();
    return list;
}

bool QtPrintPort::toPdf() { return printer_->outputFormat() == QPrinter::PdfFormat; }

std::vector<std::string> QtPrintPort::printers() {
    std::vector<std::string> out;
    for (const QString& n : names()) out.push_back(n.toStdString());
    return out;
}

int QtPrintPort::currentPrinter() {
    const QStringList list = names();
    if (toPdf()) return static_cast<int>(list.indexOf(pdfEntry()));
    return static_cast<int>(list.indexOf(printer_->printerName()));
}

void QtPrintPort::selectPrinter(int index) {
    const QStringList list = names();
    if (index < 0 || index >= list.size()) return;
    if (list[index] == pdfEntry()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(pdfFile_);
        // A4 on the whole sheet, as the page of a new chart without a printer.
        printer_->setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    } else {
        printer_->setOutputFormat(QPrinter::NativeFormat);
        printer_->setPrinterName(list[index]);
    }
    printer_->setResolution(kDpi);
}

void QtPrintPort::selectDefaultPrinter() {
    const QStringList list = names();
    const QString def = forcePdf_ ? QString() : QPrinterInfo::defaultPrinterName();
    const int i = static_cast<int>(list.indexOf(def));
    selectPrinter(i >= 0 ? i : 0);
}

std::optional<PageSize> QtPrintPort::page() {
    const QRect r = printer_->pageLayout().paintRectPixels(kDpi);
    if (r.isEmpty()) return std::nullopt;
    return PageSize{r.width(), r.height()};
}

bool QtPrintPort::setup() {
    QPrintDialog dialog(printer_.get(), parent_);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The file the dialog chose is where the PDF printer writes from now on.
    if (toPdf() && !printer_->outputFileName().isEmpty()) pdfFile_ = printer_->outputFileName();
    printer_->setResolution(kDpi);
    return true;
}

void QtPrintPort::setJobTitle(const std::string& title) {
    printer_->setDocName(QString::fromStdString(title));
}

Canvas* QtPrintPort::beginJob(const std::string& fontName, int fontHeight) {
    canvas_.reset();
    if (toPdf()) printer_->setOutputFileName(pdfFile_);
    printer_->setResolution(kDpi);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        return nullptr;
    }
    // Chart pixels at the printing zoom are dots at 600 per inch.
    const double k = printer_->resolution() / static_cast<double>(kDpi);
    if (k > 0 && k != 1.0) painter_->scale(k, k);
    canvas_ = std::make_unique<QPainterCanvas>(*painter_);
    canvas_->font.name = fontName;
    canvas_->fontPixels = std::abs(fontHeight);
    return canvas_.get();
}

bool QtPrintPort::endJob() {
    canvas_.reset();
    if (!painter_) return false;
    const bool ok = painter_->end();
    painter_.reset();
    return ok;
}

}  // namespace qm
