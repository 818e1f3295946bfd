// The main window's print entries: "&Print flowchart" and the Print button
// open the print window on the current chart, which is the preview until the
// window closes.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "../../core/print/FakePrintPort.h"
#include "../shell/ShellFixture.h"
#include "print/PrintCommand.h"
#include "print/PrintWindow.h"

namespace qm::test {
namespace {

using PrintEntries = ShellFixture;

TEST_F(PrintEntries, PrintOpensTheWindowOnTheCurrentChart) {
    MainWindow& w = StartReady();
    w.NewClick();
    TOBox& box = *w.current();
    TFigure* m = box.NewModule();
    m->SetTyp(TypSequence);
    m->Left = 400;
    m->Top = 200;
    m->Title = "A";
    m->Visible = true;
    PrintWindow* pw = w.findChild<PrintWindow*>();
    ASSERT_NE(pw, nullptr);

    // Both the menu entry and the toolbar button must behave the same way; each round reuses the
    // same chart and print window.
    for (QAction* entry : {w.actions().printChart, w.actions().printButton}) {
        SCOPED_TRACE(entry->text().toStdString());
        ASSERT_TRUE(entry->isEnabled());
        // Set again each round, so the check inside the window shows the print window itself
        // turning it off.
        box.Pbx.DirectEdit = true;  // left before the preview changes the zoom
        int zoomInside = -1;
        bool shown = false;
        bool directEdit = true;
        // A zero-delay timer runs once the print window's own event loop is running, since trigger
        // blocks until the window closes; it records the state inside the window, moves the chart
        // right, then presses Close.
        QTimer::singleShot(0, pw, [&] {
            zoomInside = box.Zoom;
            shown = pw->isVisible();
            directEdit = box.Pbx.DirectEdit;
            QTest::mouseClick(pw->positionButtons[PositionRight], Qt::LeftButton);
            pw->bClose->click();
        });
        entry->trigger();  // returns when the window closes
        EXPECT_TRUE(shown);
        // The preview shows the chart at zoom 4, and closing returns it to 2.
        EXPECT_EQ(zoomInside, 4);
        EXPECT_FALSE(directEdit);
        EXPECT_FALSE(pw->isVisible());
        EXPECT_EQ(box.Zoom, 2);
        ASSERT_EQ(box.ModuleCount(), 1);
        // Close undoes the move made in the window, so the module is back at 400.
        EXPECT_EQ(box.Modules()[0]->Left, 400);  // Close took the move back
    }
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(PrintEntries, NothingWithoutAChart) {
    MainWindow& w = StartReady();
    ASSERT_EQ(w.current(), nullptr);
    PrintCommand* command = w.findChild<PrintCommand*>();
    ASSERT_NE(command, nullptr);
    // With no current chart the command does nothing: the window stays hidden and no message is
    // shown.
    command->PrintClick();
    EXPECT_FALSE(w.findChild<PrintWindow*>()->isVisible());
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(PrintEntries, NewChartsTakeTheChosenPrintersPage) {
    MainWindow& w = StartReady();
    auto owned = std::make_unique<FakePrintPort>();
    FakePrintPort* port = owned.get();
    PrintCommand command(w, std::move(owned));
    // New charts store twice the chosen printer's page: 4960 x 7016 dots become 9920 x 14032.
    port->current = 1;  // 4960 x 7016 dots
    w.NewClick();
    EXPECT_EQ(w.current()->PageWidth, 9920);
    EXPECT_EQ(w.current()->PageHeight, 14032);
    port->current = 0;
    w.NewClick();
    EXPECT_EQ(w.current()->PageWidth, 9900);
    EXPECT_EQ(w.current()->PageHeight, 14000);
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(PrintEntries, ConfigurePrinter) {
    MainWindow& w = StartReady();
    auto owned = std::make_unique<FakePrintPort>();
    FakePrintPort* port = owned.get();
    PrintCommand command(w, std::move(owned));

    // Without a chart the set-up still runs.
    command.ConfigurePrinterClick();
    EXPECT_EQ(port->setups, 1);

    w.NewClick();
    TOBox& box = *w.current();
    struct Case {
        bool confirm;
        int chosen;
        int width;
    } cases[] = {{false, 1, 9900}, {true, 1, 9920}, {true, 0, 9900}};
    for (const Case& c : cases) {
        port->setupAnswer = c.confirm;
        port->current = c.chosen;  // what the dialog leaves chosen
        command.ConfigurePrinterClick();
        EXPECT_EQ(box.PageWidth, c.width) << c.confirm << c.chosen;
    }
    // One set-up without a chart plus three with one.
    EXPECT_EQ(port->setups, 4);
    EXPECT_TRUE(dialogs.messages().empty());

    port->installed.clear();
    command.ConfigurePrinterClick();
    // Without installed printers the set-up dialog never runs, and the user gets a single message
    // instead.
    EXPECT_EQ(port->setups, 4);
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"Impossible: no printer installed.."});
}

}  // namespace
}  // namespace qm::test
