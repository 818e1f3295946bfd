#pragma once
// The printers through Qt: the CUPS printers Qt lists, or one entry "PDF file"
// standing for a printer when none is installed. Jobs draw at 600 dots per
// inch, the resolution page extents are given in.
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "print/PrintPort.h"

class QPainter;
class QPdfWriter;
class QPrinter;
class QSaveFile;
class QWidget;

namespace qm {

class Dialogs;
class QPainterCanvas;

class QtPrintPort : public PrintPort {
public:
    static constexpr int kDpi = 600;

    // pdfFile: when not empty, the only printer is a PDF file written there,
    // whatever is installed, and nobody is asked. The set-up and file dialogs
    // open over parent; where a PDF went, or why it could not, is told
    // through dialogs (when given).
    explicit QtPrintPort(QString pdfFile = QString(), QWidget* parent = nullptr, Dialogs* dialogs = nullptr);
    ~QtPrintPort() override;

    void setPdfFile(const QString& path) { pdfFile_ = path; }
    const QString& pdfFile() const { return pdfFile_; }
    QPrinter& printer() { return *printer_; }

    // Where the entry "PDF file" writes, asked at each job with the file
    // proposed (the last folder used and "Flowchart.pdf"); an empty answer
    // cancels the job. A save dialog unless replaced.
    std::function<QString(const QString& proposed)> askPdfFile;
    // The folder the next question starts in; remembered between runs.
    QString pdfFolder() const;
    void setPdfFolder(const QString& folder);
    // The file of the last PDF job that was written.
    const QString& writtenPdf() const { return written_; }

    std::vector<std::string> printers() override;
    int currentPrinter() override;
    void selectPrinter(int index) override;
    void selectDefaultPrinter() override;
    std::optional<PageSize> page() override;
    bool setup() override;
    void setJobTitle(const std::string& title) override;
    Canvas* beginJob(const std::string& fontName, int fontHeight) override;
    bool endJob() override;
    void afterJob() override;

    // The caption of the PDF entry.
    static QString pdfEntry() { return QStringLiteral("PDF file"); }

private:
    QStringList names();
    bool pdfEntrySelected();
    bool beginPdf();
    bool finishPdf();
    void tell(const QString& text, int kind);

    QString pdfFile_;
    bool forcePdf_;
    QWidget* parent_;
    Dialogs* dialogs_;
    QString jobPdf_;
    QString report_;  // what to tell after the job, with its message kind
    int reportKind_ = 0;
    QString written_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QSaveFile> pdfOut_;
    std::unique_ptr<QPdfWriter> pdfWriter_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QPainterCanvas> canvas_;
};

}  // namespace qm
