// The print window on a chart: its controls, the preview it makes of the
// chart, the position buttons held down, printing to a PDF file and the two
// ways of closing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "../../core/print/FakePrintPort.h"
#include "ChartFixture.h"
#include "canvas/ChartView.h"
#include "canvas/QPainterCanvas.h"
#include "chart/OBox.h"
#include "print/PrintWindow.h"
#include "print/QtPrintPort.h"
#include "support/PrinterPage.h"

namespace qm::test {
namespace {

struct PrintWindowTest : ::testing::Test {
    QTemporaryDir tmp;
    ChartFixture chart;
    std::unique_ptr<QtPrintPort> port;
    std::unique_ptr<PrintWindow> window;
    TFigure* a = nullptr;
    TFigure* b = nullptr;

    void SetUp() override {
        port = std::make_unique<QtPrintPort>(tmp.filePath("chart.pdf"));
        window = std::make_unique<PrintWindow>(*port);
        a = chart.Add(TypSequence, 400, 200, "Alpha");
        b = chart.Add(TypSequence, 400, 400, "Beta");
        TLien& l = a->EnsureLink(0);
        l.Append(448, 240);
        l.Append(448, 399);
        a->DownStream[0] = b;
        b->AddUpStream(a);
    }
    void TearDown() override { window.reset(); }

    QStringList Captions(QButtonGroup* g) {
        QStringList out;
        for (QAbstractButton* b : g->buttons()) out << b->text();
        return out;
    }
};

TEST_F(PrintWindowTest, ControlsAndCaptions) {
    EXPECT_EQ(window->windowTitle(), "Printing the flowchart");
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window->rgImprim->title(), "Printer to use");
    EXPECT_EQ(window->rgEchelle->title(), "Scale");
    EXPECT_EQ(Captions(window->scaleButtons), (QStringList{"1/2 Sketch", "1    Normal", "2 Presentation"}));
    EXPECT_EQ(window->cbEnCoul->text(), "Print with colors");
    EXPECT_EQ(window->cbGras->text(), "Print with bold lines");
    EXPECT_EQ(window->Timer1->interval(), 200);
    EXPECT_FALSE(window->Timer1->isActive());

    for (bool hints : {true, false}) {
        ASSERT_TRUE(window->start(*chart.box, {10, 10}, nullptr, hints));
        EXPECT_EQ(window->bConfigPrinter->toolTip(), hints ? "Configure printer" : "");
        EXPECT_EQ(window->bPrint->toolTip(), hints ? "Print" : "");
        EXPECT_EQ(window->bClose->toolTip(), hints ? "Close" : "");
        window->close();
    }
}

TEST_F(PrintWindowTest, OpensThePreviewAtNormalScale) {
    ASSERT_TRUE(window->start(*chart.box, {30, 40}));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(chart.box->Zoom, 4);
    EXPECT_EQ(a->Left, 100);
    ASSERT_NE(window->scaleButtons->checkedButton(), nullptr);
    EXPECT_EQ(window->scaleButtons->checkedId(), 1);
    EXPECT_EQ(Captions(window->printerButtons), QStringList{"PDF file"});
    EXPECT_EQ(window->printerButtons->checkedId(), 0);
    EXPECT_EQ(window->sbH->maximum(), chart.box->PageWidth >> 3);
    EXPECT_EQ(window->sbV->maximum(), chart.box->PageHeight >> 3);

    window->scaleButtons->button(0)->click();
    EXPECT_EQ(chart.box->Zoom, 5);
    EXPECT_EQ(chart.box->Pbx.PrintShift, 1);
    window->scaleButtons->button(2)->click();
    EXPECT_EQ(chart.box->Zoom, 3);
    EXPECT_EQ(chart.box->Pbx.PrintShift, -1);

    window->cbEnCoul->click();  // off
    EXPECT_NE(chart.box->Background & kBackgroundMonochrome, 0);
    window->cbGras->click();
    EXPECT_TRUE(chart.box->Pbx.Bold);

    window->sbH->setValue(120);
    window->sbV->setValue(80);
    EXPECT_EQ(chart.box->HorzPos, 120);
    EXPECT_EQ(chart.box->VertPos, 80);

    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(chart.box->Zoom, 2);
    EXPECT_EQ(chart.box->Pbx.PrintShift, 0);
    EXPECT_EQ(chart.box->Background & kBackgroundMonochrome, 0);
    EXPECT_EQ(a->Left, 400);
    // The boxes keep their state for the next print.
    ASSERT_TRUE(window->start(*chart.box, {30, 40}));
    EXPECT_FALSE(window->cbEnCoul->isChecked());
    EXPECT_TRUE(window->cbGras->isChecked());
    EXPECT_NE(chart.box->Background & kBackgroundMonochrome, 0);
    window->close();
}

TEST_F(PrintWindowTest, HeldPositionButtonRepeatsUntilReleased) {
    ASSERT_TRUE(window->start(*chart.box, {0, 0}));
    QToolButton* down = window->positionButtons[PositionDown];
    QTest::mousePress(down, Qt::LeftButton);
    EXPECT_EQ(a->Top, 66);  // one step at once
    EXPECT_TRUE(window->Timer1->isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return a->Top >= 98; }, 3000));  // the timer's steps
    QTest::mouseRelease(down, Qt::LeftButton);
    EXPECT_FALSE(window->Timer1->isActive());
    const int top = a->Top;
    QTest::qWait(450);
    EXPECT_EQ(a->Top, top);
    EXPECT_EQ(b->Top, top + 50);  // nothing selected: the whole chart moves
    window->close();
}

TEST_F(PrintWindowTest, CloseButtonTakesTheMovesBackCloseBoxKeepsThem) {
    for (bool button : {true, false}) {
        SCOPED_TRACE(button);
        ChartFixture f;
        TFigure* m = f.Add(TypSequence, 400, 200, "M");
        ASSERT_TRUE(window->start(*f.box, {0, 0}));
        QTest::mouseClick(window->positionButtons[PositionRight], Qt::LeftButton);
        EXPECT_EQ(f.box->Modules()[0]->Left, 108);
        if (button)
            window->bClose->click();
        else
            window->close();
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(f.box->Zoom, 2);
        EXPECT_EQ(f.box->Modules()[0]->Left, button ? 400 : 432);
        (void)m;
    }
}

TEST_F(PrintWindowTest, PrintsOnePageToThePdfFile) {
    const QString pdf = tmp.filePath("chart.pdf");
    ASSERT_TRUE(window->start(*chart.box, {0, 0}));
    window->bPrint->click();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 1) << "one page";
    // The job's title, and the preview is back.
    EXPECT_EQ(port->printer().docName(), "Flowchart");
    EXPECT_EQ(chart.box->Zoom, 4);
    EXPECT_FALSE(chart.box->Pbx.RenderingToTarget);
    EXPECT_EQ(a->Left, 100);
    window->close();

    // The chart reaches the page: an empty chart makes a smaller file.
    ChartFixture empty;
    port->setPdfFile(tmp.filePath("empty.pdf"));
    ASSERT_TRUE(window->start(*empty.box, {0, 0}));
    window->bPrint->click();
    window->close();
    QFile blank(tmp.filePath("empty.pdf"));
    ASSERT_TRUE(blank.open(QIODevice::ReadOnly));
    EXPECT_LT(blank.size() + 200, bytes.size());
}

TEST_F(PrintWindowTest, PdfPrinterPageIsTheNewChartPage) {
    // Without a printer a new chart takes an A4 page at 600 dots per inch: so
    // does the PDF printer, so printing keeps to the page the chart shows.
    if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a printer is installed";
    const auto page = port->page();
    ASSERT_TRUE(page);
    const auto fresh = DefaultPrinterPage();
    ASSERT_TRUE(fresh);
    EXPECT_EQ(page->width, fresh->width);
    EXPECT_EQ(page->height, fresh->height);
    EXPECT_NEAR(page->width, 4960, 3);  // 210 mm
    EXPECT_NEAR(page->height, 7016, 3);  // 297 mm
    EXPECT_EQ(port->printers(), std::vector<std::string>{"PDF file"});
    EXPECT_EQ(port->currentPrinter(), 0);
}

TEST_F(PrintWindowTest, ChoosingThePrinterTakesItsPage) {
    ASSERT_TRUE(window->start(*chart.box, {0, 0}));
    chart.box->PageWidth = 100;
    window->printerButtons->button(0)->click();
    EXPECT_EQ(chart.box->PageWidth, 2 * port->page()->width);
    EXPECT_EQ(chart.box->PageHeight, 2 * port->page()->height);
    window->close();
}

TEST(PrinterFont, FixedPixelHeightOverridesThePoints) {
    QImage image(400, 200, QImage::Format_RGB32);
    QPainter painter(&image);
    QPainterCanvas c(painter);
    c.font.points = 8;
    const int small = c.textSize("Ag").cy;
    for (int px : {10, 20, 40}) {
        c.fontPixels = px;
        const TextSize s = c.textSize("Ag");
        EXPECT_GE(s.cy, px) << px;
        EXPECT_LE(s.cy, px * 3 / 2 + 2) << px;
    }
    EXPECT_GT(c.textSize("Ag").cy, small);
    c.fontPixels = 0;
    EXPECT_EQ(c.textSize("Ag").cy, small);
}

// Messages with the zoom the chart had when each was shown.
struct ZoomWatch : FakeDialogs {
    TOBox* box = nullptr;
    std::vector<int> zooms;
    bool message(const std::string& text, int kind) override {
        zooms.push_back(box->Zoom);
        return FakeDialogs::message(text, kind);
    }
};

// Without a printer the entry "PDF file" asks where to write at each print,
// in the folder used last, and tells where it wrote or why it could not, once
// the chart is back to the preview.
TEST(PrintToPdfEntry, AsksWhereAndTellsWhatHappened) {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed";
    QTemporaryDir tmp;
    qputenv("XDG_CONFIG_HOME", tmp.filePath("config").toUtf8());
    ChartFixture chart;
    chart.Add(TypSequence, 400, 200, "Alpha");
    ZoomWatch told;
    told.box = chart.box.get();
    QtPrintPort port(QString(), nullptr, &told);
    PrintWindow window(port);
    QStringList proposed;
    QString answer;
    port.askPdfFile = [&](const QString& p) {
        proposed << p;
        return answer;
    };
    const QString out = tmp.filePath("out");
    QDir().mkpath(out);
    const auto print = [&](const QString& a) {
        answer = a;
        told.shown.clear();
        EXPECT_TRUE(window.start(*chart.box, {0, 0}));
        window.bPrint->click();
        window.close();
        return told.messages();
    };

    // Cancelled: nothing written, nothing said, and nothing made in the home
    // folder the question started from.
    EXPECT_TRUE(print(QString()).empty());
    ASSERT_EQ(proposed.size(), 1);
    EXPECT_TRUE(proposed[0].endsWith(QStringLiteral("/Flowchart.pdf"))) << proposed[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(proposed[0]));

    const QString first = out + QStringLiteral("/first.pdf");
    EXPECT_EQ(print(first), std::vector<std::string>{"The flowchart was printed to the PDF file\r" + first.toStdString()});
    QFile written(first);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF"));
    written.close();
    // The next question starts in that folder.
    print(QString());
    EXPECT_EQ(proposed.last(), out + QStringLiteral("/Flowchart.pdf"));

    // A folder that is not there: told why, nothing created, the old file kept.
    const QString missing = tmp.filePath("gone/chart.pdf");
    const std::vector<std::string> said = print(missing);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].rfind("Cannot write the PDF file\r" + missing.toStdString() + "\r\r", 0), 0u) << said[0];
    EXPECT_GT(said[0].size(), ("Cannot write the PDF file\r" + missing.toStdString() + "\r\r").size()) << "with a reason";
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath("gone")));
    EXPECT_EQ(QDir(out).entryList(QDir::Files), QStringList{QStringLiteral("first.pdf")});
    // Every message came with the chart at the preview zoom, not the printing one.
    EXPECT_EQ(told.zooms, (std::vector<int>{4, 4}));
    qunsetenv("XDG_CONFIG_HOME");
}

TEST(PrintWindowNoPrinter, GoReturnsAfterTheWarning) {
    ChartFixture chart;
    FakePrintPort port;
    port.installed.clear();
    PrintWindow window(port);
    window.Go(*chart.box, {0, 0});  // would block if it opened
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.preview(), nullptr);
    EXPECT_EQ(chart.dialogs.messages(), std::vector<std::string>{"Impossible: no printer installed.."});
    EXPECT_EQ(chart.box->Zoom, 2);
}

}  // namespace
}  // namespace qm::test
