/*
 * Drives the help window. Help is given a dialog sink and an owner widget and pointed at an HTML
 * index file. show(context) then either opens the matching page in its viewer or reports the
 * problem through the fake dialogs. The tests check the messages and their kinds, which page each
 * context opens, and where the window lands on the owner's screen.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "FakeDialogs.h"
#include "support/Help.h"
#include "support/HelpViewer.h"

using namespace qm;

namespace {
void Write(const QString& path, const QByteArray& html) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(html);
}
}  // namespace

TEST(Help, MissingHelpFileAndMissingContext) {
    QTemporaryDir dir;
    test::FakeDialogs d;
    Help help(d, nullptr);
    help.setHelpFile(dir.filePath("index.htm"));
    // With no index file yet, show fails with one warning and opens nothing.
    EXPECT_FALSE(help.show(0));
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0], "Cannot find the CHM help file..");
    EXPECT_EQ(d.shown[0].kind, MsgWarning);

    Write(dir.filePath("index.htm"), "<h1>Contents</h1>");
    // With the index present, context 9 has no page, and that is reported as an error rather than
    // a warning.
    EXPECT_FALSE(help.show(9));
    EXPECT_EQ(d.messages().back(), "Cannot find help context 9 in .chm file");
    EXPECT_EQ(d.shown.back().kind, MsgError);
}

TEST(Help, ContextsOpenTheirTopics) {
    QTemporaryDir dir;
    test::FakeDialogs d;
    Help help(d, nullptr);
    help.setHelpFile(dir.filePath("index.htm"));
    Write(dir.filePath("index.htm"), "<h1>Contents</h1>");
    // Context N is looked up as contextN.htm beside the index file, so context 2 opens this page.
    Write(dir.filePath("context2.htm"), "<h1>Drawing</h1>");

    EXPECT_TRUE(help.show(2));
    ASSERT_NE(help.viewer(), nullptr);
    EXPECT_TRUE(help.viewer()->browser()->toPlainText().contains("Drawing"));
    EXPECT_TRUE(help.show(-1));  // the default topic
    EXPECT_TRUE(help.viewer()->browser()->toPlainText().contains("Contents"));
    EXPECT_TRUE(d.shown.empty());
    // The test deletes the viewer window itself before the temporary folder goes.
    delete help.viewer();
}

TEST(Help, WindowFitsTheScreenOfItsOwner) {
    QTemporaryDir dir;
    Write(dir.filePath("index.htm"), "<h1>Contents</h1>");
    QWidget owner;
    const QRect room = owner.screen()->availableGeometry();
    owner.setGeometry(room.adjusted(room.width() / 2, 0, 0, 0));  // the right half of the screen
    owner.show();
    test::FakeDialogs d;
    Help help(d, &owner);
    help.setHelpFile(dir.filePath("index.htm"));
    ASSERT_TRUE(help.show(0));
    const QRect window = help.viewer()->frameGeometry();
    // The whole frame must lie inside the screen's available area even though the owner sits on
    // its right half. It must also cover at least half of each dimension.
    EXPECT_TRUE(room.contains(window)) << "help window off the screen: " << window.x() << "," << window.y() << " " << window.width() << "x" << window.height() << " in " << room.width() << "x" << room.height();
    EXPECT_GE(window.width(), room.width() / 2);
    EXPECT_GE(window.height(), room.height() / 2);
}
