// Every input of the fuzz corpora (seeds and past crashes) reads, writes and
// reads again without harm.
#include <gtest/gtest.h>

#include <filesystem>

#include "ChartFixture.h"
#include "chart/ChartStream.h"
#include "chart/ChartText.h"
#include "support/Files.h"

namespace qm {
namespace {

namespace fs = std::filesystem;

// The corpus folder is two levels above QUILLMAP_TEST_DATA, then fuzz/corpus/<reader>. Only
// regular files are collected, in the order directory_iterator yields them, which is unspecified.
std::vector<fs::path> CorpusFiles(const std::string& reader) {
    fs::path dir = fs::path(std::getenv("QUILLMAP_TEST_DATA")) / ".." / ".." / "fuzz" / "corpus" / reader;
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file()) files.push_back(e.path());
    return files;
}

// Both writers run before the chart is touched, so s and t describe the chart as it was first
// read. The whole chart is then selected and pasted back into itself, and that paste result is not
// checked. Reading the earlier text and stream back must succeed.
void Exercise(TOBox& box) {
    std::string s = WriteChartStream(box, false);
    std::string t = WriteChartText(box, "x");
    box.SelectAll();
    ReadChartStream(box, WriteChartStream(box, true), true, nullptr);
    EXPECT_TRUE(ReadChartText(box, t, false, nullptr));
    EXPECT_TRUE(ReadChartStream(box, s, false, nullptr));
}

TEST(FuzzCorpus, StreamInputs) {
    auto files = CorpusFiles("stream");
    ASSERT_FALSE(files.empty());
    for (const auto& f : files) {
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(f.string(), bytes, nullptr));
        // Empty files are skipped because the first byte is needed as a flag.
        if (bytes.empty()) continue;
        test::ChartFixture fx;
        // The low bit of the first byte chooses the third argument of ReadChartStream, which the
        // clipboard tests use for pasting. The remaining bytes are the stream. Only inputs that
        // read successfully are exercised further.
        if (ReadChartStream(*fx.box, bytes.substr(1), bytes[0] & 1, nullptr)) Exercise(*fx.box);
    }
}

TEST(FuzzCorpus, TextInputs) {
    auto files = CorpusFiles("text");
    ASSERT_FALSE(files.empty());
    for (const auto& f : files) {
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(f.string(), bytes, nullptr));
        test::ChartFixture fx;
        // Text inputs carry no flag byte; the whole file is the text.
        if (ReadChartText(*fx.box, bytes, false, nullptr)) Exercise(*fx.box);
    }
}

}  // namespace
}  // namespace qm
