/*
 * Covers what the main window does at start and at close. It checks first use, announcing a new
 * version, resetting options written under another layout, and picking which chart opens. It also
 * checks the home page and help, a settings file that cannot be written, and toolbar layout kept
 * between runs. Start shows any first-use or version boxes, while StartReady writes default
 * settings first and clears the recorded dialogs. Several tests drop the window with
 * window.reset() and start again, because the settings are written when the window goes away. The
 * last tests check the root-folder lookup, the application-wide error handler and the program
 * icon.
 */
#include <QAction>
#include <QTextBrowser>
#include <QToolBar>

#include "ShellFixture.h"
#include "shell/Application.h"
#include "support/FileSystem.h"
#include "support/Help.h"
#include "support/HelpViewer.h"
#include "support/RootFolder.h"

using namespace qm;
using namespace qm::test;

using StartUp = ShellFixture;

// No user settings file exists here, so Start runs the first-use path. Only the .alm files under
// Examples are made read-only and given a fixed date. Both settings copies are written.
TEST_F(StartUp, FirstUseMarksTheExamplesAndWritesDefaults) {
    Chart(root + "Examples/Pump.alm");
    Chart(root + "Examples/deep/Tank.alm");
    Write(root + "Examples/readme.txt", "x");
    MainWindow& w = Start();

    ASSERT_GE(Messages().size(), 1u);
    // The first-use note separates its parts with two carriage returns.
    EXPECT_EQ(Messages()[0], ("First use of version 2.81\r\rRoot folder is : \"" + root + "\"").toStdString());
    EXPECT_EQ(dialogs.shown[0].kind, MsgInformation);
    for (const QString& f : {root + "Examples/Pump.alm", root + "Examples/deep/Tank.alm"}) {
        EXPECT_TRUE(IsReadOnly(f)) << f.toStdString();
        EXPECT_EQ(FileDate(f), QDateTime(QDate(2009, 2, 8), QTime(0, 0)));
    }
    EXPECT_FALSE(IsReadOnly(root + "Examples/readme.txt"));
    // The user copy and the installation copy are expected to be written with the same size.
    EXPECT_EQ(QFileInfo(QString::fromStdString(paths.user)).size(), 3624);
    EXPECT_EQ(QFileInfo(QString::fromStdString(paths.install)).size(), 3624);
    EXPECT_EQ(w.settings().Version(), 281);
    EXPECT_TRUE(w.settings().Backup());
    EXPECT_EQ(w.windowTitle(), "Quillmap");
    EXPECT_EQ(w.tabCount(), 0);
    EXPECT_FALSE(w.actions().save->isEnabled());
    EXPECT_TRUE(w.actions().options->isEnabled());
}

// Without the Examples folder, the first message is still the first-use note. The second one is an
// error naming the folder, and start-up goes on.
TEST_F(StartUp, FirstUseWithoutExamplesFolderSaysSoAndGoesOn) {
    QDir(root + "Examples").removeRecursively();
    Start();
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1], ("Cannot read in folder " + root + "Examples/").toStdString());
    EXPECT_EQ(dialogs.shown[1].kind, MsgError);
}

// Settings saved by an older version bring up one timed box. Once the window has saved the
// settings again, a second start shows nothing.
TEST_F(StartUp, NewVersionIsAnnouncedOnce) {
    Settings s = Defaults();
    s.setVersion(280);
    WriteSettings(s);
    Start();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // The timed box records its duration in the kind field, so the test checks 2000 there.
    EXPECT_EQ(dialogs.shown[0].what, "timed");
    EXPECT_EQ(dialogs.shown[0].text, "New version: 2.81");
    EXPECT_EQ(dialogs.shown[0].extra, "Please wait");
    EXPECT_EQ(dialogs.shown[0].kind, 2000);
    window.reset();  // saves the settings

    dialogs.shown.clear();
    Start();
    // The settings saved at the end of the first run now carry the current version, so no box
    // appears.
    EXPECT_TRUE(dialogs.shown.empty());
}

// A layout marker that is not the program's own sets every option back to its default. This clears
// the reserved bytes and writes the settings back with the program's marker.
TEST_F(StartUp, ForeignLayoutMarkerResetsTheOptions) {
    Settings s = Defaults();
    s.setLayoutMarker(1234);
    s.setOpenLast(true);
    s.setBackup(false);
    s.bytes()[100] = 7;  // a reserved byte
    WriteSettings(s);
    MainWindow& w = Start();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Options par d\xE9" "faut");
    EXPECT_EQ(dialogs.shown[0].kind, 1000);
    EXPECT_FALSE(w.settings().OpenLast());
    EXPECT_TRUE(w.settings().Backup());
    EXPECT_EQ(w.settings().bytes()[100], 0);
    // The reset settings are written to disk at once, with the program's own marker.
    EXPECT_EQ(ReadSettings().LayoutMarker(), 5726);
    EXPECT_GT(w.settings().SettingsDate(), 40000.0);
}

// A chart named on the command line opens in place of the remembered last chart. The next start
// without an argument still opens B.
TEST_F(StartUp, CommandLineChartWinsOverTheLastOne) {
    const QString a = Chart(tmp.filePath("docs/A.alm"));
    const QString b = Chart(tmp.filePath("docs/B.alm"));
    Settings s = Defaults();
    s.setOpenLast(true);
    s.setLastFile(b.toStdString());
    WriteSettings(s);
    MainWindow& w = StartReady({a});
    EXPECT_EQ(Captions(), QStringList({"A"}));
    EXPECT_EQ(w.windowTitle(), "Quillmap - " + a);
    EXPECT_FALSE(w.current()->Pbx.Modified);
    window.reset();

    StartReady();
    EXPECT_EQ(Captions(), QStringList({"B"}));  // without an argument, the last chart
}

// Closing the last tab still remembers that chart. Closing the window with no chart open clears
// the name, on disk as well, so the next start opens nothing.
TEST_F(StartUp, ClosingWithoutChartForgetsTheLastOne) {
    const QString b = Chart(tmp.filePath("docs/B.alm"));
    Settings s = Defaults();
    s.setOpenLast(true);
    s.setLastFile(b.toStdString());
    WriteSettings(s);
    MainWindow& w = StartReady();
    ASSERT_EQ(w.tabCount(), 1);
    w.files().Close();
    EXPECT_EQ(w.settings().LastFile(), b.toStdString());  // the last chart closed
    w.close();
    EXPECT_EQ(w.settings().LastFile(), "");
    window.reset();
    EXPECT_EQ(ReadSettings().LastFile(), "");
    StartReady();
    EXPECT_EQ(window->tabCount(), 0);
}

TEST_F(StartUp, MissingLastChartIsReported) {
    Settings s = Defaults();
    s.setOpenLast(true);
    s.setLastFile("/no/where/Gone.alm");
    WriteSettings(s);
    Start();
    ASSERT_EQ(Messages().size(), 1u);
    // The message puts a space on each side of the path inside the quotes.
    EXPECT_EQ(Messages()[0], "File \" /no/where/Gone.alm \" Not found.");
    EXPECT_EQ(window->tabCount(), 0);
}

// Settings written before start hide the coordinates bar and check the bold button. The home page
// and help file are found under the root folder.
TEST_F(StartUp, HomePageAndPanels) {
    Write(root + "Doc/html/Defaut.htm", "<h1>Welcome home</h1><a href=\"../help/context2.htm#link\">link</a>");
    Write(root + "Doc/help/index.htm", "<h1>Contents</h1>");
    Write(root + "Doc/help/context2.htm", "<h1>Drawing</h1><a name=\"link\">Linking</a>");
    Settings s = Defaults();
    s.setShowCoordinates(false);
    s.setBoldButton(true);
    WriteSettings(s);
    MainWindow& w = StartReady();
    EXPECT_TRUE(w.homePage()->toPlainText().contains("Welcome home"));
    EXPECT_EQ(QString::fromStdString(w.settings().HomePage()), root + "Doc/html/Defaut.htm");
    EXPECT_TRUE(w.actions().mouseBar->isHidden());
    EXPECT_TRUE(w.actions().bold->isChecked());
    EXPECT_EQ(w.help().helpFile(), root + "Doc/help/index.htm");

    // A link of the home page opens the help; the home page stays.
    emit w.homePage()->anchorClicked(QUrl("../help/context2.htm#link"));
    EXPECT_TRUE(w.homePage()->toPlainText().contains("Welcome home"));
    ASSERT_NE(w.help().viewer(), nullptr);
    EXPECT_TRUE(w.help().viewer()->browser()->toPlainText().contains("Drawing"));
    // The anchor after "#" in the link is passed to the help viewer as the fragment.
    EXPECT_EQ(w.help().viewer()->browser()->source().fragment(), "link");
    EXPECT_TRUE(Messages().empty());
}

// The error only appears when the window is destroyed, because that is when the settings are
// saved. It is shown as a warning with the program's error heading.
TEST_F(StartUp, SettingsThatCannotBeWrittenReachTheUser) {
    WriteSettings(Defaults());
    // A folder where the temporary file must go makes every write fail, for root too.
    QDir().mkpath(QString::fromStdString(paths.user) + ".tmp");
    StartReady();
    window.reset();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind(kErrorHeading, 0), 0u);
    EXPECT_NE(Messages()[0].find("\r\rCannot write the settings file"), std::string::npos);
    EXPECT_EQ(dialogs.shown[0].kind, MsgWarning);
    // The failed write leaves the earlier settings file at its full size.
    EXPECT_EQ(QFileInfo(QString::fromStdString(paths.user)).size(), 3624);  // the old copy is whole
}

// Closing the window saves the toolbar layout. Quit followed by close does not, so the third start
// still finds the toolbar at the bottom.
TEST_F(StartUp, ToolbarLayoutIsKeptAcrossRuns) {
    MainWindow& w = StartReady();
    w.addToolBar(Qt::BottomToolBarArea, w.actions().chartBar);
    w.close();
    window.reset();
    MainWindow& w2 = StartReady();
    EXPECT_EQ(w2.toolBarArea(w2.actions().chartBar), Qt::BottomToolBarArea);

    // Quit does not save it.
    w2.addToolBar(Qt::RightToolBarArea, w2.actions().chartBar);
    w2.files().Quit();
    w2.close();
    window.reset();
    MainWindow& w3 = StartReady();
    EXPECT_EQ(w3.toolBarArea(w3.actions().chartBar), Qt::BottomToolBarArea);
}

// Without an override, the root is the parent of the program folder, or share/quillmap beside it
// when that folder exists. QUILLMAP_ROOT wins over both.
TEST(RootFolder, ParentOfTheProgramFolderUnlessOverridden) {
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("X/Bin"));
    // The variable is cleared first so that a value from the environment cannot decide the result.
    qunsetenv("QUILLMAP_ROOT");
    EXPECT_EQ(FindRootFolder(dir.filePath("X/Bin")), dir.filePath("X") + "/");
    // An installed copy keeps its data below share/quillmap.
    QDir().mkpath(dir.filePath("usr/bin"));
    QDir().mkpath(dir.filePath("usr/share/quillmap/Doc"));
    EXPECT_EQ(FindRootFolder(dir.filePath("usr/bin")), dir.filePath("usr/share/quillmap") + "/");
    qputenv("QUILLMAP_ROOT", dir.filePath("elsewhere").toUtf8());
    EXPECT_EQ(FindRootFolder(dir.filePath("X/Bin")), dir.filePath("elsewhere") + "/");
    qunsetenv("QUILLMAP_ROOT");
}

namespace {
// An object whose event handling fails the way a command can.
struct Failing : QObject {
    // A User event throws, as a failing command would. Every other event is handled as usual.
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User) throw std::runtime_error("Disk full");
        return QObject::event(e);
    }
};
}  // namespace

// The test needs the process to run under Application, which is what catches the error. Both the
// sent and the posted event must be reported, and neither may end the program.
TEST(ErrorHandler, AnErrorNoCommandHandlesIsShownAndTheProgramGoesOn) {
    auto* app = dynamic_cast<Application*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    FakeDialogs d;
    app->setDialogs(&d);
    Failing f;
    QEvent e(QEvent::User);
    // sendEvent returns false when the handler threw.
    EXPECT_FALSE(QCoreApplication::sendEvent(&f, &e));
    QCoreApplication::postEvent(&f, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    // The fake dialogs are detached before they go out of scope at the end of the test.
    app->setDialogs(nullptr);
    ASSERT_EQ(d.messages().size(), 2u);
    EXPECT_EQ(d.messages()[0], std::string(kErrorHeading) + "\r\rDisk full");
    EXPECT_EQ(d.shown[0].kind, MsgWarning);
}

TEST(ApplicationObject, CarriesTheProgramIcon) {
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    // The icon is drawn at 32 by 32 so that its centre pixel can be checked.
    const QImage img = icon.pixmap(32, 32).toImage();
    ASSERT_FALSE(img.isNull());
    EXPECT_GT(qAlpha(img.pixel(16, 16)), 0);  // drawn, not an empty picture
}
