#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>

#include "ShellFixture.h"
#include "chart/Macro.h"
#include "chart/OBox.h"
#include "shell/MacroWindow.h"

namespace qm::test {
namespace {

struct MacroCommandTest : ShellFixture {
    void Library() {
        const char* data = std::getenv("QUILLMAP_TEST_DATA");
        QFile in(QString(data ? data : "tests/data") + "/../../data/Macros/Flow/If else.alt");
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        Write(root + "Macros/If else.mac", in.readAll());
    }
    // Triggers the macro button; while the window is open, `inside` runs on it.
    void Run(const std::function<void(MacroWindow&)>& inside) {
        MacroWindow* form = window->findChild<MacroWindow*>();
        ASSERT_NE(form, nullptr);
        bool ran = false;
        QTimer::singleShot(0, form, [&] {
            ran = true;
            inside(*form);
            if (form->isVisible()) form->reject();
        });
        window->actions().macro->trigger();
        EXPECT_TRUE(ran);
    }
};

TEST_F(MacroCommandTest, WithoutAChartOneIsOpenedAndTheStructureLandsInIt) {
    Library();
    StartReady();
    ASSERT_EQ(Tabs()->count(), 0);
    char group = 0;
    TOBox* previewSeen = nullptr;
    Run([&](MacroWindow& form) {
        group = form.session().Insertion().GroupLetter;
        previewSeen = window->program().current;
        form.MacList()->setCurrentRow(0);
        QTest::mouseClick(form.bImplanter(), Qt::LeftButton);
    });
    ASSERT_EQ(Tabs()->count(), 1);
    TOBox& box = window->activeTab()->Box();
    EXPECT_EQ(group, 'A');
    EXPECT_NE(previewSeen, &box);  // the preview was the current chart meanwhile
    EXPECT_EQ(window->current(), &box);
    ASSERT_NE(GroupHead(box, 'A'), nullptr);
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
    Run([](MacroWindow& form) { form.MacList()->setCurrentRow(0); });
    EXPECT_FALSE(a.shadow->isChecked());
    EXPECT_EQ(box.Background & kBackgroundShadows, 0);
    EXPECT_FALSE(a.autoLink->isChecked());
    EXPECT_FALSE(box.Pbx.AutoLink);
    EXPECT_EQ(box.ModuleCount(), 0);
    EXPECT_EQ(window->current(), &box);
    EXPECT_EQ(box.UndoRing.UndoCount, undos + 1);
}

}  // namespace
}  // namespace qm::test
