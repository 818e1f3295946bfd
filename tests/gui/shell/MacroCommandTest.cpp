/*
 * Exercises the macro command, which opens a MacroWindow that already exists as a child of the
 * main window. Run queues a zero-delay timer that fires inside the dialog's modal loop, runs the
 * test's body on it and then rejects the dialog if it is still open, so the command can return.
 * Library copies a flow macro from the source data into the test root's Macros folder, and each
 * test calls it before StartReady. The tests cover creating a chart when none is open, switching
 * off shadow and auto link when the dialog is cancelled, and refusing a chart whose groups have
 * run out.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "ShellFixture.h"
#include "chart/Macro.h"
#include "chart/OBox.h"
#include "commands/MacroCommand.h"
#include "macro/MacroWindow.h"

namespace qm::test {
namespace {

struct MacroCommandTest : ShellFixture {
    void SetUp() override {
        // Running the loop once, with an exit queued at zero delay, makes exec return right after
        // one pass.
        ShellFixture::SetUp();
        // A "&Quit" tested earlier leaves Qt ending every modal loop at once
        // until the application's own loop has run again.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
    void Library() {
        // The data directory comes from QUILLMAP_TEST_DATA, or "tests/data" when that variable is
        // unset.
        const char* data = std::getenv("QUILLMAP_TEST_DATA");
        QFile in(QString(data ? data : "tests/data") + "/../../data/Macros/Flow/If else.alt");
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        // Stored with a .mac extension under the test root, where the macro list will find it.
        Write(root + "Macros/If else.mac", in.readAll());
    }
    // Runs the macro command (through its button when asked); while the window
    // is open, `inside` runs on it.
    void Run(const std::function<void(MacroWindow&)>& inside, bool viaButton) {
        // The dialog exists before the command is run, so the timer can target it.
        MacroWindow* form = window->findChild<MacroWindow*>();
        ASSERT_NE(form, nullptr);
        bool ran = false;
        // The timer only fires once the dialog's modal loop is running. `ran` shows that it did.
        QTimer::singleShot(0, form, [&] {
            ran = true;
            inside(*form);
            if (form->isVisible()) form->reject();
        });
        // The button path needs tick to have enabled the action. The direct path calls bMacroClick
        // whatever the button's state.
        if (viaButton) {
            QAction* button = window->actions().macro;
            ASSERT_TRUE(button->isEnabled());
            button->trigger();
        } else {
            MacroCommand* command = window->findChild<MacroCommand*>();
            ASSERT_NE(command, nullptr);
            command->bMacroClick();
        }
        EXPECT_TRUE(ran);
    }
};

TEST_F(MacroCommandTest, WithoutAChartOneIsOpenedAndTheStructureLandsInIt) {
    Library();
    StartReady();
    ASSERT_EQ(Tabs()->count(), 0);
    // The timer keeps the button disabled without a chart; the command itself
    // still makes one first.
    window->tick();
    EXPECT_FALSE(window->actions().macro->isEnabled());
    char group = 0;
    TOBox* previewSeen = nullptr;
    Run([&](MacroWindow& form) {
        // Read while the dialog is open, because then the preview chart is the current one.
        group = form.session().Insertion().GroupLetter;
        previewSeen = window->program().current;
        // Chooses the first macro and implants it, which closes the dialog with the structure
        // placed.
        form.MacList()->setCurrentRow(0);
        QTest::mouseClick(form.bImplanter(), Qt::LeftButton);
    }, false);
    ASSERT_EQ(Tabs()->count(), 1);
    TOBox& box = window->activeTab()->Box();
    EXPECT_EQ(group, 'A');
    EXPECT_NE(previewSeen, &box);  // the preview was the current chart meanwhile
    EXPECT_EQ(window->current(), &box);
    ASSERT_NE(GroupHead(box, 'A'), nullptr);
    // The implanted structure leaves three modules and an outgoing macro link that is not
    // connected yet.
    EXPECT_EQ(box.ModuleCount(), 3);
    EXPECT_TRUE(box.DanglingMacroLink);
    // The new chart's auto link was switched on and off again: the button stays usable.
    EXPECT_TRUE(window->actions().autoLink->isEnabled());
    EXPECT_FALSE(window->actions().autoLink->isChecked());
    EXPECT_FALSE(box.Pbx.AutoLink);
}

TEST_F(MacroCommandTest, ShadowAndAutoLinkGoOffAndCancelLeavesTheChart) {
    Library();
    StartReady();
    window->NewClick();
    TOBox& box = *window->current();
    MainActions& a = window->actions();
    a.shadow->setChecked(true);
    box.Background |= kBackgroundShadows;
    a.autoLink->setEnabled(true);
    a.autoLink->setChecked(true);
    box.Pbx.AutoLink = true;
    const int undos = box.UndoRing.UndoCount;
    // With a chart open, tick enables the macro button that Run presses.
    window->tick();
    // Only a row is chosen. The timer then rejects the dialog, so nothing is implanted.
    Run([](MacroWindow& form) { form.MacList()->setCurrentRow(0); }, true);
    EXPECT_FALSE(a.shadow->isChecked());
    EXPECT_EQ(box.Background & kBackgroundShadows, 0);
    EXPECT_FALSE(a.autoLink->isChecked());
    EXPECT_FALSE(box.Pbx.AutoLink);
    EXPECT_EQ(box.ModuleCount(), 0);
    EXPECT_EQ(window->current(), &box);
    // One undo step is recorded even though the dialog was cancelled.
    EXPECT_EQ(box.UndoRing.UndoCount, undos + 1);
}

TEST_F(MacroCommandTest, AChartWithGroupZRefusesAnother) {
    Library();
    StartReady();
    window->NewClick();
    TOBox& box = *window->current();
    TFigure* z = box.NewModule();
    z->SetTyp(TypSequence);
    z->Title = "Z";
    // This File value puts the module in group Z, the last letter available.
    z->File = ">ZA1P";
    z->Visible = true;
    const int undos = box.UndoRing.UndoCount;
    window->tick();
    // The command refuses before the dialog opens: the chart stays current, no undo step is added,
    // and a message explains why.
    window->actions().macro->trigger();
    EXPECT_EQ(window->current(), &box);
    EXPECT_EQ(box.UndoRing.UndoCount, undos);
    ASSERT_NE(dialogs.lastMessage(), nullptr);
    EXPECT_EQ(dialogs.lastMessage()->text, "This chart holds 26 macro-structures, A to Z\rCannot place another one");
    EXPECT_FALSE(window->findChild<MacroWindow*>()->isVisible());
}

}  // namespace
}  // namespace qm::test
