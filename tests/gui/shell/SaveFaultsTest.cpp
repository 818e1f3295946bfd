// Saving from the editor under faults: links, a file-size limit, leftovers
// of killed saves. The chart on disk and its backup stay whole.
#include <sys/resource.h>

#include <csignal>

#include "ShellFixture.h"

using namespace qm;
using namespace qm::test;

using SaveFaults = ShellFixture;

namespace {
// Returns an empty array when the file cannot be opened, so a missing file fails the comparison
// instead of stopping the test.
QByteArray ReadAll(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
// QDir::System also lists entries such as broken links, and sorting by name keeps the list
// comparable with literal lists.
QStringList Entries(const QString& dir) { return QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name); }
// Every chart made by Chart has one module, so index 0 exists; setting Modified gives the shell an
// unsaved change to write.
void Change(TOBox& box, const std::string& title) {
    box.Modules()[0]->Title = title;
    box.Pbx.Modified = true;
}
}  // namespace

// The link in work/ is relative, so it resolves against work/ to shared/Pump.alm. The save must
// change the chart the link points to, keep the link, and put the backup beside the linked name.
TEST_F(SaveFaults, SavingThroughALinkWritesTheChartItPointsTo) {
    const QString real = Chart(tmp.filePath("shared/Pump.alm"), "First");
    QDir().mkpath(tmp.filePath("work"));
    ASSERT_TRUE(QFile::link("../shared/Pump.alm", tmp.filePath("work/Pump.alm")));
    const QByteArray first = ReadAll(real);
    MainWindow& w = StartReady({tmp.filePath("work/Pump.alm")});
    Change(*w.current(), "Second");
    ASSERT_TRUE(w.files().Save());
    // The saved name must still be a link, not a regular file that replaced it.
    EXPECT_TRUE(QFileInfo(tmp.filePath("work/Pump.alm")).isSymLink());
    TOBox check(w.program());
    ASSERT_TRUE(LoadChartFile(check, real.toStdString(), nullptr));
    EXPECT_EQ(check.Modules()[0]->Title, "Second");
    EXPECT_EQ(ReadAll(tmp.filePath("work/Pump.bak")), first);  // the backup beside the name the user chose
    // Only the chart itself is in shared/: no backup or temporary file was left beside the real
    // file.
    EXPECT_EQ(Entries(tmp.filePath("shared")), QStringList{"Pump.alm"});
}

TEST_F(SaveFaults, FileSizeLimitFailsTheSaveAsFileTooLarge) {
    const QString chart = Chart(tmp.filePath("Big.alm"), "One");
    MainWindow& w = StartReady({chart});
    Change(*w.current(), "Two");
    ASSERT_TRUE(w.files().Save());  // Big.bak now holds One
    const QByteArray saved = ReadAll(chart), backup = ReadAll(tmp.filePath("Big.bak"));
    // Forty copies of the sentence make the chart far larger than the last saved copy plus 16
    // bytes.
    for (int i = 0; i < 40; ++i) w.current()->Modules()[0]->Text += "a text that makes the chart grow well past the limit ";
    w.current()->Pbx.Modified = true;

    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit limited = old;
    // Before the chart is rewritten, the backup receives the last saved copy, whose size is
    // saved.size(), so it stays under this limit. The grown chart does not.
    limited.rlim_cur = saved.size() + 16;  // the backup fits, the new chart does not
    // By default SIGXFSZ ends the process when the limit is passed. Ignoring it makes the write
    // fail with "File too large" instead.
    std::signal(SIGXFSZ, SIG_IGN);          // as the program's main does
    setrlimit(RLIMIT_FSIZE, &limited);
    const bool written = w.files().Save();
    // The old limit comes back before any check, so the writes in later tests are not capped.
    setrlimit(RLIMIT_FSIZE, &old);

    EXPECT_FALSE(written);
    ASSERT_EQ(Messages().size(), 1u);
    const std::string m = Messages()[0];
    EXPECT_EQ(m.rfind("Cannot write in file \"" + chart.toStdString() + "\"", 0), 0u) << m;
    // 18 is the length of the tail: 4 line-break bytes plus the 14 characters of "File too large".
    EXPECT_EQ(m.substr(m.size() - 18), "\r\n\r\nFile too large") << m;
    EXPECT_TRUE(w.current()->Pbx.Modified);
    EXPECT_EQ(ReadAll(chart), saved);
    EXPECT_EQ(ReadAll(tmp.filePath("Big.bak")), saved) << "the backup moved on to the last saved version";
    EXPECT_NE(backup, saved);
    // A failed save leaves no temporary file in the folder.
    EXPECT_EQ(Entries(tmp.path()).filter(".tmp"), QStringList());
}

// Names with ".tmp" and only digits after it count as leftovers of a killed save. "tmpnotours" has
// letters after ".tmp", so it must survive.
TEST_F(SaveFaults, LeftoversOfKilledSavesGoAtTheNextSave) {
    const QString chart = Chart(tmp.filePath("Pump.alm"), "One");
    for (const char* name : {"Pump.alm.tmp123456", "Pump.alm.tmp9", "Pump.bak.tmp004211", "Pump.alm.tmpnotours"})
        Write(tmp.filePath(name), "partial");
    MainWindow& w = StartReady({chart});
    Change(*w.current(), "Two");
    ASSERT_TRUE(w.files().Save());
    // filter("Pump") matches by substring and keeps the name order that Entries gives.
    EXPECT_EQ(Entries(tmp.path()).filter("Pump"), QStringList({"Pump.alm", "Pump.alm.tmpnotours", "Pump.bak"}));
}
