/*
 * Checks the fixed byte layout of the settings record. Flags are single bytes, strings are a
 * length byte followed by characters, 16-bit numbers are stored low byte first, and the date is an
 * 8-byte double. Also covers ApplyDefaults, Reset, the clamping of string lengths, and
 * VersionText.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "support/Settings.h"

using namespace qm;

TEST(SettingsRecord, FieldsLiveAtTheirOffsets) {
    Settings s;
    s.setSound(true);
    s.setHints(true);
    s.setBoldButton(true);
    s.setMessages(true);
    s.setOpenLast(true);
    s.setRecentFile(0, "/a/b.alm");
    s.setRecentFile(9, "z");
    s.setSettingsDate(40000.5);
    s.setLastFile("last");
    s.setHomePage("home");
    s.setVersion(281);
    s.setNoSuperposition(true);
    s.setBackup(true);
    s.setBoldLines(true);
    s.setUseGrid(true);
    s.setShowCoordinates(true);
    s.setOpenFolder("open");
    s.setLayoutMarker(5726);

    const auto& b = s.bytes();
    // Five flags sit at the start and five more from 3354 on, and each set flag is stored as 1.
    for (std::size_t at : {0u, 1u, 2u, 3u, 4u, 3354u, 3355u, 3356u, 3357u, 3358u}) EXPECT_EQ(b[at], 1) << at;
    EXPECT_EQ(b[261], 8);
    EXPECT_EQ(std::memcmp(&b[262], "/a/b.alm", 8), 0);
    // Recent files are ten 256-byte fields from 261, so entry 9's length byte is at 261 + 9 * 256
    // = 2565.
    EXPECT_EQ(b[261 + 9 * 256], 1);
    EXPECT_EQ(b[261 + 9 * 256 + 1], 'z');
    EXPECT_EQ(b[2832], 4);
    EXPECT_EQ(std::memcmp(&b[2833], "last", 4), 0);
    EXPECT_EQ(b[2961], 4);
    EXPECT_EQ(std::memcmp(&b[2962], "home", 4), 0);
    // 16-bit values go low byte first: 281 is 0x0119, stored as 0x19 then 0x01.
    EXPECT_EQ(b[3090], 281 & 0xFF);
    EXPECT_EQ(b[3091], 281 >> 8);
    EXPECT_EQ(b[3359], 4);
    EXPECT_EQ(std::memcmp(&b[3360], "open", 4), 0);
    EXPECT_EQ(b[3616], 5726 & 0xFF);
    EXPECT_EQ(b[3617], 5726 >> 8);
    // 40000.5 as a little-endian IEEE double.
    const unsigned char date[8] = {0, 0, 0, 0, 0x10, 0x88, 0xE3, 0x40};
    EXPECT_EQ(std::memcmp(&b[2824], date, 8), 0);
    EXPECT_DOUBLE_EQ(s.SettingsDate(), 40000.5);
}

TEST(SettingsRecord, ApplyDefaultsTouchesOnlyFieldsWithADefault) {
    Settings s;
    // Filling with 0xEE first shows which bytes ApplyDefaults writes and which it leaves alone.
    s.bytes().fill(0xEE);
    s.ApplyDefaults();
    EXPECT_TRUE(s.Sound());
    EXPECT_TRUE(s.Hints());
    EXPECT_FALSE(s.BoldButton());
    EXPECT_TRUE(s.Messages());
    EXPECT_FALSE(s.OpenLast());
    for (int i = 0; i < kRecentFileCount; ++i) EXPECT_EQ(s.RecentFile(i), "-");
    EXPECT_EQ(s.LastFile(), "");
    EXPECT_EQ(s.HomePage(), "");
    EXPECT_EQ(s.Version(), 281);
    EXPECT_FALSE(s.NoSuperposition());
    EXPECT_TRUE(s.Backup());
    EXPECT_FALSE(s.BoldLines());
    EXPECT_TRUE(s.UseGrid());
    EXPECT_TRUE(s.ShowCoordinates());
    EXPECT_EQ(s.OpenFolder(), "");
    EXPECT_EQ(s.LayoutMarker(), 5726);
    // Reserved bytes and the date stay as they were.
    for (std::size_t at : {5u, 260u, 2821u, 2824u, 2831u, 3092u, 3353u, 3618u, 3623u})
        EXPECT_EQ(s.bytes()[at], 0xEE) << at;
    // The characters behind a shortened string are not cleared either.
    EXPECT_EQ(s.bytes()[263], 0xEE);

    // Reset clears the bytes but writes the layout marker back, and the date then reads as 0.
    s.Reset();
    EXPECT_EQ(s.bytes()[5], 0);
    EXPECT_EQ(s.bytes()[3623], 0);
    EXPECT_EQ(s.LayoutMarker(), 5726);
    EXPECT_DOUBLE_EQ(s.SettingsDate(), 0.0);
}

TEST(SettingsRecord, StringsAreCutAndDamagedLengthsClamped) {
    Settings s;
    s.setLastFile(std::string(200, 'x'));
    // LastFile holds at most 128 characters, at 2833 to 2960, so the cut stops before HomePage's
    // length byte at 2961.
    EXPECT_EQ(s.LastFile().size(), 128u);
    EXPECT_EQ(s.bytes()[2961], 0);  // HomePage's length byte untouched
    s.setRecentFile(3, std::string(300, 'y'));
    // A recent-file field takes up to 255 characters, the largest count its length byte can hold.
    EXPECT_EQ(s.RecentFile(3).size(), 255u);
    EXPECT_EQ(s.RecentFile(4), "");
    s.bytes()[2832] = 250;  // a length beyond the field's capacity
    // A stored length above the field's capacity is read as the capacity, here 128.
    EXPECT_EQ(s.LastFile().size(), 128u);
    // An index outside 0 to 9 gives "-" rather than reading past the fields.
    EXPECT_EQ(s.RecentFile(-1), "-");
    EXPECT_EQ(s.RecentFile(10), "-");
}

TEST(SettingsRecord, VersionText) {
    // The number is shown as hundredths, with two digits after the dot. 0 gives an empty text, and
    // 5 gives ".5" with no leading zero.
    EXPECT_EQ(VersionText(281), "2.81");
    EXPECT_EQ(VersionText(280), "2.80");
    EXPECT_EQ(VersionText(1000), "10.00");
    EXPECT_EQ(VersionText(0), "");
    EXPECT_EQ(VersionText(5), ".5");
}
