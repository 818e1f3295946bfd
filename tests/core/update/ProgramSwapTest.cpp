// The updater's swap on a temporary install tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "update/ProgramSwap.h"

namespace qm::update {
namespace {

namespace fs = std::filesystem;

// Before each test the Bin folder under gtest's TempDir is rebuilt with a 12000-byte program of
// 'o' in mode 0750.
struct SwapTree : ::testing::Test {
    fs::path bin = fs::path(::testing::TempDir()) / "qm_swap" / "Bin";
    std::string program = (bin / "quillmap").string();
    void SetUp() override {
        // Removing the parent clears downloads and backups left by earlier tests.
        fs::remove_all(bin.parent_path());
        fs::create_directories(bin);
        Write(program, std::string(12000, 'o'));
        fs::permissions(program, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    }
    static void Write(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(SwapTree, OneRenameKeepsPermissionsAndTheOldProgram) {
    Write(WaitingDownload(program), std::string(15000, 'n'));
    // The download gets mode 0600, unlike the program's 0750, so the check below shows which
    // file's mode survives the swap.
    fs::permissions(WaitingDownload(program), fs::perms::owner_read | fs::perms::owner_write);
    std::string error;
    ASSERT_TRUE(SwapInDownload(program, &error)) << error;
    EXPECT_EQ(Read(program), std::string(15000, 'n'));
    EXPECT_EQ(fs::status(program).permissions(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    EXPECT_FALSE(fs::exists(WaitingDownload(program)));
    // After the swap the previous program is kept whole under the OldProgram name.
    EXPECT_EQ(Read(OldProgram(program)), std::string(12000, 'o'));

    // The new one did not start: the previous one is back.
    ASSERT_TRUE(RestoreOldProgram(program, &error)) << error;
    EXPECT_EQ(Read(program), std::string(12000, 'o'));
    EXPECT_FALSE(fs::exists(OldProgram(program)));
}

TEST_F(SwapTree, StartedProgramDropsTheOldOne) {
    Write(WaitingDownload(program), std::string(15000, 'n'));
    // A backup already present is replaced by the program being swapped out.
    Write(OldProgram(program), "an older backup");
    ASSERT_TRUE(SwapInDownload(program, nullptr));
    EXPECT_EQ(Read(OldProgram(program)), std::string(12000, 'o'));
    DropOldProgram(program);
    EXPECT_FALSE(fs::exists(OldProgram(program)));
    EXPECT_EQ(Read(program), std::string(15000, 'n'));
}

TEST_F(SwapTree, MissingOrDamagedDownloadLeavesTheProgram) {
    std::string error;
    EXPECT_FALSE(SwapInDownload(program, &error));
    // With no download the error text names a path containing "_quillmap".
    EXPECT_NE(error.find("_quillmap"), std::string::npos) << error;
    Write(WaitingDownload(program), std::string(9999, 'n'));
    EXPECT_FALSE(SwapInDownload(program, &error));
    fs::remove(WaitingDownload(program));
    fs::create_directory(WaitingDownload(program));
    // A 9999-byte download and a directory in the download's place are refused as well.
    EXPECT_FALSE(SwapInDownload(program, &error));
    EXPECT_EQ(Read(program), std::string(12000, 'o'));
    // None of the refused swaps changed the program or created a backup.
    EXPECT_FALSE(fs::exists(OldProgram(program)));
}

}  // namespace
}  // namespace qm::update
