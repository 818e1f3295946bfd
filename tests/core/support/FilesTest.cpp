/*
 * Checks WriteFileAtomically against a fresh folder per test: replacing a file keeps its mode,
 * read-only targets are refused, links stay links while their targets are written, stale
 * temporaries of killed saves are cleared, a file-size limit fails cleanly, and saves killed at
 * random moments leave one whole version. TempFolder gives each test its own directory and removes
 * it afterwards. Read returns a file's bytes. Others lists what a save left beside the expected
 * names, sorted so it can be compared with a literal vector.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "support/Files.h"

using namespace qm;
namespace fs = std::filesystem;

namespace {
struct TempFolder {
    fs::path dir;
    TempFolder() {
        // The folder name joins the run's random seed and the current test's name, so each test
        // gets its own folder; remove_all first clears anything left by an earlier run with the
        // same seed.
        dir = fs::temp_directory_path() / ("qm-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~TempFolder() {
        std::error_code ec;
        // Tests make files read-only, so owner permissions are added back on every entry before
        // the tree is removed; the error_code overloads keep the destructor from throwing.
        for (const auto& e : fs::recursive_directory_iterator(dir, ec))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
    std::string file(const char* name) const { return (dir / name).string(); }
};
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A missing file gives an empty string, because the failed stream's iterator equals the end
    // iterator at once.
    return {std::istreambuf_iterator<char>(in), {}};
}
}  // namespace

TEST(WriteFileAtomically, ReplacesAndKeepsThePermissions) {
    TempFolder t;
    const std::string path = t.file("a.alm");
    ASSERT_TRUE(WriteFileAtomically(path, "first", nullptr));
    // Mode 0600 is set between the two saves, so the check below shows the replacement carries
    // over the old file's mode rather than taking a default one.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(WriteFileAtomically(path, "second", nullptr));
    EXPECT_EQ(Read(path), "second");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // No temporary file is left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(t.dir), fs::directory_iterator()), 1);
}

TEST(WriteFileAtomically, ReadOnlyTargetIsRefusedAndUntouched) {
    TempFolder t;
    const std::string path = t.file("example.alm");
    ASSERT_TRUE(WriteFileAtomically(path, "original", nullptr));
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(path, "changed", &error));  // for root too
    EXPECT_EQ(error, "the file is read-only");
    EXPECT_EQ(Read(path), "original");
    // A count of 1 shows the refused save left no temporary file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(t.dir), fs::directory_iterator()), 1);
}

namespace {
// Names in the folder other than the given ones.
std::vector<std::string> Others(const fs::path& dir, std::initializer_list<std::string> known) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        if (std::find(known.begin(), known.end(), n) == known.end()) out.push_back(n);
    }
    // Sorted so the result does not depend on the order the directory is listed in.
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace

TEST(WriteFileAtomically, ALinkStaysALinkAndItsTargetIsWritten) {
    TempFolder t;
    fs::create_directories(t.dir / "charts");
    ASSERT_TRUE(WriteFileAtomically(t.file("charts/real.alm"), "old", nullptr));
    // A relative link target resolves against the link's own folder, so "link.alm" points at
    // t.dir/charts/real.alm.
    fs::create_symlink("charts/real.alm", t.dir / "link.alm");         // relative
    fs::create_symlink(t.dir / "link.alm", t.dir / "chain.alm");       // a link to a link
    fs::create_symlink("charts/new.alm", t.dir / "dangling.alm");      // to a file not made yet
    for (const char* name : {"link.alm", "chain.alm"}) {
        ASSERT_TRUE(WriteFileAtomically(t.file(name), name, nullptr));
        EXPECT_TRUE(fs::is_symlink(t.dir / name)) << name;
        // Each save goes through the link or the chain of links to real.alm, whose content becomes
        // the name just written.
        EXPECT_EQ(Read(t.file("charts/real.alm")), name);
    }
    ASSERT_TRUE(WriteFileAtomically(t.file("dangling.alm"), "made", nullptr));
    EXPECT_TRUE(fs::is_symlink(t.dir / "dangling.alm"));
    EXPECT_EQ(Read(t.file("charts/new.alm")), "made");
    // The folder holding the link targets has nothing but the two targets afterwards: no temporary
    // is left there.
    EXPECT_EQ(Others(t.dir / "charts", {"real.alm", "new.alm"}), std::vector<std::string>());
    // A read-only file behind a link is refused as it is without one.
    fs::permissions(t.file("charts/real.alm"), fs::perms::owner_read);
    EXPECT_FALSE(WriteFileAtomically(t.file("link.alm"), "no", nullptr));
    // The refused save leaves real.alm with the content of the last successful save, "chain.alm".
    EXPECT_EQ(Read(t.file("charts/real.alm")), "chain.alm");
}

TEST(WriteFileAtomically, TemporariesOfAnEarlierKilledSaveGoAtTheNextSave) {
    TempFolder t;
    // What killed saves left, and look-alikes that belong to nobody's save of a.alm.
    const char* stale[] = {"a.alm.tmp", "a.alm.tmp7", "a.alm.tmp042917"};
    const char* kept[] = {"a.alm.tmp1234567", "a.alm.tmpx1", "b.alm.tmp123456", "a.alm.bak"};
    for (const char* n : stale) std::ofstream(t.file(n)) << "partial";
    for (const char* n : kept) std::ofstream(t.file(n)) << "other";
    fs::create_directories(t.dir / "a.alm.tmp55");  // not a file: left alone
    ASSERT_TRUE(WriteFileAtomically(t.file("a.alm"), "whole", nullptr));
    EXPECT_EQ(Read(t.file("a.alm")), "whole");
    // Listed in sorted order to match Others.
    EXPECT_EQ(Others(t.dir, {"a.alm"}),
              (std::vector<std::string>{"a.alm.bak", "a.alm.tmp1234567", "a.alm.tmp55", "a.alm.tmpx1",
                                        "b.alm.tmp123456"}));
}

TEST(WriteFileAtomically, FileSizeLimitFailsAsFileTooLarge) {
    TempFolder t;
    const std::string path = t.file("big.alm");
    ASSERT_TRUE(WriteFileAtomically(path, "small", nullptr));
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process; this is
    // called before the limit is lowered so the test process survives and the save can report the
    // EFBIG text "File too large".
    IgnoreFileSizeSignal();
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit limited = old;
    // Only the soft limit drops, to 4096 bytes against 100000 written; the hard limit is
    // unchanged, so restoring the old limit below is permitted.
    limited.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &limited);
    std::string error;
    const bool written = WriteFileAtomically(path, std::string(100000, 'x'), &error);
    // Restored straight after the call, so the limit does not reach the reads below or later
    // tests.
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(written);
    EXPECT_EQ(error, "File too large");
    EXPECT_EQ(Read(path), "small");
    EXPECT_EQ(Others(t.dir, {"big.alm"}), std::vector<std::string>());
}

// Saves killed at random moments: the file is always one whole version, and
// the next save leaves no stray file behind.
TEST(WriteFileAtomically, SavesKilledAtRandomLeaveAWholeFileAndNoStrays) {
    TempFolder t;
    const std::string path = t.file("k.alm");
    // Two 1 MiB versions make each save long enough that kills often land in the middle of one.
    const std::string a(1 << 20, 'a'), b(1 << 20, 'b');
    ASSERT_TRUE(WriteFileAtomically(path, a, nullptr));
    // Seeded from gtest's random seed, so a failing round can be repeated with the same
    // --gtest_random_seed.
    std::mt19937 random(::testing::UnitTest::GetInstance()->random_seed());
    for (int round = 0; round < 25; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child saves b, a, b, ... without end; it leaves the loop only by being killed.
            for (int i = 0;; ++i) WriteFileAtomically(path, i % 2 ? a : b, nullptr);
        }
        // Waits between 1 and 21 ms (1000 plus 0 to 19999 microseconds) before the kill.
        usleep(1000 + random() % 20000);
        kill(child, SIGKILL);
        int status = 0;
        // Reaping the child first means no save is still running when the file is read.
        waitpid(child, &status, 0);
        const std::string now = Read(path);
        ASSERT_TRUE(now == a || now == b) << "round " << round << ": " << now.size() << " bytes";
    }
    // One more save must clear every temporary the killed children left, leaving k.alm alone.
    ASSERT_TRUE(WriteFileAtomically(path, "last", nullptr));
    EXPECT_EQ(Others(t.dir, {"k.alm"}), std::vector<std::string>());
}
