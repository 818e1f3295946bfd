// The print scales, the page extent from the printer and the printer set-up.
#include <gtest/gtest.h>

#include <string>

#include "ChartFixture.h"
#include "FakePrintPort.h"
#include "chart/OBox.h"
#include "print/PrintPage.h"
#include "print/PrintScale.h"

namespace qm::test {
namespace {

TEST(PrintScale, TableFollowsTheIndex) {
    const char* captions[] = {"1/2 Sketch", "1    Normal", "2 Presentation"};
    const int fonts[] = {-10, -20, -40};
    for (int i = 0; i < kPrintScaleCount; ++i) {
        SCOPED_TRACE(i);
        const PrintScale& s = PrintScaleAt(i);
        EXPECT_EQ(std::string(s.caption), captions[i]);
        EXPECT_EQ(s.previewZoom, 5 - i);
        EXPECT_EQ(s.printShift, 1 - i);
        EXPECT_EQ(s.printZoom, 2 - i);
        EXPECT_EQ(s.fontHeight, fonts[i]);
        // The page outline keeps its size on screen: one eighth of the print.
        EXPECT_EQ(s.previewZoom - s.printShift, 4);
        EXPECT_EQ(s.previewZoom - s.printZoom, 3);
    }
    EXPECT_EQ(kDefaultPrintScale, 1);
    EXPECT_EQ(&PrintScaleAt(-1), &kPrintScales[1]);
    EXPECT_EQ(&PrintScaleAt(3), &kPrintScales[1]);
}

TEST(PrintPage, PageExtentIsTwiceThePrinterPage) {
    struct Case {
        PageSize page;
        int width, height;
    } cases[] = {
        {{4960, 7016}, 9920, 14032},
        {{4950, 7000}, 9900, 14000},
        {{32767, 100}, 65534, 200},
        // Past 16 bits the extent stays at the largest instead of wrapping to almost nothing.
        {{40000, 33000}, 65535, 65535},
    };
    for (const Case& c : cases) {
        ChartFixture f;
        FakePrintPort port;
        port.installed = {{"P", c.page}};
        SetPagedim(*f.box, port);
        EXPECT_EQ(f.box->PageWidth, c.width) << c.page.width;
        EXPECT_EQ(f.box->PageHeight, c.height) << c.page.height;
    }
}

TEST(PrintPage, NoPrinter) {
    ChartFixture f;
    FakePrintPort port;
    EXPECT_FALSE(NoPrinter(port, f.dialogs, true));
    port.installed.clear();
    EXPECT_TRUE(NoPrinter(port, f.dialogs, false));
    EXPECT_TRUE(f.dialogs.shown.empty());
    EXPECT_TRUE(NoPrinter(port, f.dialogs, true));
    ASSERT_NE(f.dialogs.lastMessage(), nullptr);
    EXPECT_EQ(f.dialogs.lastMessage()->text, "Impossible: no printer installed..");
    EXPECT_EQ(f.dialogs.lastMessage()->kind, MsgWarning);

    // Setting the page says nothing and changes nothing.
    f.dialogs.shown.clear();
    f.box->PageWidth = 1234;
    SetPagedim(*f.box, port);
    EXPECT_EQ(f.box->PageWidth, 1234);
    EXPECT_TRUE(f.dialogs.shown.empty());

    // The set-up is not even offered.
    EXPECT_FALSE(ConfigurePrinter(*f.box, port));
    EXPECT_EQ(port.setups, 0);
    EXPECT_EQ(f.dialogs.messages(), std::vector<std::string>{"Impossible: no printer installed.."});
}

TEST(PrintPage, ConfigurePrinterTakesThePageWhenConfirmed) {
    for (bool confirm : {true, false}) {
        SCOPED_TRACE(confirm);
        ChartFixture f;
        FakePrintPort port;
        int repaints = 0;
        f.box->onRepaint = [&] { ++repaints; };
        port.setupAnswer = confirm;
        port.current = 1;  // what the dialog chose
        EXPECT_EQ(ConfigurePrinter(*f.box, port), confirm);
        EXPECT_EQ(port.setups, 1);
        EXPECT_EQ(f.box->PageWidth, confirm ? 9920 : 9900);
        EXPECT_EQ(f.box->PageHeight, confirm ? 14032 : 14000);
        EXPECT_EQ(repaints, confirm ? 1 : 0);
        EXPECT_TRUE(f.dialogs.shown.empty());
    }
}

}  // namespace
}  // namespace qm::test
