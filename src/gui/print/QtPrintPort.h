#pragma once
// The printers through Qt: the installed CUPS printers, or one PDF file
// standing for a printer when none is installed. Jobs draw at 600 dots per
// inch, the resolution page extents are given in.
#include <QString>
#include <QStringList>
#include <memory>

#include "print/PrintPort.h"

class QPainter;
class QPrinter;
class QWidget;

namespace qm {

class QPainterCanvas;

class QtPrintPort : public PrintPort {
public:
    static constexpr int kDpi = 600;

    // pdfFile: when not empty, the only printer is a PDF file written there,
    // whatever is installed. The set-up dialog opens over parent.
    explicit QtPrintPort(QString pdfFile = QString(), QWidget* parent = nullptr);
    ~QtPrintPort() override;

    // Where the PDF printer writes (the file of the entry "PDF file").
    void setPdfFile(const QString& path) { pdfFile_ = path; }
    const QString& pdfFile() const { return pdfFile_; }
    QPrinter& printer() { return *printer_; }

    std::vector<std::string> printers() override;
    int currentPrinter() override;
    void selectPrinter(int index) override;
    void selectDefaultPrinter() override;
    std::optional<PageSize> page() override;
    bool setup() override;
    void setJobTitle(const std::string& title) override;
    Canvas* beginJob(const std::string& fontName, int fontHeight) override;
    bool endJob() override;

    // The caption of the PDF entry.
    static QString pdfEntry() { return QStringLiteral("PDF file"); }

private:
    QStringList names();
    bool toPdf();

    QString pdfFile_;
    bool forcePdf_;
    QWidget* parent_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QPainterCanvas> canvas_;
};

}  // namespace qm
