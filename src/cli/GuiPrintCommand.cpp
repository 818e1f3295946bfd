// quillmap-cli print: a chart on one page, as the print window prints it at
// the chart's saved position, to a printer or to a PDF file.
#include <QPrinterInfo>
#include <QStringList>
#include <cstdio>

#include "CliChart.h"
#include "Commands.h"
#include "GuiStart.h"
#include "canvas/TextMeasure.h"
#include "print/PrintPage.h"
#include "print/PrintPreview.h"
#include "print/QtPrintPort.h"
#include "support/Files.h"

namespace qm::cli {

namespace {

// Shown when the arguments do not name exactly one chart.
constexpr const char* kUsageText = "expects CHART [--printer NAME] [--bw] [--output FILE.pdf]";

// Picks the printer named, or the default one; reports and returns false
// when there is none to take.
bool ChoosePrinter(QtPrintPort& port, const std::string& wanted) {
    // Qt's list serves only the empty check and the error messages; the match below is made
    // against the port's own list, whose index is what selectPrinter takes.
    const QStringList installed = QPrinterInfo::availablePrinterNames();
    if (installed.isEmpty()) {
        ReportError("print", "no printer is installed (print to a file with --output FILE.pdf)");
        return false;
    }
    QString name = QString::fromStdString(wanted);
    // No --printer given: the system default is taken, and a missing default is an error rather
    // than a guess.
    if (name.isEmpty()) {
        name = QPrinterInfo::defaultPrinterName();
        if (name.isEmpty()) {
            ReportError("print", "no default printer; choose one with --printer NAME (installed: " +
                                     installed.join(QStringLiteral(", ")).toStdString() + ")");
            return false;
        }
    }
    const std::vector<std::string> names = port.printers();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The name must match exactly, case included.
        if (names[i] == name.toStdString()) {
            port.selectPrinter(static_cast<int>(i));
            return true;
        }
    }
    ReportError("print", "no printer named \"" + wanted + "\" (installed: " +
                             installed.join(QStringLiteral(", ")).toStdString() + ")");
    return false;
}

}  // namespace

int RunPrint(const Args& args) {
    std::vector<std::string> files;
    std::string printer;
    std::string output;
    bool blackAndWhite = false;
    // Options may come before or after the chart; --printer and --output take the next argument,
    // which must not be empty. A lone "-" counts as a file name. For "a.alm --bw --output out.pdf"
    // the chart is a.alm, output is out.pdf and the page is black and white.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--bw") {
            blackAndWhite = true;
        } else if (a == "--printer" || a == "--output") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                ReportError("print", a + " expects a value");
                return kUsage;
            }
            (a == "--printer" ? printer : output) = args[++i];
        } else if (a.size() > 1 && a[0] == '-') {
            ReportError("print", "unknown option \"" + a + "\"");
            return kUsage;
        } else {
            files.push_back(a);
        }
    }
    if (files.size() != 1) {
        ReportError("print", kUsageText);
        return kUsage;
    }
    if (!printer.empty() && !output.empty()) {
        ReportError("print", "--printer and --output exclude each other");
        return kUsage;
    }
    if (!IsChartExtension(files[0])) {
        ReportError(files[0], "the extension must be .alm or .alt");
        return kUsage;
    }
    // Compared on the lowered extension, so "Out.PDF" is accepted.
    if (!output.empty() && LowerExtension(output) != ".pdf") {
        ReportError(output, "the extension must be .pdf");
        return kUsage;
    }

    // Qt is started only once every argument check has passed; app is held until the command
    // returns.
    auto app = StartQt();
    Session s;
    // Text is measured through Qt before the chart is loaded, so the load already uses real font
    // sizes.
    s.program.measureText = QtMeasureText;
    if (!LoadChart(s, files[0])) return kFailed;
    TOBox& box = *s.box;

    QtPrintPort port(QString::fromStdString(output), nullptr, &s.dialogs);
    port.askPdfFile = nullptr;  // nobody to ask
    // With --output no printer is chosen and the page comes from the PDF port; the page size is
    // set only after that choice.
    if (output.empty() && !ChoosePrinter(port, printer)) return kFailed;
    SetPagedim(box, port);

    PrintOptions options;
    options.colours = !blackAndWhite;
    PrintPreview preview(box, port, options);
    // Print runs only if Open succeeded, and Close is called either way.
    bool printed = preview.Open() && preview.Print();
    preview.Close();

    // Information messages go to stdout; the others go to stderr, marked as warnings when the job
    // was printed anyway.
    for (const auto& m : s.dialogs.messages) {
        if (m.kind == MsgInformation) std::printf("%s\n", OneLine(m.text).c_str());
        else ReportError(files[0], (printed ? "warning: " : "") + OneLine(m.text));
    }
    if (!printed) {
        // A failure that left no message still gets one line, so it is never silent.
        if (s.dialogs.messages.empty()) ReportError(files[0], "the printing system refused the job");
        return kFailed;
    }
    if (output.empty()) std::printf("Printed on %s\n", port.printer().printerName().toLocal8Bit().constData());
    return kOk;
}

}  // namespace qm::cli
