/*
 * Covers how crash-recovery files are named, found and encoded. The folder follows the XDG state
 * home or falls back to ~/.local/state. A file name joins a session id, a dash, a number and
 * ".qmr", and each session has a ".lock" file. Names are parsed back to their session and grouped,
 * leaving out the session passed in. A recovery file carries a header line, the path length, the
 * path and the raw stream; decoding must restore any path and stream and refuse anything else with
 * a reason.
 */
#include <gtest/gtest.h>

#include "chart/RecoveryFile.h"

using namespace qm;

// A trailing slash is not doubled. An unset, empty or relative state home falls back to the home
// folder's .local/state.
TEST(RecoveryFile, FolderFollowsTheStateHome) {
    struct Case {
        const char* stateHome;
        const char* home;
        const char* folder;
    } cases[] = {
        {"/s", "/home/u", "/s/quillmap/recovery/"},
        {"/s/", "/home/u", "/s/quillmap/recovery/"},
        {nullptr, "/home/u", "/home/u/.local/state/quillmap/recovery/"},
        {"", "/home/u", "/home/u/.local/state/quillmap/recovery/"},
        {"relative/state", "/home/u", "/home/u/.local/state/quillmap/recovery/"},  // must be absolute
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecoveryFolder(c.stateHome, c.home), c.folder) << (c.stateHome ? c.stateHome : "(unset)");
}

// The session is everything before the last dash. A name yields a session only if one or more
// digits follow the dash and the name ends in ".qmr"; anything else yields "".
TEST(RecoveryFile, NamesCarryTheirSession) {
    EXPECT_EQ(RecoveryFileName("812.kx9", 3), "812.kx9-3.qmr");
    EXPECT_EQ(RecoveryLockName("812.kx9"), "812.kx9.lock");
    struct Case {
        const char* name;
        const char* session;
    } cases[] = {
        {"812.kx9-3.qmr", "812.kx9"},
        {"a-b-12.qmr", "a-b"},  // the last dash counts
        {"812.kx9.lock", ""},
        {"812-x.qmr", ""},
        {"-3.qmr", ""},
        {"812-.qmr", ""},
        {"812-3.qmr.tmp042917", ""},  // a temporary of a write in progress
        {"812-3.alm", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(RecoverySessionOf(c.name), c.session) << c.name;

    // The second argument is the running session, "9.z", whose files are left out. Lock files are
    // skipped, and each session keeps its files in input order.
    const auto grouped = RecoveryFilesBySession({"1.a-1.qmr", "2.b-1.qmr", "1.a-2.qmr", "1.a.lock", "9.z-4.qmr"},
                                                "9.z");
    ASSERT_EQ(grouped.size(), 2u);
    EXPECT_EQ(grouped.at("1.a"), (std::vector<std::string>{"1.a-1.qmr", "1.a-2.qmr"}));
    EXPECT_EQ(grouped.at("2.b"), (std::vector<std::string>{"2.b-1.qmr"}));
}

TEST(RecoveryFile, AnyPathAndStreamComeBackWhole) {
    // The explicit length keeps the embedded NUL. The stream also holds bare "\n" and "\r\n", so
    // it cannot be read line by line.
    const std::string stream("\x01\x00\nbinary\r\n\n", 13);
    // The path is read by its length, not up to a newline. That is why a path holding "\n" still
    // comes back whole.
    for (const std::string path : {std::string(), std::string("/home/u/Pump.alm"), std::string("/odd\nname/x 12\n.alm")}) {
        RecoveredChart back;
        std::string error;
        ASSERT_TRUE(DecodeRecoveryFile(EncodeRecoveryFile({path, stream}), back, &error)) << error;
        EXPECT_EQ(back.path, path);
        EXPECT_EQ(back.stream, stream);
    }
}

TEST(RecoveryFile, ForeignOrDamagedFilesAreRefused) {
    const std::string good = EncodeRecoveryFile({"/a.alm", "S"});
    // The refused inputs are: nothing, foreign bytes, version 2, a header with no count, a count
    // that is not a number, counts that overrun the path or the data, a missing line after the
    // path, and a good file cut to 25 bytes.
    const std::string cases[] = {
        "",
        "chart stream bytes",
        "Quillmap recovery 2\n6\n/a.alm\nS",
        "Quillmap recovery 1\n",
        "Quillmap recovery 1\nx\n/a.alm\nS",
        "Quillmap recovery 1\n7\n/a.alm\nS",     // count past the path
        "Quillmap recovery 1\n99\n/a.alm\n",     // count past the end
        "Quillmap recovery 1\n6\n/a.alm",        // no line after the path
        good.substr(0, 25),
    };
    for (const std::string& bytes : cases) {
        RecoveredChart out;
        std::string error;
        // Every refusal must leave a non-empty reason.
        EXPECT_FALSE(DecodeRecoveryFile(bytes, out, &error)) << bytes;
        EXPECT_FALSE(error.empty());
    }
}
