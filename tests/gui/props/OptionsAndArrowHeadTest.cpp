/*
 * Tests of the options dialog and the arrow-head dialog. OptionsScene builds a chart, a settings
 * object reset to its base state and a parent widget, all before the dialog that holds references
 * to them. It then points the dialog at the chart through its current callback. The options tests
 * tick boxes inside the modal loop and check what OK, Close or By default store. ArrowScene gives
 * one figure a five-point link, selected as the current link, for the arrow-head slider to move
 * along.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "ChartFixture.h"
#include "DialogTestHelpers.h"
#include "dialogs/ArrowHeadDialog.h"
#include "dialogs/OptionsDialog.h"
#include "chart/UndoRing.h"
#include "support/Settings.h"

namespace qm::test {
namespace {

struct OptionsScene {
    ChartFixture f;
    Settings settings;
    QWidget parent;
    // Declared after f, settings and parent, so those exist when the dialog is constructed with
    // them.
    OptionsDialog d{settings, f.dialogs, &parent};
    OptionsScene() {
        settings.Reset();
        // The dialog reaches the chart it applies bold lines and the grid to through this
        // callback.
        d.current = [this] { return f.box.get(); };
    }
};

TEST(OptionsDialog, OkStoresEveryBoxAndAppliesGridToTheChart) {
    OptionsScene s;
    s.settings.setSound(true);
    s.settings.setUseGrid(true);
    s.settings.setBoldLines(false);
    s.settings.setShowCoordinates(false);
    int stored = 0;
    s.d.onStored = [&] { ++stored; };
    WhenModal([&](QWidget*) {
        EXPECT_EQ(s.d.windowTitle(), "Options");
        EXPECT_TRUE(s.d.soundBox()->isChecked());
        EXPECT_TRUE(s.d.useGridBox()->isChecked());
        EXPECT_EQ(s.d.hintBox()->toolTip(), "Recommended for new user");
        EXPECT_EQ(s.d.superpositionBox()->toolTip(), "links are not\nmodified");
        Tick(s.d.boldBox());
        EXPECT_TRUE(s.f.box->Pbx.Bold);  // at once, before OK
        Tick(s.d.soundBox());
        Tick(s.d.coordinatesBox());
        QTest::mouseClick(s.d.okButton(), Qt::LeftButton);
    });
    // OK makes Go return true and calls onStored exactly once.
    EXPECT_TRUE(s.d.Go());
    EXPECT_EQ(stored, 1);
    EXPECT_FALSE(s.settings.Sound());
    EXPECT_TRUE(s.settings.BoldLines());
    EXPECT_TRUE(s.settings.ShowCoordinates());
    // With UseGrid on, OK gives the chart the grid colour 0xFFFFFF ^ 0x101010.
    EXPECT_EQ(s.f.box->Grid, 0xFFFFFFu ^ 0x101010u);
}

TEST(OptionsDialog, CloseBoxStoresOnlyGridAndSuperposition) {
    OptionsScene s;
    s.settings.setUseGrid(true);
    s.settings.setHints(true);
    s.f.box->Grid = 0xA0A0A0;  // a contrast from the chart properties
    WhenModal([&](QWidget*) {
        Tick(s.d.useGridBox());
        Tick(s.d.superpositionBox());
        Tick(s.d.hintBox());
        s.d.close();
    });
    // Closing the box makes Go return false, yet it still stores the grid and superposition
    // choices; Hints waits for OK.
    EXPECT_FALSE(s.d.Go());
    EXPECT_FALSE(s.settings.UseGrid());
    EXPECT_TRUE(s.settings.NoSuperposition());
    EXPECT_TRUE(s.settings.Hints());  // not stored without OK
    EXPECT_EQ(s.f.box->Grid, kWhiteScheme.BackgroundColour);  // the grid is hidden
    EXPECT_TRUE(s.f.box->NoSuperposition);
}

TEST(OptionsDialog, ByDefaultAsksThenShowsTheDefaults) {
    OptionsScene s;
    // The settings and the expected copy start from the same bytes, so ApplyDefaults on the copy
    // predicts exactly what By default leaves.
    s.settings.bytes().fill(1);
    int defaults = 0;
    s.d.onDefaults = [&] { ++defaults; };
    // The first question is answered No, the second Yes.
    s.f.dialogs.yesAnswers = {false, true};
    Settings expected;
    expected.bytes().fill(1);
    expected.ApplyDefaults();
    WhenModal([&](QWidget*) {
        EXPECT_TRUE(s.d.openLastBox()->isChecked());
        QTest::mouseClick(s.d.defaultsButton(), Qt::LeftButton);  // No
        EXPECT_EQ(defaults, 0);
        EXPECT_TRUE(s.d.openLastBox()->isChecked());
        QTest::mouseClick(s.d.defaultsButton(), Qt::LeftButton);  // Yes
        EXPECT_EQ(defaults, 1);
        EXPECT_EQ(s.settings.bytes(), expected.bytes());
        EXPECT_EQ(s.d.openLastBox()->isChecked(), expected.OpenLast());
        EXPECT_EQ(s.d.hintBox()->isChecked(), expected.Hints());
        EXPECT_EQ(s.d.backupBox()->isChecked(), expected.Backup());
        QTest::mouseClick(s.d.okButton(), Qt::LeftButton);
    });
    EXPECT_TRUE(s.d.Go());
    // There are two messages, one per By default click; the first is the confirmation question.
    ASSERT_EQ(s.f.dialogs.messages().size(), 2u);
    EXPECT_EQ(s.f.dialogs.messages()[0], "Configure all parameters ?\r");
}

struct ArrowScene {
    ChartFixture f;
    TFigure* a;
    ArrowScene() {
        a = f.Add(TypSequence, 200, 100, "A");
        TLien& l = a->EnsureLink(0);
        // Five points run from (250,141) to (290,181) in steps of 10; Head 4 shows as slider
        // position 1.
        for (int p = 0; p < 5; ++p) l.Append(250 + 10 * p, 141 + 10 * p);
        l.Head = 4;
        f.box->LinkOwner = a;
        f.box->LinkIndex = 0;
    }
};

TEST(ArrowHeadDialog, SliderRunsOverTheLinksPointsAndMovesTheHead) {
    ArrowScene s;
    ArrowHeadDialog d;
    WhenModal([&](QWidget*) {
        EXPECT_EQ(d.windowTitle(), "Arrow head place");
        EXPECT_EQ(d.slider()->minimum(), 0);
        // Four positions cover five points: position 1 starts on Head 4, position 3 gives Head 8
        // and position 0 gives Head 2, two units per position.
        EXPECT_EQ(d.slider()->maximum(), 3);
        EXPECT_EQ(d.slider()->value(), 1);
        d.slider()->setValue(3);
        EXPECT_EQ(s.a->Link[0]->Head, 8);
        d.slider()->setValue(0);
        EXPECT_EQ(s.a->Link[0]->Head, 2);
        d.close();
    });
    // Go returns true once the dialog has been shown, and it records one undo entry.
    EXPECT_TRUE(d.Go(*s.f.box));
    EXPECT_EQ(s.f.box->UndoRing.UndoCount, 1);
}

TEST(ArrowHeadDialog, NotShownWithoutALink) {
    ArrowScene s;
    ArrowHeadDialog d;
    // Link 1 does not exist on figure a, so Go reports that no arrow was found and returns false.
    s.f.box->LinkIndex = 1;
    EXPECT_FALSE(d.Go(*s.f.box));
    EXPECT_EQ(s.f.dialogs.messages(), (std::vector<std::string>{"No arrow found"}));
    // With no link owner, Go returns false without a further message.
    s.f.box->LinkOwner = nullptr;
    EXPECT_FALSE(d.Go(*s.f.box));
    EXPECT_EQ(s.f.dialogs.messages().size(), 1u);
}

}  // namespace
}  // namespace qm::test
