// Opening a file refuses what cannot be a chart, with a reason, and keeps
// reading every chart the program writes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "ChartFixture.h"
#include "chart/ChartFiles.h"
#include "chart/ChartStream.h"
#include "chart/ChartText.h"

namespace qm {
namespace {

using test::ChartFixture;

// Each test gets its own folder under the gtest temporary directory. SetUp creates it and TearDown
// deletes it with everything written into it, so no file outlives its test.
class ChartFileRefusal : public ::testing::Test {
protected:
    std::string dir = ::testing::TempDir() + "/qm_refusal";
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // Writes the bytes in binary mode so that NUL bytes and "\r\n" reach the disk unchanged. The
    // temporary stream is closed at the end of the statement, so the file is complete before its
    // path is handed to LoadChartFile.
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = dir + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

// A chart of two linked modules as the program saves it.
std::string SavedStream() {
    // Both sides of the link are set, DownStream on the start module and AddUpStream on the
    // sequence, as in a chart built by the editor. The link has two points.
    ChartFixture f;
    TFigure* a = f.Add(TypStart, 100, 40, "BeginK");
    TFigure* b = f.Add(TypSequence, 100, 200, "Next");
    b->Text = "x = 1;";
    TLien& l = a->EnsureLink(0);
    l.Append(148, 79);
    l.Append(148, 199);
    a->DownStream[0] = b;
    b->AddUpStream(a);
    // false writes the whole chart rather than only the selected modules. The result is the
    // reference the cut, tail and "still opens" cases are derived from.
    return WriteChartStream(*f.box, false);
}

// A version-1 stream, whose string lengths are one byte (all but the text's).
std::string VersionOneStream() {
    // The same bytes that OlderVersionsUseOneByteLengths in StreamTest reads back as one module
    // titled "B" with the text "x=1".
    std::string s(16, '\0');
    s += std::string("\x00\x00\x1c\xa0\x00\x02\x20\x20\x20\x01\x80\x01\x01", 13);
    s += std::string("\x01\x00\xff\xff\xff\xff\x00\x0a\x00\x14\x00\x01", 12);
    s += std::string("\x01\x00\x00\x00\x03\x00", 6);
    s += "Bx=1";
    return s;
}

TEST_F(ChartFileRefusal, WhatCannotBeAChartIsRefusedWithItsReason) {
    // A fixed seed gives the same noise on every run, so a failing case can be repeated.
    std::mt19937 rng(7);
    std::string noise(4096, '\0');
    for (char& c : noise) c = static_cast<char>(rng());
    const std::string saved = SavedStream();
    // The lengths are given explicitly because the header holds NUL bytes, which would end a C
    // string early.
    const std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10\x08\x06\0\0\0", 29) +
                            std::string(200, '\x11');
    struct Case {
        const char* name;
        std::string file;
        std::string bytes;
        // Only a substring is checked, so the wording around the key word may change without
        // breaking the test.
        const char* reason;  // a word the reason holds
    };
    // The cut cases drop the last 9 bytes, which lands inside the second module, or keep only 20
    // bytes, which stops before the module count at byte 28. The .alt cases expect the text
    // reader's reasons ("binary", "no [General]") rather than the stream reader's.
    const Case cases[] = {
        {"an empty file", "empty.alm", "", "empty"},
        {"an empty chart text", "empty.alt", "", "empty"},
        {"a picture renamed", "picture.alm", png, "chart"},
        {"random bytes", "noise.alm", noise, "chart"},
        {"a chart cut short in its second module", "cut.alm", saved.substr(0, saved.size() - 9), "short"},
        {"a chart cut short in its header", "header.alm", saved.substr(0, 20), "short"},
        {"a chart with bytes after it", "tail.alm", saved + std::string(64, '\0'), "after"},
        {"zeros", "zeros.alm", std::string(100000, '\0'), "after"},
        {"a picture renamed as a chart text", "picture.alt", png, "binary"},
        {"a text that holds no chart", "notes.alt", "Shopping list\r\nmilk=2\r\n", "no [General]"},
    };
    // A fresh chart holding one module titled "Kept" per case shows that a refused file leaves the
    // open chart untouched.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartFixture f;
        f.Add(TypSequence, 0, 0, "Kept");
        const std::string path = Write(c.file, c.bytes);
        std::string error;
        EXPECT_FALSE(LoadChartFile(*f.box, path, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // ASSERT rather than EXPECT, so that Modules()[0] is never read from an empty list.
        ASSERT_EQ(f.box->ModuleCount(), 1);
        EXPECT_EQ(f.box->Modules()[0]->Title, "Kept");
        // The editor's message: the open-failure text and the reason.
        EXPECT_FALSE(OpenChart(*f.box, path));
        // OpenChart reports through the dialogs. Its error message is the fixed prefix, the quoted
        // path, " :", a "\r", and then exactly the reason LoadChartFile gave.
        ASSERT_NE(f.dialogs.lastMessage(), nullptr);
        EXPECT_EQ(f.dialogs.lastMessage()->kind, MsgError);
        EXPECT_EQ(f.dialogs.lastMessage()->text, "Cannot read the flowchart \"" + path + "\" :\r" + error);
    }
}

// Paths that are not regular files are refused with a reason before any byte is read.
TEST_F(ChartFileRefusal, FoldersAndPipesAreNotRead) {
    const std::string fifo = dir + "/pipe.alm";
    // mkfifo with mode 0600 creates a named pipe. Opening it for reading would block until some
    // process opens it for writing.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directories(dir + "/folder.alm");
    struct Case {
        std::string path;
        const char* reason;
    };
    // /dev/zero is a character device that never ends, so reading it whole would not finish. A
    // directory gets its own reason, "folder", while the pipe and the device share "not a regular
    // file".
    const Case cases[] = {{dir + "/folder.alm", "folder"}, {fifo, "not a regular file"}, {"/dev/zero", "not a regular file"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ChartFixture f;
        std::string error;
        EXPECT_FALSE(LoadChartFile(*f.box, c.path, &error));  // a pipe would wait here for a writer
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Every form the writers produce must load, including an older stream version and a text that has
// module sections but no [General] section.
TEST_F(ChartFileRefusal, EveryChartTheProgramWritesStillOpens) {
    ChartFixture empty;
    // Moved away from the default 384, so the empty chart's settings are not those of a fresh box.
    empty.box->ModuleWidth = 460;
    struct Case {
        const char* name;
        std::string file;
        std::string bytes;
        int modules;
    };
    // The expected module counts are 2 for the saved chart, 0 for the empty stream and the empty
    // text, 1 for the version-1 stream, and 1 for the text with only [Module0].
    const Case cases[] = {
        {"a saved chart", "saved.alm", SavedStream(), 2},
        {"an empty chart", "none.alm", WriteChartStream(*empty.box, false), 0},
        {"an older stream version", "old.alm", VersionOneStream(), 1},
        {"a chart text", "saved.alt", WriteChartText(*empty.box, "saved"), 0},
        {"a chart text of modules only", "modules.alt", "[Module0]\r\nLook=1\r\nTitle=A\r\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartFixture f;
        std::string error;
        // Write runs first inside the call, so the path exists before LoadChartFile opens it. The
        // error text is printed only when the load fails.
        EXPECT_TRUE(LoadChartFile(*f.box, Write(c.file, c.bytes), &error)) << error;
        EXPECT_EQ(f.box->ModuleCount(), c.modules);
    }
}

}  // namespace
}  // namespace qm
