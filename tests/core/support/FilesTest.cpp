#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/Files.h"

using namespace qm;
namespace fs = std::filesystem;

namespace {
struct TempFolder {
    fs::path dir;
    TempFolder() {
        dir = fs::temp_directory_path() / ("qm-files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~TempFolder() {
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(dir, ec))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }
    std::string file(const char* name) const { return (dir / name).string(); }
};
std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
}  // namespace

TEST(WriteFileAtomically, ReplacesAndKeepsThePermissions) {
    TempFolder t;
    const std::string path = t.file("a.alm");
    ASSERT_TRUE(WriteFileAtomically(path, "first", nullptr));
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
    EXPECT_EQ(std::distance(fs::directory_iterator(t.dir), fs::directory_iterator()), 1);
}
