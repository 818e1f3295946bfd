/*
 * Checks StripAccent and SuppressAccents. StripAccent replaces only a fixed set of accented
 * lowercase single-byte letters with plain ones. SuppressAccents applies it to the file-name part
 * of a path, or to the whole text when told there is no folder, and can show one warning per
 * replaced letter.
 */
#include <gtest/gtest.h>

#include "FakeDialogs.h"
#include "support/Accents.h"

namespace qm {
namespace {

// The start of each warning; the file name as it stands after that replacement is appended.
const std::string kWarning = "Accents have been suppressed\rfor networks compatibility :\r\r";

TEST(StripAccent, OnlyTheListedLettersAreReplaced) {
    struct Case { char in, out; bool replaced; };
    const Case cases[] = {
        {'\xE0', 'a', true}, {'\xE7', 'c', true}, {'\xE8', 'e', true},
        {'\xE9', 'e', true}, {'\xEA', 'e', true}, {'\xF4', 'o', true},
        {'\xF9', 'u', true}, {'\xFB', 'u', true},
        {'\xE2', '\xE2', false},  // â
        {'\xEB', '\xEB', false},  // ë
        {'\xC9', '\xC9', false},  // É
        {'e', 'e', false},
    };
    for (const auto& c : cases) {
        char ch = c.in;
        // The return value tells whether a replacement happened, and the character is changed in
        // place.
        EXPECT_EQ(StripAccent(ch), c.replaced) << int(c.in);
        EXPECT_EQ(ch, c.out);
    }
}

TEST(SuppressAccents, WarnsOncePerLetterWithTheNameSoFar) {
    test::FakeDialogs dialogs;
    // The folder "Cr\xE9dits" keeps its accent, and only the name part is changed.
    EXPECT_EQ(SuppressAccents("C:\\Cr\xE9" "dits\\\xE9t\xE9.alm", true, true, dialogs),
              "C:\\Cr\xE9" "dits\\ete.alm");
    // Two accented letters in the name give two warnings, each showing the name right after that
    // letter was replaced.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, kWarning + "et\xE9.alm");
    EXPECT_EQ(dialogs.shown[1].text, kWarning + "ete.alm");
    for (const auto& s : dialogs.shown) {
        EXPECT_EQ(s.what, "message");
        EXPECT_EQ(s.kind, MsgWarning);
    }
}

TEST(SuppressAccents, FolderHandling) {
    struct Case { std::string path; bool hasFolder; std::string result; };
    // The folder part ends at the last "\" or "/" or at a drive colon. With hasFolder false, every
    // listed letter in the text is replaced.
    const Case cases[] = {
        {"D:\xE9t\xE9.alm", true, "D:ete.alm"},                        // drive only
        {"\xE9t\xE9.alm", true, "ete.alm"},                            // no folder at all
        {"/home/Andr\xE9/Mod\xE8les/\xE7" "a.alm", true,
         "/home/Andr\xE9/Mod\xE8les/ca.alm"},                          // POSIX folders kept
        {"C:\\Cr\xE9" "dits\\\xE9.alm", false, "C:\\Credits\\e.alm"},  // whole text
        {"plain.alm", true, "plain.alm"},
        {"", true, ""},
    };
    for (const auto& c : cases) {
        test::FakeDialogs dialogs;
        // Passing false as the second argument shows no warning, even when letters are replaced.
        EXPECT_EQ(SuppressAccents(c.path, false, c.hasFolder, dialogs), c.result) << c.path;
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

TEST(SuppressAccents, NothingReplacedMeansNoWarning) {
    test::FakeDialogs dialogs;
    // Accents in the folder alone change nothing, so no warning is shown.
    EXPECT_EQ(SuppressAccents("C:\\\xE9t\xE9\\name.alm", true, true, dialogs),
              "C:\\\xE9t\xE9\\name.alm");
    EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace qm
