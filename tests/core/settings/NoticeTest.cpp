/*
 * Checks that InstallNotice shows an information message only on its first call, with the given
 * text placed between fixed lines, and returns false for every later call.
 */
#include <gtest/gtest.h>

#include "FakeDialogs.h"
#include "support/Notice.h"

using namespace qm;

TEST(InstallNotice, OnlyTheFirstNoticeOfARunIsShown) {
    test::FakeDialogs d;
    InstallNotice n;
    EXPECT_TRUE(n.Show(d, "No template"));
    EXPECT_FALSE(n.Show(d, "Second"));
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.shown[0].kind, MsgInformation);
    EXPECT_EQ(d.messages()[0],
              "Your software is not entirely up to date..\r\rNo template\r\rIt would be necessary to download the "
              "last version on \" https://quillmap.org \"");
}
