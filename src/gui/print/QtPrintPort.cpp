/*
 * Implements PrintPort on a QPrinter. The printer list is the system's printers, or a single PDF
 * entry when there are none or when a PDF file was given at construction. A job runs as beginJob,
 * then drawing on the returned Canvas, then endJob. The painter works either on the printer or,
 * for the PDF entry, on a QPdfWriter that writes into a QSaveFile, which endJob commits or
 * cancels. Messages about a job are stored by tell and shown by afterJob once the job is over.
 */
#include "print/QtPrintPort.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <cstdlib>
#include <utility>

#include "canvas/QPainterCanvas.h"
#include "support/Dialogs.h"
#include "support/Encoding.h"

namespace qm {

namespace {

// The settings key holding the folder of the last PDF written.
const char* const kFolderKey = "Print/PdfFolder";

QString AskWithDialog(QWidget* parent, const QString& proposed) {
    // Over the print window, which stays on top, when it is the one asking.
    if (QWidget* modal = QApplication::activeModalWidget()) parent = modal;
    QFileDialog dialog(parent, QStringLiteral("Print to a PDF file"), proposed,
                       QStringLiteral("PDF files (*.pdf);;All files (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // The print window stays on top: so must the question it asks.
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
    dialog.selectFile(proposed);
    // Room for the file list's columns, within the screen.
    QSize size = dialog.sizeHint().expandedTo(QSize(760, 480));
    // Example: a 1366 by 768 available area limits the dialog to 1229 by 691, so the 760 by 480
    // floor still fits.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    dialog.resize(size);
    // Cancelling, or accepting with no file, returns an empty name, which beginPdf treats as a
    // cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return dialog.selectedFiles().first();
}

}  // namespace

QtPrintPort::QtPrintPort(QString pdfFile, QWidget* parent, Dialogs* dialogs)
    : pdfFile_(std::move(pdfFile)), forcePdf_(!pdfFile_.isEmpty()), parent_(parent), dialogs_(dialogs) {
    askPdfFile = [this](const QString& proposed) { return AskWithDialog(parent_, proposed); };
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    selectDefaultPrinter();
}

QtPrintPort::~QtPrintPort() {
    // The canvas goes before the painter it draws with. The painter ends before the writer and the
    // file it paints into are destroyed.
    canvas_.reset();
    if (painter_ && painter_->isActive()) painter_->end();
    painter_.reset();
    pdfWriter_.reset();
    pdfOut_.reset();  // an uncommitted file is dropped, the old one kept
}

QString QtPrintPort::pdfFolder() const {
    const QString kept = QSettings(QStringLiteral("Vexo"), QStringLiteral("Quillsuite"))
                             .value(QLatin1String(kFolderKey)).toString();
    // A stored folder that no longer exists is passed over.
    if (!kept.isEmpty() && QFileInfo(kept).isDir()) return kept;
    // Only a folder that is there already: nothing is created for the question.
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!docs.isEmpty() && QFileInfo(docs).isDir()) return docs;
    return QDir::homePath();
}

void QtPrintPort::setPdfFolder(const QString& folder) {
    QSettings(QStringLiteral("Vexo"), QStringLiteral("Quillsuite")).setValue(QLatin1String(kFolderKey), folder);
}

QStringList QtPrintPort::names() {
    if (forcePdf_) return {pdfEntry()};
    QStringList list = QPrinterInfo::availablePrinterNames();
    // The PDF entry appears only when the system lists no printers.
    if (list.isEmpty()) list << pdfEntry();
    return list;
}

// The entry of our own, not a file the printer set-up dialog chose.
bool QtPrintPort::pdfEntrySelected() {
    // A PDF output chosen in the print dialog while real printers are listed is not this entry, so
    // beginJob paints straight on the printer.
    return printer_->outputFormat() == QPrinter::PdfFormat && names().contains(pdfEntry());
}

std::vector<std::string> QtPrintPort::printers() {
    std::vector<std::string> out;
    for (const QString& n : names()) out.push_back(n.toStdString());
    return out;
}

int QtPrintPort::currentPrinter() {
    const QStringList list = names();
    if (pdfEntrySelected()) return static_cast<int>(list.indexOf(pdfEntry()));
    // Gives -1 when the printer's name is not in the list.
    return static_cast<int>(list.indexOf(printer_->printerName()));
}

void QtPrintPort::selectPrinter(int index) {
    const QStringList list = names();
    // An out-of-range index changes nothing.
    if (index < 0 || index >= list.size()) return;
    if (list[index] == pdfEntry()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(QString());
        // A4 on the whole sheet, as the page of a new chart without a printer.
        printer_->setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    } else {
        printer_->setOutputFormat(QPrinter::NativeFormat);
        printer_->setPrinterName(list[index]);
    }
    // Both branches end at kDpi, the resolution that page and beginJob count in.
    printer_->setResolution(kDpi);
}

void QtPrintPort::selectDefaultPrinter() {
    const QStringList list = names();
    const QString def = forcePdf_ ? QString() : QPrinterInfo::defaultPrinterName();
    const int i = static_cast<int>(list.indexOf(def));
    // A default that is not in the list falls back to the first entry. With a given PDF file, the
    // list holds only that entry, so the index is 0.
    selectPrinter(i >= 0 ? i : 0);
}

std::optional<PageSize> QtPrintPort::page() {
    const QRect r = printer_->pageLayout().paintRectPixels(kDpi);
    // An empty paint rectangle gives no page size.
    if (r.isEmpty()) return std::nullopt;
    return PageSize{r.width(), r.height()};
}

bool QtPrintPort::setup() {
    QPrintDialog dialog(printer_.get(), parent_);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The dialog may change the resolution, so it is put back to kDpi.
    printer_->setResolution(kDpi);
    return true;
}

void QtPrintPort::setJobTitle(const std::string& title) {
    printer_->setDocName(QString::fromStdString(title));
}

// Kept for afterJob: a message box shown in the middle of the job would let
// the chart repaint at the printing zoom.
void QtPrintPort::tell(const QString& text, int kind) {
    // Only the last message of a job is kept.
    report_ = text;
    reportKind_ = kind;
}

void QtPrintPort::afterJob() {
    // exchange empties report_, so each message is shown once. Without dialogs_, the message is
    // dropped.
    const QString text = std::exchange(report_, QString());
    if (!text.isEmpty() && dialogs_) dialogs_->message(ToCp(text), reportKind_);
}

bool QtPrintPort::beginPdf() {
    jobPdf_ = pdfFile_;
    if (!forcePdf_) {
        // Proposes the document name plus .pdf in the remembered folder.
        const QString proposed = QDir(pdfFolder()).filePath(printer_->docName() + QStringLiteral(".pdf"));
        jobPdf_ = askPdfFile ? askPdfFile(proposed) : QString();
        if (jobPdf_.isEmpty()) return false;  // the user cancelled: nothing to tell
        // The chosen file's folder becomes the one proposed next time.
        setPdfFolder(QFileInfo(jobPdf_).absolutePath());
    }
    // Written beside and put in place at the end: a failed job leaves the
    // file that was there, and no half-written one.
    pdfOut_ = std::make_unique<QSaveFile>(jobPdf_);
    if (!pdfOut_->open(QIODevice::WriteOnly)) {
        tell(QStringLiteral("Cannot write the PDF file\r%1\r\r%2").arg(jobPdf_, pdfOut_->errorString()), MsgWarning);
        pdfOut_.reset();
        return false;
    }
    pdfWriter_ = std::make_unique<QPdfWriter>(pdfOut_.get());
    pdfWriter_->setTitle(printer_->docName());
    pdfWriter_->setCreator(QStringLiteral("Quillmap"));
    pdfWriter_->setPageLayout(printer_->pageLayout());
    pdfWriter_->setResolution(kDpi);
    // Returns whether painting on the writer could start.
    return painter_->begin(pdfWriter_.get());
}

bool QtPrintPort::finishPdf() {
    // The writer is released before the file is committed.
    pdfWriter_.reset();
    const bool ok = pdfOut_->commit();
    if (ok) {
        written_ = jobPdf_;
        tell(QStringLiteral("The flowchart was printed to the PDF file\r%1").arg(jobPdf_), MsgInformation);
    } else {
        tell(QStringLiteral("Cannot write the PDF file\r%1\r\r%2").arg(jobPdf_, pdfOut_->errorString()), MsgWarning);
    }
    pdfOut_.reset();
    return ok;
}

Canvas* QtPrintPort::beginJob(const std::string& fontName, int fontHeight) {
    canvas_.reset();
    printer_->setResolution(kDpi);
    painter_ = std::make_unique<QPainter>();
    const bool pdf = pdfEntrySelected();
    const bool started = pdf ? beginPdf() : painter_->begin(printer_.get());
    if (!started) {
        // A failed PDF start has either recorded its reason already or was a cancel with nothing
        // to tell.
        if (!pdf)
            tell(QStringLiteral("The printer \"%1\" cannot start the job.").arg(printer_->printerName()), MsgWarning);
        painter_.reset();
        pdfWriter_.reset();
        pdfOut_.reset();
        return nullptr;
    }
    // Chart pixels at the printing zoom are dots at 600 per inch.
    const double k = painter_->device()->logicalDpiX() / static_cast<double>(kDpi);
    // Example: a device reporting 1200 logical dots per inch against a kDpi of 600 gives k = 2.
    if (k > 0 && k != 1.0) painter_->scale(k, k);
    canvas_ = std::make_unique<QPainterCanvas>(*painter_);
    canvas_->font.name = fontName;
    // A negative font height counts as its size in pixels.
    canvas_->fontPixels = std::abs(fontHeight);
    return canvas_.get();
}

bool QtPrintPort::endJob() {
    canvas_.reset();
    // No painter means no job was started, so there is nothing to end.
    if (!painter_) return false;
    bool ok = painter_->end();
    painter_.reset();
    if (pdfOut_) {
        if (!ok) {
            pdfWriter_.reset();
            // Failed painting cancels the save file. The commit in finishPdf then fails, the old
            // file stays, and the warning is recorded.
            pdfOut_->cancelWriting();
        }
        // finishPdf runs first, so its message is stored even when painting had already failed.
        ok = finishPdf() && ok;
    } else if (!ok) {
        tell(QStringLiteral("The printer \"%1\" could not print the flowchart.").arg(printer_->printerName()),
             MsgWarning);
    }
    return ok;
}

}  // namespace qm
