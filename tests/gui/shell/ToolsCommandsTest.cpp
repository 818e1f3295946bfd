// "Update" closes every chart before the web update, and stops when the user
// keeps one; the about window's texts.
#include <gtest/gtest.h>

#include <QAction>

#include "ShellFixture.h"
#include "shell/MainActions.h"
#include "commands/ToolsCommands.h"

namespace qm::test {
namespace {

struct ToolsTest : ShellFixture {};

TEST_F(ToolsTest, UpdateClosesEveryChartFirst) {
    MainWindow& w = StartReady();
    auto* tools = w.findChild<ToolsCommands*>();
    ASSERT_NE(tools, nullptr);
    int opened = 0;
    tools->openWebUpdate = [&] {
        EXPECT_EQ(w.tabCount(), 0);
        ++opened;
    };
    w.NewClick();
    w.NewClick();
    w.actions().update->trigger();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(w.tabCount(), 0);

    // Without a chart it opens at once.
    w.actions().update->trigger();
    EXPECT_EQ(opened, 2);
}

TEST(About, VersionLineAndProcessor) {
    EXPECT_EQ(AboutDialog::VersionLine(5, 1, 2600, "Windows XP"), "Windows XP\n5.1   Build : 2600");
    struct Case {
        const char* arch;
        const char* family;
    } cases[] = {{"i386", "Intel 80386"},     {"x86_64", "Intel Pentium"}, {"mips64", "MIPS R4000"},
                 {"alpha", "ALPHA 21064"},    {"arm64", "unknown"},        {"", "unknown"}};
    for (const Case& c : cases) EXPECT_EQ(AboutDialog::ProcessorFamily(c.arch), c.family) << c.arch;
}

}  // namespace
}  // namespace qm::test
