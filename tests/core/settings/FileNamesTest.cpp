/*
 * Checks the path helpers and FileListText. The helpers split a name into folder, file name and
 * extension, and accept either slash and a drive prefix. FileListText joins file names without
 * their extension into one text, with a separator after each name.
 */
#include <gtest/gtest.h>

#include "support/FileNames.h"

using namespace qm;

TEST(FileNames, Parts) {
    // Only the last extension is dropped, so "y.tar.gz" keeps "y.tar".
    EXPECT_EQ(BaseName("C:/x/y.tar.gz"), "y.tar");
    EXPECT_EQ(BaseName("C:\\A\\pump.alm"), "pump");
    EXPECT_EQ(BaseName("/home/u/Pump"), "Pump");
    EXPECT_EQ(BaseName("D:name.alt"), "name");
    EXPECT_EQ(ExtractFileName("/a/b/c.alm"), "c.alm");
    EXPECT_EQ(ExtractFilePath("/a/b/c.alm"), "/a/b/");
    // A dot in a folder name is not an extension: only the part after the last separator counts.
    EXPECT_EQ(ExtractFileExt("/a.b/c"), "");
    EXPECT_EQ(ExtractFileExt("/a/c.ALT"), ".ALT");
    EXPECT_EQ(ChangeFileExt("/a.b/c", ".alm"), "/a.b/c.alm");
    EXPECT_EQ(ChangeFileExt("/a/c.x.txt", ".alm"), "/a/c.x.alm");
}

TEST(FileNames, ListKeepsTheFirstNameAndLowersTheOthers) {
    struct Case {
        std::vector<std::string> names;
        std::string exclusion;
        std::string expected;
    } cases[] = {
        {{"a.mac", "B.mac", "c.mac"}, "", "a\rb\rc\r"},
        {{"B.mac", "a.mac", "c.mac"}, "", "B\ra\rc\r"},
        {{"a.mac", "B.mac", "c.mac"}, "b\r", "a\rc\r"},
        {{"a.mac", "b.mac"}, "b\r", "a\r"},
        {{"B.mac", "a.mac"}, "b\r", "B\ra\r"},  // the first name is never excluded
        {{}, "", ""},
    };
    // Every name after the first is lowered, and an exclusion entry such as "b\r" drops a matching
    // later name. A first "B" is kept as it is.
    for (const auto& c : cases) EXPECT_EQ(FileListText(c.names, c.exclusion, "\r", false), c.expected);
}

TEST(FileNames, ListStripAgainRemovesASecondExtension) {
    // With the last flag set, a second extension is also cut from names after the first, so
    // "P.Q.mac" gives "p". The first name "x.y.mac" still keeps "x.y".
    EXPECT_EQ(FileListText({"x.y.mac", "P.Q.mac"}, "", "|", true), "x.y|p|");
    EXPECT_EQ(FileListText({"x.y.mac", "P.Q.mac"}, "", "|", false), "x.y|p.q|");
}
