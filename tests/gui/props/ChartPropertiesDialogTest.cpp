/*
 * Tests of the chart properties dialog, driven from inside its modal loop. WhenModal queues a
 * callback before Go. Once Go shows the dialog, the callback moves its sliders, ticks its boxes
 * and closes it so that Go returns. Each control writes into the chart box at once, so checks
 * inside the callback read the box while the dialog is still open. Checks after Go look at the
 * toolbar state Go returns and at the undo ring. The callback must be queued before Go, because Go
 * blocks until the dialog closes.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "ChartFixture.h"
#include "DialogTestHelpers.h"
#include "chart/ChartText.h"
#include "chart/UndoRing.h"
#include "dialogs/ChartPropertiesDialog.h"

namespace qm::test {
namespace {

TEST(ChartPropertiesDialog, OpensOnTheChartsValuesWithoutChangingIt) {
    ChartFixture f;
    TOBox& box = *f.box;
    box.ArrowHeadSize = 44;
    box.FullArrowHead = true;
    box.Background = kBackgroundShadows;
    box.Grid = 0x606060;
    ChartPropertiesDialog d;
    WhenModal([&](QWidget*) {
        EXPECT_EQ(d.windowTitle(), "Properties");
        // The sliders show positions, not raw values: a ModuleWidth of 384 reads as position 1,
        // and a Grid of 0x606060 reads as 3 steps of 0x202020.
        EXPECT_EQ(d.widthSlider()->value(), 1);
        EXPECT_EQ(d.widthSlider()->maximum(), 16);
        EXPECT_EQ(d.heightSlider()->value(), 0);
        EXPECT_EQ(d.heightSlider()->maximum(), 6);
        EXPECT_EQ(d.arrowSizeSlider()->value(), 6);
        EXPECT_EQ(d.arrowSizeSlider()->maximum(), 10);
        EXPECT_EQ(d.gridSlider()->value(), 3);
        EXPECT_EQ(d.gridSlider()->maximum(), 8);
        EXPECT_TRUE(d.fullBox()->isChecked());
        EXPECT_FALSE(d.blackBox()->isChecked());
        EXPECT_FALSE(d.noColourBox()->isChecked());
        EXPECT_TRUE(d.shadowBox()->isChecked());
        QTest::mouseClick(d.closeButton(), Qt::LeftButton);
    });
    // Go blocks in the dialog's own loop until the callback clicks Close, then returns the state
    // for the black-and-white and shadow buttons.
    const ChartToolbarState t = d.Go(box, QPoint(10, 10));
    EXPECT_EQ(box.ModuleWidth, 384);  // not moved to 380 by showing position 1
    EXPECT_FALSE(box.Pbx.Modified);
    // Go records one undo entry on opening even when nothing changes, and it leaves the chart
    // unmodified.
    EXPECT_EQ(box.UndoRing.UndoCount, 1);
    EXPECT_FALSE(t.blackWhiteDown);
    EXPECT_TRUE(t.shadowDown);
}

TEST(ChartPropertiesDialog, ControlsActAtOnceAndUndoTogether) {
    ChartFixture f;
    TOBox& box = *f.box;
    TFigure* m = f.Add(TypSequence, 400, 200, "A");
    const std::string before = WriteChartText(box, "");
    ChartPropertiesDialog d;
    WhenModal([&](QWidget*) {
        d.widthSlider()->setValue(16);
        // Position 16 gives 1580, where position 1 stood for 380.
        EXPECT_EQ(box.ModuleWidth, 1580);
        d.heightSlider()->setValue(6);
        EXPECT_EQ(box.ModuleHeight, 280);
        // Changing the module height resizes the existing figure too: 280 gives it a height of 70.
        EXPECT_EQ(m->Height, 70);
        d.arrowSizeSlider()->setValue(10);
        EXPECT_EQ(box.ArrowHeadSize, 60);
        Tick(d.fullBox());
        EXPECT_TRUE(box.FullArrowHead);
        Tick(d.blackBox());
        EXPECT_EQ(box.Color, kBlackScheme.BackgroundColour);
        Tick(d.noColourBox());
        // Ticking the no-colour box after the black box sets both the black and the monochrome
        // background bits.
        EXPECT_EQ(box.Background, kBackgroundBlack | kBackgroundMonochrome);
        QTest::mouseClick(d.closeButton(), Qt::LeftButton);
    });
    const ChartToolbarState t = d.Go(box, QPoint(10, 10));
    EXPECT_TRUE(t.blackWhiteDown);
    EXPECT_FALSE(t.shadowDown);
    EXPECT_TRUE(box.Pbx.Modified);
    // All changes made in one opening share the single undo entry recorded by Go, so one Undo
    // brings back the text written before.
    EXPECT_EQ(box.UndoRing.UndoCount, 1);
    ASSERT_TRUE(Undo(box));
    EXPECT_EQ(WriteChartText(box, ""), before);
}

TEST(ChartPropertiesDialog, GridSliderShowsTheGridUntilTheMouseMovesOverTheDialog) {
    ChartFixture f;
    TOBox& box = *f.box;
    ChartPropertiesDialog d;
    WhenModal([&](QWidget*) {
        d.gridSlider()->setValue(5);
        // Each grid step is 0x202020, so position 5 gives 0xA0A0A0, and the grid is shown on the
        // chart while the slider is in use.
        EXPECT_EQ(box.Grid, 5u * 0x202020u);
        EXPECT_TRUE(box.Pbx.GridShown);
        EXPECT_TRUE(d.repaintPending());
        // Moving the mouse over the dialog ends the pending repaint and hides the grid again.
        QTest::mouseMove(d.closeButton());
        EXPECT_FALSE(d.repaintPending());
        EXPECT_FALSE(box.Pbx.GridShown);
        // Position 0 clears the grid and leaves it hidden.
        d.gridSlider()->setValue(0);
        EXPECT_EQ(box.Grid, 0u);
        EXPECT_FALSE(box.Pbx.GridShown);
        d.close();
    });
    d.Go(box, QPoint(10, 10));
}

TEST(ChartPropertiesDialog, HeldPositionButtonRepeatsUntilReleased) {
    ChartFixture f;
    TOBox& box = *f.box;
    TFigure* a = f.Add(TypSequence, 400, 200, "A");
    TFigure* b = f.Add(TypSequence, 800, 400, "B");
    // Drawing figure a in the selection colour makes it the selected figure, which the position
    // buttons move.
    a->DrawColour = box.colours().SelectionColour;
    // The large displacement depends on module width and zoom: a width of 384 at Zoom 0 gives 512
    // >> 2 = 128 units.
    const int big = (box.ModuleWidth + 128) >> (box.Zoom + 2);
    ChartPropertiesDialog d;
    WhenModal([&](QWidget*) {
        QPushButton* far = d.positionButton(ChartPropertiesDialog::FarRight);
        EXPECT_EQ(far->toolTip(), "great\ndisplacement");
        EXPECT_EQ(d.positionButton(ChartPropertiesDialog::Left)->toolTip(), "Small\ndisplacement");
        // A press moves the selection once straight away and starts a 200 ms repeat timer; the
        // wait below allows up to 3 s for two more repeats.
        QTest::mousePress(far, Qt::LeftButton);
        EXPECT_EQ(a->Left, 400 + big);  // one move at once
        EXPECT_TRUE(d.repeatTimer()->isActive());
        EXPECT_EQ(d.repeatTimer()->interval(), 200);
        EXPECT_TRUE(QTest::qWaitFor([&] { return a->Left >= 400 + 3 * big; }, 3000));
        QTest::mouseRelease(far, Qt::LeftButton);
        EXPECT_FALSE(d.repeatTimer()->isActive());
        const int left = a->Left;
        // After release the timer is stopped, so waiting longer than one interval leaves the
        // position as it was.
        QTest::qWait(250);
        EXPECT_EQ(a->Left, left);

        QTest::mouseClick(d.positionButton(ChartPropertiesDialog::Up), Qt::LeftButton);
        // A click on Up is a small displacement of one unit, from 200 to 199.
        EXPECT_EQ(a->Top, 199);
        EXPECT_EQ(b->Left, 800);  // only the selection moves
        d.close();
    });
    d.Go(box, QPoint(10, 10));
    EXPECT_EQ(box.UndoRing.UndoCount, 1);  // the opening's only
}

}  // namespace
}  // namespace qm::test
