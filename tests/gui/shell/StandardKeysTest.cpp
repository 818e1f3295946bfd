// The keys a desktop user expects where the menus name none: Ctrl+N, Ctrl+W,
// Ctrl+Shift+S, F5 for full screen and F1 for the focused control's topic;
// the about window's version and licence.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBrowser>

#include "ShellFixture.h"
#include "canvas/ChartView.h"
#include "commands/PropertyCommands.h"
#include "commands/ToolsCommands.h"
#include "dialogs/ModulePropertiesDialog.h"
#include "shell/MainActions.h"
#include "support/Help.h"
#include "support/HelpViewer.h"
#include "support/Settings.h"

namespace qm::test {
namespace {

// The help topics exist on disk, and the window is shown and active, so key presses reach its
// shortcuts as they would for a user.
struct StandardKeys : ShellFixture {
    // The three topics are written before the window starts, so the help can find them from the
    // first F1.
    MainWindow& Show() {
        for (const char* topic : {"index", "context2", "context7"})
            Write(root + "Doc/help/" + topic + ".htm", QByteArray("<p>") + topic + "</p>");
        MainWindow& w = StartReady();
        w.show();
        QApplication::setActiveWindow(&w);
        // Window shortcuts fire only once the window is active, so the test waits until it is.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }
    void Press(QWidget* target, int key, Qt::KeyboardModifiers mods = {}) {
        QTest::keyClick(target, static_cast<Qt::Key>(key), mods);
    }
    void Press(int key, Qt::KeyboardModifiers mods = {}) {
        // Keys go to the focused widget, or to the window when nothing has focus.
        Press(QApplication::focusWidget() ? QApplication::focusWidget() : window.get(), key, mods);
    }
    // The file name of the topic the help window shows.
    QString Topic() {
        // The help viewer exists only once help has been opened. Before that, Topic returns an
        // empty string.
        HelpViewer* v = window->help().viewer();
        return v ? v->browser()->source().fileName() : QString();
    }
};

TEST_F(StandardKeys, NewSaveAsAndCloseByKey) {
    MainWindow& w = Show();
    Press(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(w.tabCount(), 1) << "the template choice answered \"Empty page\"";
    bool asked = false;
    // rfind with position 0 tests for a prefix: the test looks for a "choose" box whose extra text
    // starts with the new-chart question.
    for (const Shown& s : dialogs.shown) asked |= s.what == "choose" && s.extra.rfind("How to start a new flowchart ?", 0) == 0;
    EXPECT_TRUE(asked);

    // Ctrl+Shift+S is pressed while the chart view has focus, so it must work from the chart page.
    w.activeTab()->view()->setFocus();
    const QString path = tmp.filePath("user/keys.alm");
    savePicks << path;
    // The scripted save dialog answers with this path.
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(Captions(), QStringList{"keys"});

    // Marking the chart modified makes Ctrl+W ask about saving before it closes the tab.
    w.current()->Pbx.Modified = true;
    dialogs.shown.clear();
    Press(Qt::Key_W, Qt::ControlModifier);
    // The save question is the only message shown, and the tab is gone after it.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Save \"keys\" ?"});
    EXPECT_EQ(w.tabCount(), 0);
}

TEST_F(StandardKeys, F5TogglesFullScreen) {
    MainWindow& w = Show();
    ASSERT_FALSE(w.isFullScreen());
    // One press enters full screen and a second leaves it. The checked state of the menu action
    // follows each time.
    Press(Qt::Key_F5);
    EXPECT_TRUE(w.isFullScreen());
    EXPECT_TRUE(w.actions().fullScreen->isChecked());
    Press(Qt::Key_F5);
    EXPECT_FALSE(w.isFullScreen());
    EXPECT_FALSE(w.actions().fullScreen->isChecked());
}

TEST_F(StandardKeys, F1OpensTheTopicOfTheFocusedControl) {
    MainWindow& w = Show();
    // A new chart gives the chart view that F1 is pressed from.
    w.NewClick();
    w.activeTab()->view()->setFocus();
    Press(Qt::Key_F1);
    EXPECT_EQ(Topic(), "context2.htm") << "the chart page";

    // The module dialog's aspect choice and its help button have their own topic.
    ModulePropertiesDialog* d = w.findChild<PropertyCommands*>()->moduleDialog();
    d->show();
    QApplication::setActiveWindow(d);
    d->aspectButtons()->button(2)->setFocus();
    // The dialog's button is targeted directly, since the dialog is now the active window.
    Press(d->aspectButtons()->button(2), Qt::Key_F1);
    EXPECT_EQ(Topic(), "context7.htm");
    d->titleBox()->setFocus();
    Press(d->titleBox(), Qt::Key_F1);
    EXPECT_EQ(Topic(), "index.htm") << "any other control: the default topic";
    d->hide();
    // None of the three lookups produced a message box.
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(StandardKeys, AboutShowsVersionAndLicence) {
    MainWindow& w = StartReady();
    AboutDialog* about = w.findChild<ToolsCommands*>()->about();
    // The version text must contain both the program's version string and the build's version
    // macro.
    EXPECT_TRUE(about->versionText().contains(QString::fromStdString(VersionText(kProgramVersion))));
    EXPECT_TRUE(about->versionText().contains(QStringLiteral(QUILLMAP_VERSION)));
    EXPECT_TRUE(about->licenceText().contains(QStringLiteral("GNU General Public License")));
}

}  // namespace
}  // namespace qm::test
