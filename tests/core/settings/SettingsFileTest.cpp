/*
 * Exercises saving and loading the fixed-size settings record across a user copy and an
 * installation copy. Loading prefers a full-size user copy and falls back to the installation
 * copy, which is used even when it is short. Saving writes the user copy first through a ".tmp"
 * file, then the installation copy. Only a failure that leaves no good copy raises runtime_error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <unistd.h>

#include "support/SettingsFile.h"

namespace fs = std::filesystem;
using namespace qm;

namespace {

// Gives each test its own folder, named from the random seed and the test name. The folder is
// emptied first so that leftovers from an earlier run cannot change a result.
struct TempDir {
    fs::path dir;
    TempDir() {
        dir = fs::temp_directory_path() / ("qm-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "user");
        fs::create_directories(dir / "root");
    }
    // Write permission on "user" is restored first, because one test makes that folder read-only
    // and removal would then fail. Errors are absorbed by ec.
    ~TempDir() {
        std::error_code ec;
        fs::permissions(dir / "user", fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }
    // The user copy comes first and the installation copy second. Both have the same file name in
    // different folders.
    SettingsPaths paths() const {
        return {(dir / "user" / "quillmap.cfg").string(), (dir / "root" / "quillmap.cfg").string()};
    }
};

// Writes n copies of one byte, giving a file of a chosen length.
void WriteBytes(const std::string& path, std::size_t n, unsigned char value) {
    std::ofstream out(path, std::ios::binary);
    out << std::string(n, static_cast<char>(value));
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(SettingsFile, NameFollowsTheProgramFile) {
    // The settings name is the program file's name with its extension replaced by ".cfg", and its
    // case is kept.
    EXPECT_EQ(SettingsFileName("/opt/Quillmap/Bin/quillmap"), "quillmap.cfg");
    EXPECT_EQ(SettingsFileName("C:\\Q\\Bin\\Quillmap.exe"), "Quillmap.cfg");
}

TEST(SettingsFile, RoundTripIsByteForByte) {
    TempDir t;
    Settings s;
    // A varying byte pattern, so that a shifted or lost byte would show in the comparison.
    for (std::size_t i = 0; i < kSettingsSize; ++i) s.bytes()[i] = static_cast<std::uint8_t>(i * 7 + 3);
    SaveSettings(t.paths(), s);
    EXPECT_EQ(fs::file_size(t.paths().user), kSettingsSize);
    EXPECT_EQ(fs::file_size(t.paths().install), kSettingsSize);

    Settings back;
    std::string read;
    // The optional third argument reports which copy was read.
    ASSERT_EQ(LoadSettings(t.paths(), back, &read), SettingsLoad::Loaded);
    EXPECT_EQ(read, t.paths().user);
    EXPECT_EQ(back.bytes(), s.bytes());
    // The temporary file used while writing is gone after a good save.
    EXPECT_FALSE(fs::exists(t.paths().user + ".tmp"));
}

TEST(SettingsFile, ShortUserCopyWithoutInstallationCopyIsNotFound) {
    TempDir t;
    WriteBytes(t.paths().user, 100, 0x11);
    Settings s;
    s.bytes().fill(0x22);
    // A user copy shorter than kSettingsSize counts as absent. With no installation copy either,
    // nothing loads and the record keeps its bytes.
    EXPECT_EQ(LoadSettings(t.paths(), s), SettingsLoad::NotFound);
    EXPECT_EQ(s.bytes()[0], 0x22);  // untouched
}

TEST(SettingsFile, InstallationCopyIsTheFallback) {
    TempDir t;
    WriteBytes(t.paths().user, 100, 0x11);
    WriteBytes(t.paths().install, kSettingsSize, 0x33);
    Settings s;
    std::string read;
    EXPECT_EQ(LoadSettings(t.paths(), s, &read), SettingsLoad::Loaded);
    EXPECT_EQ(read, t.paths().install);
    EXPECT_EQ(s.bytes()[kSettingsSize - 1], 0x33);

    // Without a maker folder the installation copy is read directly.
    Settings s2;
    // An empty user path goes straight to the installation copy.
    EXPECT_EQ(LoadSettings({"", t.paths().install}, s2), SettingsLoad::Loaded);
    EXPECT_EQ(s2.bytes()[0], 0x33);
}

TEST(SettingsFile, ShortInstallationCopyOverlaysWhatItHolds) {
    TempDir t;
    // A 10-byte installation copy fills bytes 0 to 9 and leaves the rest of the record as it was.
    WriteBytes(t.paths().install, 10, 0x44);
    Settings s;
    s.bytes().fill(0x55);
    EXPECT_EQ(LoadSettings(t.paths(), s), SettingsLoad::Loaded);
    EXPECT_EQ(s.bytes()[9], 0x44);
    EXPECT_EQ(s.bytes()[10], 0x55);
}

TEST(SettingsFile, NoFileAtAllIsNotFound) {
    TempDir t;
    Settings s;
    EXPECT_EQ(LoadSettings(t.paths(), s), SettingsLoad::NotFound);
}

TEST(SettingsFile, UnwritableUserCopyRaisesAndDamagesNothing) {
    // Root ignores the read-only folder, so the failure this test needs would not happen.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions are not enforced for root";
    TempDir t;
    WriteBytes(t.paths().user, kSettingsSize, 0x66);
    // With no write permission on its folder, the user copy cannot be replaced. The save raises
    // before it reaches the installation copy.
    fs::permissions(t.dir / "user", fs::perms::owner_read | fs::perms::owner_exec);
    Settings s;
    EXPECT_THROW(SaveSettings(t.paths(), s), std::runtime_error);
    EXPECT_EQ(ReadAll(t.paths().user), std::string(kSettingsSize, '\x66'));
    EXPECT_FALSE(fs::exists(t.paths().install));  // not written either
}

TEST(SettingsFile, UnwritableTargetLeavesOldFileWhole) {
    // A folder in place of the temporary file makes the write fail even for root.
    TempDir t;
    WriteBytes(t.paths().user, kSettingsSize, 0x66);
    fs::create_directories(t.paths().user + ".tmp");
    Settings s;
    EXPECT_THROW(SaveSettings(t.paths(), s), std::runtime_error);
    // The earlier user copy is still unchanged, byte for byte, after the failed write.
    EXPECT_EQ(ReadAll(t.paths().user), std::string(kSettingsSize, '\x66'));
    EXPECT_FALSE(fs::exists(t.paths().install));
}

TEST(SettingsFile, InstallationCopyFailureAfterAGoodUserCopyIsQuiet) {
    TempDir t;
    // The folder blocks only the installation copy's temporary file. The user copy has already
    // been written, so the save stays quiet.
    fs::create_directories(t.paths().install + ".tmp");
    Settings s;
    s.bytes()[7] = 9;
    EXPECT_NO_THROW(SaveSettings(t.paths(), s));
    EXPECT_EQ(static_cast<unsigned char>(ReadAll(t.paths().user)[7]), 9);
    // Without a user copy, the installation copy's failure is reported.
    EXPECT_THROW(SaveSettings({"", t.paths().install}, s), std::runtime_error);
}

TEST(SettingsFile, ALinkedCopyStaysALinkAndAReadOnlyCopyIsReplaced) {
    // Settings kept elsewhere (a dotfiles folder) and linked in.
    TempDir t;
    fs::create_directories(t.dir / "dotfiles");
    WriteBytes((t.dir / "dotfiles" / "quillmap.cfg").string(), kSettingsSize, 0x11);
    // The user path is a symbolic link into "dotfiles". The save must write through the link, not
    // replace it with a plain file.
    fs::create_symlink(t.dir / "dotfiles" / "quillmap.cfg", t.paths().user);
    WriteBytes(t.paths().install, kSettingsSize, 0x11);
    // The installation copy is readable only by its owner. The save still replaces its content and
    // leaves the same permissions on it.
    fs::permissions(t.paths().install, fs::perms::owner_read);
    Settings s;
    s.bytes().fill(0x77);
    SaveSettings(t.paths(), s);
    EXPECT_TRUE(fs::is_symlink(t.paths().user));
    EXPECT_EQ(ReadAll((t.dir / "dotfiles" / "quillmap.cfg").string()), std::string(kSettingsSize, '\x77'));
    EXPECT_EQ(ReadAll(t.paths().install), std::string(kSettingsSize, '\x77'));
    EXPECT_EQ(fs::status(t.paths().install).permissions(), fs::perms::owner_read);
    // Only the linked file remains in "dotfiles", so no temporary file is left beside the link's
    // target.
    EXPECT_EQ(std::distance(fs::directory_iterator(t.dir / "dotfiles"), fs::directory_iterator()), 1);
}
