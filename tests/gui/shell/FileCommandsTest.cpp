/*
 * Tests the main window's file commands (opening, templates, the recent-file slots, saving with
 * backups, read-only files and failing writes, Save As, closing, quitting and text export) through
 * ShellFixture. Dialog answers are queued in the fixture (dialogs.yesAnswers, dialogs.choices,
 * savePicks) and every message shown is recorded, so each test checks both the tabs and files it
 * leaves and the exact texts the user would read. ReadAll compares a file's bytes before and after
 * to prove it untouched, Touch marks a chart as changed so Save and Close have something to do,
 * and FileSizeLimit makes every write past a few bytes fail.
 */
#include <QAction>
#include <QMenu>
#include <Qsci/qsciscintilla.h>
#include <sys/resource.h>

#include <csignal>

#include "ShellFixture.h"
#include "commands/EditCommands.h"
#include "text/TextFileWindow.h"
#include "support/FileSystem.h"

using namespace qm;
using namespace qm::test;

using Files = ShellFixture;

namespace {
// The open result is ignored, so a missing or unreadable file gives an empty array.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
// Save and Close only act on or ask about a chart with this flag set.
void Touch(TOBox& box) { box.Pbx.Modified = true; }

// Caps the size a file may grow to while it lives (writes beyond fail with EFBIG).
struct FileSizeLimit {
    // The limits in force before, put back by the destructor so later tests can write again.
    rlimit old{};
    explicit FileSizeLimit(rlim_t bytes) {
        // Ignoring SIGXFSZ makes a write past the limit fail with EFBIG; by default the signal
        // would end the test process.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit now = old;
        // Only the soft limit changes; the hard one stays, so the destructor may raise it back.
        now.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &now);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old); }
};
}  // namespace

// Names are compared without case or folder: two/pump.alm matches the open one/Pump.alm, so it is
// refused and tab 0 is shown again, its "First" title proving the file was not read again; an
// empty path fails without a message.
TEST_F(Files, OpeningAChartWhoseNameIsOpenSwitchesToIt) {
    const QString pump = Chart(tmp.filePath("one/Pump.alm"), "First");
    const QString other = Chart(tmp.filePath("two/pump.alm"), "Second");
    const QString tank = Chart(tmp.filePath("one/Tank.alm"));
    MainWindow& w = StartReady({pump});
    EXPECT_TRUE(w.files().ChargeSource(tank, false));
    EXPECT_FALSE(w.files().ChargeSource(other, false));
    EXPECT_EQ(Captions(), QStringList({"Pump", "Tank"}));
    EXPECT_EQ(Tabs()->currentIndex(), 0);
    EXPECT_EQ(w.current()->Modules()[0]->Title, "First");  // not read again
    EXPECT_EQ(w.windowTitle(), "Quillmap - " + pump);
    EXPECT_EQ(Tabs()->tabToolTip(0), pump);
    EXPECT_FALSE(w.files().ChargeSource("", false));
    EXPECT_TRUE(Messages().empty());
}

// FormatOk accepts .alm and .alt whatever their case; the message shows the extension lower-cased,
// and a name with no extension gives an empty one, a dot in the folder name not counting.
TEST_F(Files, FormatAndMissingFiles) {
    MainWindow& w = StartReady();
    EXPECT_TRUE(w.files().FormatOk("/a/b.ALM"));
    EXPECT_TRUE(w.files().FormatOk("/a/b.alt"));
    EXPECT_FALSE(w.files().FormatOk("/a/B.TXT"));
    EXPECT_FALSE(w.files().FormatOk("/a.b/noext"));
    EXPECT_EQ(Messages(), std::vector<std::string>({"cannot open this file type : .txt", "cannot open this file type : "}));
    EXPECT_EQ(dialogs.shown[0].kind, MsgWarning);

    EXPECT_FALSE(w.files().ChargeSource(tmp.filePath("gone.alm"), false));
    EXPECT_EQ(Messages().back(), ("File \" " + tmp.filePath("gone.alm") + " \" Not found.").toStdString());
    EXPECT_EQ(w.tabCount(), 0);

    // A chart that cannot be read (here a folder): the reader's message, and no empty tab left behind.
    QDir().mkpath(tmp.filePath("bad.alm"));
    dialogs.shown.clear();
    EXPECT_FALSE(w.files().ChargeSource(tmp.filePath("bad.alm"), false));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("Cannot read the flowchart \"" + tmp.filePath("bad.alm").toStdString() + "\"", 0), 0u);
    EXPECT_EQ(w.tabCount(), 0);  // a later save cannot write an empty chart over the file
    EXPECT_EQ(w.current(), nullptr);
    EXPECT_EQ(w.windowTitle(), "Quillmap");

    // With a chart open, the failed one leaves it current.
    const QString good = Chart(tmp.filePath("Good.alm"));
    ASSERT_TRUE(w.files().ChargeSource(good, false));
    EXPECT_FALSE(w.files().ChargeSource(tmp.filePath("bad.alm"), false));
    EXPECT_EQ(Captions(), QStringList({"Good"}));
    EXPECT_EQ(w.current(), &Tabs()->chartTab(0)->Box());
    EXPECT_EQ(w.windowTitle(), "Quillmap - " + good);
}

// pickOpenFile replaces the file dialog; the first Open starts in root + "Tutorial", and
// afterwards the start folder is the picked file's folder while the settings still hold the
// tutorial folder.
TEST_F(Files, OpenDialogStartsInTheTutorialAndRemembersTheFolder) {
    const QString chart = Chart(tmp.filePath("work/Flow.alm"));
    MainWindow& w = StartReady();
    QString started;
    w.files().pickOpenFile = [&](const QString& start, const QString& filter) {
        started = start;
        EXPECT_EQ(filter, "Flowcharts (*.al?);;All files (*)");
        return chart;
    };
    w.files().Open();
    EXPECT_EQ(started, root + "Tutorial");
    EXPECT_EQ(QString::fromStdString(w.settings().OpenFolder()), root + "Tutorial");
    EXPECT_EQ(w.files().openStartFolder(), tmp.filePath("work"));
    EXPECT_EQ(Captions(), QStringList({"Flow"}));
}

// Template names drop their extension; the first is kept as it is and the next ones are
// lower-cased ("Beta" becomes "beta"), then the two built-in entries follow, in the list and in
// the New menu alike.
TEST_F(Files, TemplateListKeepsTheFirstNameAndLowersTheOthers) {
    Chart(root + "Templates/Alpha.alm");
    Chart(root + "Templates/Beta.alm");
    MainWindow& w = StartReady();
    EXPECT_EQ(w.files().ListeModeles("|"), "Alpha|beta|Empty page|Empty page with auto link");
    w.files().filesMenuOpening();
    QStringList items;
    for (QAction* a : w.actions().newMenu->actions()) items << a->text();
    EXPECT_EQ(items, QStringList({"Alpha", "beta", "Empty page", "Empty page with auto link"}));
    // Close all stays disabled while no chart is open.
    EXPECT_FALSE(w.actions().closeAll->isEnabled());
}

// With no template the list is only "Empty page", without the auto link entry, and two calls show
// the missing-folder message once.
TEST_F(Files, MissingTemplatesAreNoticedOncePerRun) {
    MainWindow& w = StartReady();
    EXPECT_EQ(w.files().ListeModeles("|"), "Empty page");
    EXPECT_EQ(w.files().ListeModeles("|"), "Empty page");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("No template found in \"" + (root + "Templates/").toStdString() + "\" folder"),
              std::string::npos);
}

TEST_F(Files, NewWithTemplateChoice) {
    Chart(root + "Templates/Decision.alm", "Question");
    MainWindow& w = StartReady();
    // Choice 0 picks the first item, the Decision template.
    dialogs.choices.push_back(0);  // "Decision"
    w.files().NewButtonClick();
    ASSERT_EQ(dialogs.shown.back().what, "choose");
    EXPECT_EQ(dialogs.shown.back().text,
              "       You can use a template..           \r\rif no template, click on \"Empty page\".\r\r"
              "\"Empty page with auto link\" Auto trace arrows");
    // extra holds the dialog's title line, then each item followed by "|".
    EXPECT_EQ(dialogs.shown.back().extra,
              "How to start a new flowchart ?\nDecision|Empty page|Empty page with auto link|");
    // A chart made from a template has the caption NoName and no path, though the window title
    // shows the template it came from.
    EXPECT_EQ(Captions(), QStringList({"NoName"}));
    EXPECT_EQ(ActivePath(), "");
    EXPECT_EQ(w.current()->Modules()[0]->Title, "Question");
    EXPECT_EQ(w.windowTitle(), "Quillmap - " + root + "Templates/Decision.alm");

    // The first save of a chart made from a template asks for a name.
    savePicks << tmp.filePath("mine/Choice");
    QDir().mkpath(tmp.filePath("mine"));
    EXPECT_TRUE(w.files().Save());
    // The name picked without an extension gets ".alm", and the caption follows the new name.
    EXPECT_EQ(ActivePath(), tmp.filePath("mine/Choice.alm"));
    EXPECT_EQ(Captions(), QStringList({"Choice"}));
    EXPECT_TRUE(QFileInfo::exists(tmp.filePath("mine/Choice.alm")));

    // Choice 2 is "Empty page with auto link": the new chart gets AutoLink, and the button is both
    // checked and enabled.
    dialogs.choices.push_back(2);  // empty page with auto link
    w.files().NewButtonClick();
    EXPECT_EQ(w.tabCount(), 2);
    EXPECT_TRUE(w.actions().autoLink->isChecked());
    EXPECT_TRUE(w.actions().autoLink->isEnabled());
    EXPECT_TRUE(w.current()->Pbx.AutoLink);
}

TEST_F(Files, TemplateNamedLikeAnOpenChartSwitchesToIt) {
    Chart(root + "Templates/Alpha.alm");
    Chart(root + "Templates/Decision.alm");
    const QString mine = Chart(tmp.filePath("Decision.alm"), "Mine");
    MainWindow& w = StartReady({mine});
    w.NewClick();
    // "decision" matches the open tab "Decision" regardless of case, so that tab is shown instead
    // of a new chart being opened.
    w.files().ModelChoice("decision");
    EXPECT_EQ(Captions(), QStringList({"Decision", "NoName"}));
    EXPECT_EQ(Tabs()->currentIndex(), 0);

    // From the menu: "&" is dropped, and a lower-cased name still finds its file.
    QDir(root + "Templates").remove("Decision.alm");
    Chart(root + "Templates/Zeta.alm", "Z");
    // The action's text "ze&ta" loses its "&" to give "zeta", which still finds Zeta.alm; a third
    // tab opens with its "Z" module.
    QAction item("ze&ta");
    w.files().ModelClick(&item);
    EXPECT_EQ(w.tabCount(), 3);
    EXPECT_EQ(w.current()->Modules()[0]->Title, "Z");
}

// Recent slots hold paths, with "-" for an empty one; closing a chart that never had a file pushes
// "-" into slot 0 and moves A down to slot 1.
TEST_F(Files, ClosingANeverSavedChartPushesAnEmptySlot) {
    const QString a = Chart(tmp.filePath("A.alm"));
    Settings s = Defaults();
    s.setRecentFile(0, a.toStdString());
    WriteSettings(s);
    MainWindow& w = StartReady();
    EXPECT_EQ(w.actions().reopenItems[0]->text(), "A.alm");
    EXPECT_TRUE(w.actions().reopenItems[0]->isEnabled());
    EXPECT_FALSE(w.actions().reopenItems[1]->isEnabled());
    // Reopen is enabled while slot 0 holds a file, and disabled once slot 0 is "-" even with A
    // still in slot 1.
    EXPECT_TRUE(w.actions().reopenMenu->isEnabled());

    w.NewClick();
    w.files().Close();
    EXPECT_EQ(w.settings().RecentFile(0), "-");
    EXPECT_EQ(w.settings().RecentFile(1), a.toStdString());
    EXPECT_FALSE(w.actions().reopenMenu->isEnabled());
    EXPECT_EQ(w.actions().recentItems[1]->text(), "A.alm");
    EXPECT_EQ(w.tabCount(), 0);
    EXPECT_EQ(w.current(), nullptr);
    EXPECT_EQ(w.windowTitle(), "Quillmap");
    // Chart-only buttons such as black-and-white are disabled when no chart is left.
    EXPECT_FALSE(w.actions().blackWhite->isEnabled());

    // A chart already listed keeps the order; reopening goes through the slot.
    w.actions().reopenItems[1]->trigger();
    EXPECT_EQ(Captions(), QStringList({"A"}));
    w.files().Close();
    EXPECT_EQ(w.settings().RecentFile(1), a.toStdString());
    EXPECT_EQ(w.settings().RecentFile(0), "-");
}

// A recent entry whose file no longer exists is emptied to "-" at start, and its reopen item
// disabled.
TEST_F(Files, RecentFilesThatVanishedAreDropped) {
    Settings s = Defaults();
    s.setRecentFile(0, tmp.filePath("gone.alm").toStdString());
    WriteSettings(s);
    MainWindow& w = StartReady();
    EXPECT_EQ(w.settings().RecentFile(0), "-");
    EXPECT_FALSE(w.actions().reopenItems[0]->isEnabled());
}

TEST_F(Files, ExamplesAreProtected) {
    const QString example = Chart(root + "Examples/Pump.alm");
    // Every .alm under Examples is marked read-only, with the date argument given.
    SetAttributesInTree(root + "Examples", AttrReadOnly, "08/02/09", ".alm");
    MainWindow& w = StartReady({example});
    Touch(*w.current());
    const QByteArray before = ReadAll(example);

    // The queued yes accepts saving elsewhere, and savePicks gives the new name; the example keeps
    // its bytes and the new path goes into recent slot 0.
    dialogs.yesAnswers.push_back(true);
    savePicks << tmp.filePath("MyPump.alm");
    EXPECT_TRUE(w.files().Save());
    EXPECT_EQ(Messages()[0], "You cannot overwrite an original example.\r\rSave it to another pathname ?\r");
    EXPECT_EQ(ReadAll(example), before);
    EXPECT_EQ(ActivePath(), tmp.filePath("MyPump.alm"));
    EXPECT_EQ(w.settings().RecentFile(0), tmp.filePath("MyPump.alm").toStdString());

    // A read-only chart dated today is written to, and the write fails.
    const QString locked = Chart(tmp.filePath("Locked.alm"));
    SetAttributes(locked, AttrReadOnly);
    w.files().ChargeSource(locked, false);
    Touch(*w.current());
    dialogs.shown.clear();
    const QByteArray lockedBefore = ReadAll(locked);
    w.current()->Modules()[0]->Title = "Changed";
    EXPECT_FALSE(w.files().Save());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], ("Cannot write in file \"" + locked +
                              "\"\r\n\r\nOriginals examples are not modifiable,\r\nSave this flowchart with anotherpathname.")
                                 .toStdString());
    // After the failed write the chart still counts as modified, so its changes are not taken as
    // saved.
    EXPECT_TRUE(w.current()->Pbx.Modified);
    EXPECT_EQ(ReadAll(locked), lockedBefore);  // read-only holds, for root too
    EXPECT_TRUE(IsReadOnly(locked));
    SetAttributes(locked, AttrArchive);
}

TEST_F(Files, FailedSaveKeepsTheChartModifiedAndTheFileWhole) {
    const QString chart = Chart(tmp.filePath("Keep.alm"));
    MainWindow& w = StartReady({chart});
    // Five appends make the text far longer than the 16-byte limit set below.
    for (int i = 0; i < 5; ++i) w.current()->Modules()[0]->Text += "a longer text than the file limit below ";
    Touch(*w.current());
    const QByteArray before = ReadAll(chart);

    // Files may not grow past a few bytes: every write fails, for root too.
    FileSizeLimit limit(16);
    EXPECT_FALSE(w.files().Save());
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back().rfind("Cannot write in file \"", 0), 0u);
    EXPECT_TRUE(w.current()->Pbx.Modified);
    // The original bytes survive the failed write, so the file is not cut short by the attempt.
    EXPECT_EQ(ReadAll(chart), before);

    // Closing: "yes, save" that fails keeps the chart open.
    dialogs.shown.clear();
    dialogs.yesAnswers.push_back(true);
    // Answering yes to "Save \"Keep\" ?" runs the failing save, so Close returns false and the tab
    // stays.
    EXPECT_FALSE(w.files().Close());
    EXPECT_EQ(w.tabCount(), 1);
    EXPECT_EQ(Messages()[0], "Save \"Keep\" ?");
    EXPECT_EQ(ReadAll(chart), before);

    // Closing the window the same way keeps the window and the chart.
    dialogs.yesAnswers.push_back(true);
    // QWidget::close returns false when the close event is ignored, as it is here once the save
    // fails.
    EXPECT_FALSE(w.close());
    EXPECT_EQ(w.tabCount(), 1);
    EXPECT_TRUE(w.current()->Pbx.Modified);
    EXPECT_EQ(ReadAll(chart), before);
}

// The .bak beside the chart holds what the previous save wrote: after saving "Three" it equals the
// bytes saved with "Two".
TEST_F(Files, BackupHoldsThePreviousVersion) {
    const QString chart = Chart(tmp.filePath("x.alm"), "One");
    MainWindow& w = StartReady({chart});
    w.current()->Modules()[0]->Title = "Two";
    ASSERT_TRUE(w.files().Save());
    const QByteArray second = ReadAll(chart);
    w.current()->Modules()[0]->Title = "Three";
    ASSERT_TRUE(w.files().Save());
    EXPECT_EQ(ReadAll(tmp.filePath("x.bak")), second);
    EXPECT_FALSE(w.current()->Pbx.Modified);

    // With backups off and the old .bak removed, a save leaves no new .bak.
    w.settings().setBackup(false);
    QFile::remove(tmp.filePath("x.bak"));
    ASSERT_TRUE(w.files().Save());
    EXPECT_FALSE(QFileInfo::exists(tmp.filePath("x.bak")));
}

TEST_F(Files, SaveAsRefusedOverwriteStillRenamesTheTab) {
    const QString a = Chart(tmp.filePath("A.alm"), "A");
    const QString b = Chart(tmp.filePath("B.alm"), "B");
    MainWindow& w = StartReady({a});
    const QByteArray bBefore = ReadAll(b);
    QString proposed, filter;
    // The save dialog is replaced to record the name and filter offered; an empty list of picks
    // stands for a cancelled dialog.
    w.files().pickSaveFile = [&](const QString& p, const QString& f) {
        proposed = p;
        filter = f;
        return savePicks.isEmpty() ? QString() : savePicks.takeFirst();
    };
    // "B.txt" is turned into B.alm, which already exists; no yes is queued, so the overwrite
    // question is answered no.
    savePicks << tmp.filePath("B.txt");  // the extension becomes .alm
    EXPECT_FALSE(w.files().SaveAs());
    EXPECT_EQ(proposed, tmp.filePath("A.alm"));  // the tab caption + ".alm", in the chart's folder
    EXPECT_EQ(filter, "Algorigramme (*.Alm *.alm);;Tous Fichiers (*)");
    EXPECT_EQ(Messages().back(), "The file \"B.alm\"\rAlready exists. Overwrite it ?");
    // Although SaveAs returns false and B.alm keeps its bytes, the chart now takes B's path and
    // name.
    EXPECT_EQ(ActivePath(), b);
    EXPECT_EQ(ReadAll(b), bBefore);
    dialogs.shown.clear();
    // The following Save writes B.alm without asking again.
    EXPECT_TRUE(w.files().Save());  // no question now
    EXPECT_TRUE(Messages().empty());
    EXPECT_NE(ReadAll(b), bBefore);
    EXPECT_EQ(Captions(), QStringList({"B"}));

    // An empty pick cancels, leaving the path unchanged.
    savePicks << "";
    EXPECT_FALSE(w.files().SaveAs());  // cancelled
    EXPECT_EQ(ActivePath(), b);
}

TEST_F(Files, SaveAsRefusesReadOnlyFiles) {
    const QString a = Chart(tmp.filePath("A.alm"), "A");
    const QString locked = Chart(tmp.filePath("Locked.alm"), "L");
    SetAttributes(locked, AttrReadOnly);
    const QByteArray before = ReadAll(locked);
    MainWindow& w = StartReady({a});
    // The read-only pick is refused with a warning and the dialog comes back; the second pick
    // "Free" gets ".alm" and is written.
    savePicks << locked << tmp.filePath("Free");
    EXPECT_TRUE(w.files().SaveAs());
    EXPECT_EQ(Messages(), std::vector<std::string>({"\"Locked.alm\" is read-only.\rChoose another name."}));
    EXPECT_EQ(dialogs.shown[0].kind, MsgWarning);
    EXPECT_EQ(ReadAll(locked), before);
    EXPECT_EQ(ActivePath(), tmp.filePath("Free.alm"));
    EXPECT_TRUE(QFileInfo::exists(tmp.filePath("Free.alm")));
    SetAttributes(locked, AttrArchive);
}

TEST_F(Files, AccentsAreTakenOutOfTheName) {
    const QString chart = Chart(tmp.filePath("plain.alm"));
    MainWindow& w = StartReady({chart});
    // The UTF-8 bytes are an e with an acute accent; the file is saved as plain "cafe.alm" and the
    // message shows the new name.
    savePicks << tmp.filePath(QString::fromUtf8("caf\xc3\xa9.alm"));
    EXPECT_TRUE(w.files().SaveAs());
    EXPECT_EQ(ActivePath(), tmp.filePath("cafe.alm"));
    EXPECT_TRUE(QFileInfo::exists(tmp.filePath("cafe.alm")));
    EXPECT_EQ(Messages().back(), "Accents have been suppressed\rfor networks compatibility :\r\rcafe.alm");
}

TEST_F(Files, CloseAsksAboutModifiedChartsAndPicksTheLeftNeighbour) {
    const QString a = Chart(tmp.filePath("A.alm"));
    const QString b = Chart(tmp.filePath("B.alm"));
    const QString c = Chart(tmp.filePath("C.alm"));
    // Three charts are opened, A, B and C, and the middle one, B, is made current and modified.
    MainWindow& w = StartReady({a});
    w.files().ChargeSource(b, false);
    w.files().ChargeSource(c, false);
    Tabs()->activate(1);
    w.selectTab(1);
    Touch(*w.current());
    // With no yes queued, the save question is answered no; B closes unsaved and its left
    // neighbour A at index 0 becomes current.
    EXPECT_TRUE(w.files().Close());  // default answer: No
    EXPECT_EQ(Messages(), std::vector<std::string>({"Save \"B\" ?"}));
    EXPECT_EQ(Captions(), QStringList({"A", "C"}));
    EXPECT_EQ(Tabs()->currentIndex(), 0);
    EXPECT_EQ(w.current(), &Tabs()->chartTab(0)->Box());
    EXPECT_EQ(w.windowTitle(), "Quillmap - " + a);

    w.files().ChargeSource(b, false);
    Tabs()->activate(0);
    // Only the active chart, A, is kept.
    w.files().CloseAllOthers();
    EXPECT_EQ(Captions(), QStringList({"A"}));
    w.files().ChargeSource(b, false);
    // CloseAll leaves no tab, LastFile holds A's path, and Save is disabled.
    EXPECT_TRUE(w.files().CloseAll());
    EXPECT_EQ(w.tabCount(), 0);
    EXPECT_EQ(w.settings().LastFile(), a.toStdString());
    EXPECT_FALSE(w.actions().save->isEnabled());
}

TEST_F(Files, QuitAsksNothing) {
    const QString a = Chart(tmp.filePath("A.alm"));
    MainWindow& w = StartReady({a});
    Touch(*w.current());
    // After Quit the window closes without the save question, and the modified chart is not closed
    // first.
    w.files().Quit();
    w.close();
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(w.tabCount(), 1);
}

// With no yes queued, the save question is answered no; LastFile is recorded, and destroying the
// window stores it in the settings read back from disk.
TEST_F(Files, WindowCloseAsksAndRecordsTheLastChart) {
    const QString a = Chart(tmp.filePath("A.alm"));
    MainWindow& w = StartReady({a});
    Touch(*w.current());
    w.close();
    EXPECT_EQ(Messages(), std::vector<std::string>({"Save \"A\" ?"}));
    EXPECT_EQ(w.settings().LastFile(), a.toStdString());
    window.reset();
    EXPECT_EQ(ReadSettings().LastFile(), a.toStdString());
}

// Export opens the text window on the .alt beside the chart, already marked modified, so closing
// it asks to save; the yes writes it with CRLF line ends.
TEST_F(Files, ExportShowsTheChartTextAsModified) {
    const QString a = Chart(tmp.filePath("Flow.alm"), "Begin");
    MainWindow& w = StartReady({a});
    w.actions().exportText->trigger();
    TextFileWindow* t = w.textFileWindow();
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(t->windowTitle(), tmp.filePath("Flow.alt"));
    EXPECT_TRUE(t->editor()->text().startsWith("; File \"Flow\""));
    EXPECT_TRUE(t->editor()->text().contains("Title=Begin"));
    dialogs.yesAnswers.push_back(true);
    t->close();
    EXPECT_EQ(Messages().back(), "The text has been modified\r\rSave it ?");
    EXPECT_TRUE(ReadAll(tmp.filePath("Flow.alt")).startsWith("; File \"Flow\"\r\n"));
}

TEST_F(Files, AFileThatIsNoChartOpensNoTab) {
    MainWindow& w = StartReady();
    // A file with the .alm extension whose bytes are not a chart.
    const QString picture = Write(tmp.filePath("Photo.alm"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) +
                                                               QByteArray(300, '\x11'));
    EXPECT_FALSE(w.files().ChargeSource(picture, false));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("Cannot read the flowchart \"" + picture.toStdString() + "\" :\r", 0), 0u);
    EXPECT_NE(Messages()[0].find("not a chart"), std::string::npos) << Messages()[0];
    // An unreadable chart is an error, where a wrong file type is only a warning.
    EXPECT_EQ(dialogs.shown[0].kind, MsgError);
    EXPECT_EQ(w.tabCount(), 0);
}

// A chart read from its .alt text is saved as the .alm beside it, and the window title and the
// tab's path switch to that file.
TEST_F(Files, SavingAChartReadFromItsTextNamesTheFileWritten) {
    const QString text = Write(tmp.filePath("Flow.alt"), ChartText("Begin"));
    MainWindow& w = StartReady({text});
    ASSERT_EQ(w.tabCount(), 1);
    EXPECT_EQ(w.windowTitle(), "Quillmap - " + text);
    ASSERT_TRUE(w.files().Save());
    EXPECT_TRUE(QFileInfo::exists(tmp.filePath("Flow.alm")));
    EXPECT_EQ(w.windowTitle(), "Quillmap - " + tmp.filePath("Flow.alm"));
    EXPECT_EQ(w.activeTab()->path(), tmp.filePath("Flow.alm"));
}

// A shadows toggle alone marks the chart modified, and so do undoing and redoing it, even just
// after a save; after the last save Close has nothing to ask.
TEST_F(Files, TheModifiedMarkFollowsTheShadowsUndoRedoAndSaving) {
    const QString a = Chart(tmp.filePath("A.alm"));
    MainWindow& w = StartReady({a});
    TOBox& box = *w.current();
    auto* edit = w.findChild<EditCommands*>();
    ASSERT_FALSE(box.Pbx.Modified);
    w.actions().shadow->trigger();  // nothing else changed: the file would lose it
    EXPECT_TRUE(box.Pbx.Modified);
    ASSERT_TRUE(w.files().Save());
    EXPECT_FALSE(box.Pbx.Modified);

    edit->UndoClick();
    EXPECT_FALSE(box.Background & kBackgroundShadows);
    EXPECT_TRUE(box.Pbx.Modified);
    ASSERT_TRUE(w.files().Save());
    edit->RedoClick();
    EXPECT_TRUE(box.Background & kBackgroundShadows);
    EXPECT_TRUE(box.Pbx.Modified);

    ASSERT_TRUE(w.files().Save());
    EXPECT_FALSE(box.Pbx.Modified);
    dialogs.shown.clear();
    EXPECT_TRUE(w.files().Close());
    EXPECT_TRUE(Messages().empty());  // saved: Close has nothing to ask
    EXPECT_EQ(w.tabCount(), 0);
}
