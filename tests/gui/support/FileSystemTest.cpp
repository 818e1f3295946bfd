/*
 * Checks the file helpers and the settings store against real files in temporary folders. Each
 * test builds files with Touch, calls one helper and reads the result back through Qt's own file
 * queries. Tests that use the config location first point XDG_CONFIG_HOME at a temporary folder,
 * so the maker folder and settings file land there. They unset it at the end, so later tests see
 * the default location again.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <stdexcept>

#include "FakeDialogs.h"
#include "support/FileSystem.h"
#include "support/SettingsStore.h"

using namespace qm;

namespace {
// Creates the parent folders first so nested paths work, then writes the given number of 'x'
// bytes. ASSERT_TRUE in a void helper returns only from Touch, not from the calling test.
void Touch(const QString& path, int bytes = 10) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(bytes, 'x'));
}
}  // namespace

TEST(Files, FileTestNamesTheMissingFile) {
    QTemporaryDir dir;
    test::FakeDialogs d;
    Touch(dir.filePath("here.alm"));
    EXPECT_TRUE(FileTest(d, dir.filePath("here.alm")));
    EXPECT_TRUE(d.shown.empty());
    EXPECT_FALSE(FileTest(d, "/no/such/pump.alm"));
    ASSERT_EQ(d.messages().size(), 1u);
    // The message puts the path in quotes with a space on each side, and the test pins that exact
    // text.
    EXPECT_EQ(d.messages()[0], "File \" /no/such/pump.alm \" Not found.");
    EXPECT_EQ(d.shown[0].kind, MsgError);
}

TEST(Files, MakerFolderIsBelowTheUserConfigFolder) {
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    EXPECT_EQ(MakerFolder(false), dir.path() + "/Mirel/");
    // Passing false only computes the path, so the folder must not exist yet.
    EXPECT_FALSE(QFileInfo(dir.path() + "/Mirel").exists());
    EXPECT_EQ(MakerFolder(true), dir.path() + "/Mirel/");
    EXPECT_TRUE(QFileInfo(dir.path() + "/Mirel").isDir());
    // A file in the way makes creation fail: empty result.
    QTemporaryDir blocked;
    // A plain file with the maker folder's name makes creating the folder under the second config
    // root fail.
    Touch(blocked.filePath("Mirel"));
    qputenv("XDG_CONFIG_HOME", blocked.path().toUtf8());
    EXPECT_EQ(MakerFolder(true), QString());
    qunsetenv("XDG_CONFIG_HOME");
}

TEST(Files, FileListLowersAllButTheFirstAndListsFolders) {
    QTemporaryDir dir;
    Touch(dir.filePath("Alpha.alm"));
    Touch(dir.filePath("Beta.alm"));
    Touch(dir.filePath("other.txt"));
    QDir(dir.path()).mkdir("Gamma.alm");
    // Each match loses its extension. Only the first keeps its case, and later ones are lowered.
    // The folder Gamma.alm counts as a match, other.txt is skipped, and each name is followed by
    // the separator.
    EXPECT_EQ(FileList(dir.filePath("*.alm"), "", "|", false), "Alpha|beta|gamma|");
    // Names given in the second argument, each ending with the separator, are left out of the
    // list.
    EXPECT_EQ(FileList(dir.filePath("*.alm"), "beta|", "|", false), "Alpha|gamma|");
    EXPECT_EQ(FileList(dir.filePath("*.none"), "", "|", false), "");
}

TEST(Files, SizesAndDeletion) {
    QTemporaryDir dir;
    Touch(dir.filePath("small"), 999);
    Touch(dir.filePath("big"), 1000);
    EXPECT_EQ(FileSize(dir.filePath("small")), 999u);
    EXPECT_EQ(FileSize(dir.filePath("none")), 0u);
    // A 999-byte file is deleted and a 1000-byte one is not, which pins where DeleteSmallFile's
    // limit lies. A missing file reports size 0, and deleting it fails.
    EXPECT_FALSE(DeleteSmallFile(dir.filePath("big")));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath("big")));
    EXPECT_TRUE(DeleteSmallFile(dir.filePath("small")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("small")));
    EXPECT_FALSE(DeleteSmallFile(dir.filePath("small")));
    // A deleted file has no date: FileDate returns an invalid QDateTime.
    EXPECT_FALSE(FileDate(dir.filePath("small")).isValid());
    EXPECT_TRUE(IsFolder(dir.path()));
    EXPECT_FALSE(IsFolder(dir.filePath("big")));
}

TEST(Files, AttributesInTreeMarkExamplesReadOnlyAndDated) {
    QTemporaryDir dir;
    Touch(dir.filePath("Examples/a.alm"));
    Touch(dir.filePath("Examples/deep/er/B.ALM"));
    Touch(dir.filePath("Examples/notes.txt"));
    Touch(dir.filePath("Examples/dot."));
    // The date is read as day/month/two-digit year, so 08/02/09 is 8 February 2009 at midnight.
    // Matching is by extension whatever the case and reaches nested folders, while notes.txt and
    // dot. keep their attributes.
    SetAttributesInTree(dir.filePath("Examples/"), AttrReadOnly, "08/02/09", ".alm");

    for (const char* f : {"Examples/a.alm", "Examples/deep/er/B.ALM"}) {
        EXPECT_TRUE(IsReadOnly(dir.filePath(f))) << f;
        EXPECT_EQ(FileDate(dir.filePath(f)), QDateTime(QDate(2009, 2, 8), QTime(0, 0))) << f;
    }
    EXPECT_FALSE(IsReadOnly(dir.filePath("Examples/notes.txt")));
    EXPECT_FALSE(IsReadOnly(dir.filePath("Examples/dot.")));
    EXPECT_NE(FileDate(dir.filePath("Examples/notes.txt")).date(), QDate(2009, 2, 8));

    // Back to writable, dots standing for slashes in the date.
    SetAttributesInTree(dir.filePath("Examples"), AttrArchive, "01.03.2000", ".*");
    // AttrArchive with the .* pattern clears read-only on the .alm file and also dates notes.txt.
    EXPECT_FALSE(IsReadOnly(dir.filePath("Examples/a.alm")));
    EXPECT_EQ(FileDate(dir.filePath("Examples/notes.txt")).date(), QDate(2000, 3, 1));

    // A day of 32 or a month of 13 is rejected with runtime_error, and so is a folder that does
    // not exist.
    EXPECT_THROW(SetAttributesInTree(dir.filePath("Examples"), AttrReadOnly, "32/13/09", ".alm"), std::runtime_error);
    EXPECT_THROW(SetAttributesInTree(dir.filePath("Missing"), AttrReadOnly, "", ".alm"), std::runtime_error);
}

TEST(Files, DateNumbers) {
    const QDateTime t(QDate(2009, 2, 8), QTime(18, 0));
    // The whole part counts days and the fraction is the time of day, so 18:00 gives 18/24 = 0.75.
    // FromDateTimeNumber reverses it exactly, and an invalid date maps to 0.
    EXPECT_DOUBLE_EQ(DateTimeNumber(t), 39852.75);
    EXPECT_EQ(FromDateTimeNumber(39852.75), t);
    EXPECT_DOUBLE_EQ(DateTimeNumber(QDateTime()), 0.0);
}

TEST(SettingsStore, PathsAndDateOfTheFileRead) {
    QTemporaryDir cfg, root;
    qputenv("XDG_CONFIG_HOME", cfg.path().toUtf8());
    // The user file goes in the maker folder under the config root and the install file in the
    // given root, both named after the program's file name.
    SettingsPaths p = SettingsPathsFor(root.path() + "/", "/opt/Quillmap/Bin/quillmap");
    EXPECT_EQ(QString::fromStdString(p.user), cfg.path() + "/Mirel/quillmap.cfg");
    EXPECT_EQ(QString::fromStdString(p.install), root.path() + "/quillmap.cfg");

    Settings s;
    s.Reset();
    SaveSettings(p, s);  // makes the maker folder
    QFile f(QString::fromStdString(p.user));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Sets a known modification time after saving, so the loaded date can be compared exactly.
    f.setFileTime(QDateTime(QDate(2020, 1, 2), QTime(12, 0)), QFileDevice::FileModificationTime);
    f.close();

    Settings back;
    ASSERT_EQ(LoadSettingsFile(p, back), SettingsLoad::Loaded);
    // SettingsDate reports the file's modification time as a date number, not the time of loading.
    EXPECT_DOUBLE_EQ(back.SettingsDate(), DateTimeNumber(QDateTime(QDate(2020, 1, 2), QTime(12, 0))));
    qunsetenv("XDG_CONFIG_HOME");
}
