// The options dialog's rules: boxes and settings fields, defaults, closing.
#include <gtest/gtest.h>

#include <functional>

#include "EditFixture.h"
#include "props/Options.h"
#include "support/Settings.h"

namespace qm::test {
namespace {

// One row per check box: its name, the OptionsView member it sets and the Settings getter that
// should reflect it.
struct Field {
    const char* name;
    bool OptionsView::*box;
    bool (Settings::*get)() const;
};

const Field kFields[] = {
    {"Hints", &OptionsView::hints, &Settings::Hints},
    {"Messages", &OptionsView::messages, &Settings::Messages},
    {"Sound", &OptionsView::sound, &Settings::Sound},
    {"OpenLast", &OptionsView::openLast, &Settings::OpenLast},
    {"Backup", &OptionsView::backup, &Settings::Backup},
    {"NoSuperposition", &OptionsView::noSuperposition, &Settings::NoSuperposition},
    {"UseGrid", &OptionsView::useGrid, &Settings::UseGrid},
    {"BoldLines", &OptionsView::boldLines, &Settings::BoldLines},
    {"ShowCoordinates", &OptionsView::showCoordinates, &Settings::ShowCoordinates},
};

// Only one box is set per pass, so any two boxes stored in or read from the same setting fail
// here.
TEST(Options, EachBoxIsItsOwnField) {
    for (const Field& field : kFields) {
        SCOPED_TRACE(field.name);
        Settings s;
        OptionsView v;
        v.*field.box = true;
        StoreOptions(s, v);
        // Rows are compared by address, so only the row under test may read back true.
        for (const Field& other : kFields) EXPECT_EQ((s.*other.get)(), &other == &field) << other.name;
        const OptionsView back = ReadOptions(s);
        for (const Field& other : kFields) EXPECT_EQ(back.*other.box, &other == &field) << other.name;
    }
}

// Zeroed settings with no queued yes answer: the question gets No, and the settings stay zero
// (LayoutMarker 0).
TEST(Options, ByDefaultAsksFirst) {
    EditFixture f;
    Settings s;
    s.bytes().fill(0);
    EXPECT_FALSE(ApplyDefaultOptions(s, f.dialogs));  // No
    ASSERT_NE(f.dialogs.lastMessage(), nullptr);
    EXPECT_EQ(f.dialogs.lastMessage()->text, "Configure all parameters ?\r");
    EXPECT_EQ(f.dialogs.lastMessage()->kind, MsgQuestion);
    EXPECT_EQ(s.LayoutMarker(), 0);

    // After a Yes, the bytes must equal ApplyDefaults applied to the same zeroed start.
    f.dialogs.yesAnswers = {true};
    EXPECT_TRUE(ApplyDefaultOptions(s, f.dialogs));
    Settings expected;
    expected.bytes().fill(0);
    expected.ApplyDefaults();
    EXPECT_EQ(s.bytes(), expected.bytes());
}

// Each click sets Pbx.Bold to the box's state and repaints once.
TEST(Options, BoldLinesFollowTheBoxOnTheCurrentChart) {
    EditFixture f;
    int repaints = 0;
    f.box->onRepaint = [&] { ++repaints; };
    BoldLinesClicked(f.box.get(), true);
    EXPECT_TRUE(f.box->Pbx.Bold);
    BoldLinesClicked(f.box.get(), false);
    EXPECT_FALSE(f.box->Pbx.Bold);
    EXPECT_EQ(repaints, 2);
    // A null chart is accepted; only the setting side applies.
    BoldLinesClicked(nullptr, true);  // no chart: nothing to do
}

TEST(Options, ClosingAppliesGridAndSuperpositionToTheCurrentChart) {
    struct Case {
        bool black, useGrid, noSuperposition;
        Colour grid;
    };
    // The grid colour after closing depends on scheme and box. On white it is 0xEFEFEF with the
    // grid and the white background without it; on black it is 0x101010 or 0x000000. The preset
    // 0xA0A0A0 is replaced in every case.
    for (Case c : {Case{false, true, true, 0xEFEFEF}, Case{false, false, false, 0xFFFFFF},
                   Case{true, true, false, 0x101010}, Case{true, false, true, 0x000000}}) {
        EditFixture f;
        f.box->SetScheme(c.black);
        f.box->Grid = 0xA0A0A0;
        Settings s;
        OptionsView v;
        v.useGrid = c.useGrid;
        v.noSuperposition = c.noSuperposition;
        v.hints = true;  // closing by the close box stores only the two
        // Closing stores only UseGrid and NoSuperposition and copies them to the chart; the hints
        // box is left unstored.
        CloseOptions(s, v, f.box.get());
        EXPECT_EQ(f.box->Grid, c.grid);
        EXPECT_EQ(f.box->NoSuperposition, c.noSuperposition);
        EXPECT_EQ(s.UseGrid(), c.useGrid);
        EXPECT_EQ(s.NoSuperposition(), c.noSuperposition);
        EXPECT_FALSE(s.Hints());
    }
    Settings s;
    OptionsView v;
    v.useGrid = true;
    // With no chart the settings are still stored.
    CloseOptions(s, v, nullptr);  // no chart
    EXPECT_TRUE(s.UseGrid());
}

}  // namespace
}  // namespace qm::test
