// Writing charts under faults: a file-size limit, a symbolic link, saves
// killed midway. The file on disk is always one whole version.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "CliRunner.h"

namespace qm::test {
namespace {

namespace fs = std::filesystem;

// A chart of some size: 150 modules with long texts.
std::string BigChartText() {
    // Each module holds 400 copies of one letter (a to z in turn) and sits 200 below the last, so
    // module 149 has Top 29900 and the texts alone come to 60000 characters.
    std::string t = "[General]\r\nZoom=2\r\n\r\n";
    for (int i = 0; i < 150; ++i)
        t += "[Module" + std::to_string(i) + "]\r\nLook=1\r\nLeft=100\r\nTop=" + std::to_string(100 + 200 * i) +
             "\r\nType=1\r\nTitle=M" + std::to_string(i) + "\r\nText=" + std::string(400, char('a' + i % 26)) +
             "\r\n\r\n";
    return t;
}

// Sorted names of a folder's entries, so a stray temporary file left beside the chart makes the
// comparison fail.
std::vector<std::string> Names(const std::string& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// The reference is converted into a separate scratch folder, so it never shows up in Names(dir);
// each test's own folder starts with big.alt alone.
struct Faults : ::testing::Test {
    std::string dir, big, reference;
    void SetUp() override {
        dir = ScratchDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        big = dir + "/big.alt";
        WriteFile(big, BigChartText());
        const std::string ref = ScratchDir("faults_reference") + "/ref.alm";
        CliResult r = RunCli({"convert", big, ref});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        reference = ReadFile(ref);
        // The limit below is 16 blocks of at most 1024 bytes (16384 bytes), so a reference over
        // 40000 bytes cannot fit and the write must fail partway.
        ASSERT_GT(reference.size(), 40000u);
    }
};

TEST_F(Faults, FileSizeLimitIsAFailedWriteNotADeath) {
    WriteFile(dir + "/out.alm", "old");
    WriteFile(dir + "/out.alt", "old");
    for (const char* out : {"/out.alm", "/out.alt"}) {
        CliResult r = RunCli({"convert", big, dir + out}, "ulimit -f 16;");
        // An exit code above 128 means a signal killed the process, and the message names that
        // signal; 1 means the failed write was reported.
        EXPECT_EQ(r.exitCode, 1) << "killed by signal " << r.exitCode - 128;
        EXPECT_NE(r.err.find("File too large"), std::string::npos) << r.err;
        EXPECT_EQ(ReadFile(dir + out), "old");
    }
    // Neither failed write left a temporary file behind.
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"big.alt", "out.alm", "out.alt"}));
}

TEST_F(Faults, WritingThroughALinkKeepsTheLink) {
    fs::create_directories(dir + "/real");
    WriteFile(dir + "/real/chart.alm", "old");
    // The relative target is resolved from the link's own folder, dir.
    fs::create_symlink("real/chart.alm", dir + "/link.alm");
    CliResult r = RunCli({"convert", big, dir + "/link.alm"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(fs::is_symlink(dir + "/link.alm"));
    EXPECT_EQ(ReadFile(dir + "/real/chart.alm"), reference);
    // The new text went through the link into the target, and no temporary file stayed in real.
    EXPECT_EQ(Names(dir + "/real"), std::vector<std::string>{"chart.alm"});
}

TEST_F(Faults, ConversionsKilledAtRandomLeaveNoStrayFile) {
    const std::string out = dir + "/out.alm";
    WriteFile(out, "old");
    // The seed is gtest's, so a failing round can be replayed with the same --gtest_random_seed.
    std::mt19937 random(::testing::UnitTest::GetInstance()->random_seed());
    for (int round = 0; round < 20; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The program is started directly, with no shell between, so SIGKILL reaches the
            // converter itself; 127 marks a failed exec.
            execl(QUILLMAP_CLI, QUILLMAP_CLI, "convert", big.c_str(), out.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        // A delay of 0 to 39999 microseconds spreads the kills over different stages of the save.
        usleep(random() % 40000);
        kill(child, SIGKILL);
        // The child is reaped before the file is read, so it can no longer write.
        waitpid(child, nullptr, 0);
        const std::string now = ReadFile(out);
        ASSERT_TRUE(now == "old" || now == reference) << "round " << round << ": " << now.size() << " bytes";
    }
    // Whatever a kill left, the next write clears it away.
    ASSERT_EQ(RunCli({"convert", big, out}).exitCode, 0);
    EXPECT_EQ(ReadFile(out), reference);
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"big.alt", "out.alm"}));
}

}  // namespace
}  // namespace qm::test
