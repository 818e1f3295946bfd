// The update's rules without a network: days, proxy lists, release stamps,
// body sizes, signatures and the leftover sweep.
#include <gtest/gtest.h>
#include <sodium.h>

#include <filesystem>
#include <fstream>

#include "update/DownloadRules.h"
#include "update/ProxyList.h"
#include "update/Signature.h"
#include "update/VersionCheck.h"

namespace qm::update {
namespace {

namespace fs = std::filesystem;

// DayNumber counts days from 1970-01-01 as day 0. Year 2000 is a leap year, so 28 February to 1
// March spans 2 days; 1900 is not, so it spans 1. CompareByDay reports kNewer only when the first
// day is strictly later, and the same day counts as not newer.
TEST(UpdateDays, CivilDayNumbersAndComparison) {
    EXPECT_EQ(DayNumber(1970, 1, 1), 0);
    EXPECT_EQ(DayNumber(2000, 3, 1) - DayNumber(2000, 2, 28), 2);  // leap day
    EXPECT_EQ(DayNumber(1900, 3, 1) - DayNumber(1900, 2, 28), 1);  // no leap day
    EXPECT_EQ(DayNumber(2027, 1, 1) - DayNumber(2026, 12, 31), 1);
    const long long today = DayNumber(2026, 12, 13);
    EXPECT_EQ(CompareByDay(today, today), kNotNewer);
    EXPECT_EQ(CompareByDay(today - 1, today), kNotNewer);
    EXPECT_EQ(CompareByDay(today + 1, today), kNewer);
}

// The http entry is chosen from a scheme list, so ftp is skipped. A bare "host:port" is taken as
// it stands. A missing port keeps keptPort, while a port that is not a number gives 0. A URL form
// loses its scheme, credentials and trailing path. An empty text, or an empty "http=", finds
// nothing.
TEST(UpdateProxy, ListsAndUrls) {
    struct Case {
        const char* text;
        int keptPort;
        bool found;
        const char* host;
        int port;
    } cases[] = {
        {"http=proxy:8080;https=proxy:8443", 0, true, "proxy", 8080},
        {"proxy:3128", 0, true, "proxy", 3128},
        {"ftp=f:21;http=web.lan:81", 0, true, "web.lan", 81},
        {"proxy", 99, true, "proxy", 99},            // no port: the one kept
        {"proxy:abc", 99, true, "proxy", 0},         // not a number: 0
        {"http://user:pw@cache.lan:3128/", 0, true, "cache.lan", 3128},
        {"http://cache.lan", 5, true, "cache.lan", 5},
        {"", 0, false, "", 0},
        {"http=", 0, false, "", 0},
    };
    // Each expectation streams the input text, so a failure names the case that broke.
    for (const Case& c : cases) {
        const ProxyServer p = ParseProxyList(c.text, c.keptPort);
        EXPECT_EQ(p.found, c.found) << c.text;
        EXPECT_EQ(p.host, c.host) << c.text;
        EXPECT_EQ(p.port, c.port) << c.text;
    }
}

// A stamp counts only as 14 digits closed by ';'. The first marker at byte 5000 is returned, and
// the 13-digit or letter-ended markers are ignored. Text cut before its ';' yields an empty stamp.
TEST(UpdateRelease, StampsInBytes) {
    std::string program(5000, '\0');
    program += ReleaseMarker("20261213053900");
    program += std::string(100, 'x') + ReleaseMarker("20250101000000");
    program += "quillmap-release=2026121305390;quillmap-release=2026121305390x;";  // malformed
    EXPECT_EQ(ReleaseStampIn(program), "20261213053900");
    EXPECT_EQ(ReleaseStampIn("quillmap-release=20261213053900"), "");  // cut before ';'
    EXPECT_EQ(ReleaseStampIn("no marker"), "");
    EXPECT_EQ(std::string(OwnReleaseStamp()).size(), 14u);

    // IsNewerRelease needs the candidate strictly later. An empty current stamp counts as older
    // than any stamp, an equal stamp (a replay) is refused, and an empty candidate is never newer.
    EXPECT_TRUE(IsNewerRelease("20261213000001", "20261213000000"));
    EXPECT_TRUE(IsNewerRelease("20261213000001", ""));
    EXPECT_FALSE(IsNewerRelease("20261213000000", "20261213000000"));  // replayed
    EXPECT_FALSE(IsNewerRelease("20250101000000", "20261213000000"));
    EXPECT_FALSE(IsNewerRelease("", ""));
}

// From these cases the minimum is 10000 (9999 fails). An announced length of -1 means none was
// given; any other announcement must equal the received count. An announcement over kMaxBody is
// refused as TooLarge even when only 100 bytes arrived, so that check wins over the mismatch.
// kMaxBody itself is allowed.
TEST(UpdateBody, SizesAndAnnouncedLength) {
    struct Case {
        std::int64_t received, announced;
        BodyVerdict verdict;
    } cases[] = {
        {10000, 10000, BodyVerdict::Ok},
        {10000, -1, BodyVerdict::Ok},
        {9999, 9999, BodyVerdict::TooSmall},
        {20000, 30000, BodyVerdict::LengthMismatch},  // cut mid-body
        {30000, 20000, BodyVerdict::LengthMismatch},
        {kMaxBody + 1, -1, BodyVerdict::TooLarge},
        {100, kMaxBody + 1, BodyVerdict::TooLarge},  // refused from its announcement
        {kMaxBody, kMaxBody, BodyVerdict::Ok},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckBody(c.received, c.announced, kMinProgramSize), c.verdict) << c.received << " " << c.announced;
}

// JoinUrl drops the duplicate slash left by a base ending in '/'. DownloadedPath keeps the folder
// and puts '_' before the file name, which is the prefix the sweep below removes.
TEST(UpdatePaths, ServerAndLocalNames) {
    EXPECT_EQ(JoinUrl("http://127.0.0.1:8000/", ProgramResource(kUpdatePath, kProgramName)),
              "http://127.0.0.1:8000/telech/msj/Quillmap/en/quillmap");
    EXPECT_EQ(JoinUrl("http://h", UpdaterResource()), "http://h/telech/msj/quillmap-updater");
    EXPECT_EQ(DownloadedPath("/opt/Quillmap/Bin", "quillmap"), "/opt/Quillmap/Bin/_quillmap");
}

// Lower-case hex, two digits per byte, high nibble first.
std::string Hex(const unsigned char* p, std::size_t n) {
    static const char* d = "0123456789abcdef";
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += {d[p[i] >> 4], d[p[i] & 15]};
    return s;
}

// A libsodium detached signature over 20000 bytes is checked against the matching key, a second
// key, altered data and altered signatures.
TEST(UpdateSignature, OnlyTheKeysSignatureOfTheseBytes) {
    ASSERT_GE(sodium_init(), 0);
    unsigned char pk[crypto_sign_PUBLICKEYBYTES], sk[crypto_sign_SECRETKEYBYTES];
    unsigned char otherPk[crypto_sign_PUBLICKEYBYTES], otherSk[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(pk, sk);
    crypto_sign_keypair(otherPk, otherSk);
    const std::string file(20000, 'q');
    std::string sig(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(&sig[0]), nullptr,
                         reinterpret_cast<const unsigned char*>(file.data()), file.size(), sk);

    PublicKey key{}, other{};
    // The parser accepts surrounding spaces and a newline; the second key shows that upper-case
    // hex is accepted too.
    ASSERT_TRUE(ParsePublicKey(" " + Hex(pk, 32) + "\n", key));
    std::string upper = Hex(otherPk, 32);
    for (char& c : upper) c = static_cast<char>(std::toupper(c));
    ASSERT_TRUE(ParsePublicKey(upper, other));

    EXPECT_TRUE(VerifySignature(file, sig, key));
    EXPECT_FALSE(VerifySignature(file, sig, other));
    std::string changed = file;
    changed[12345] = 'p';
    EXPECT_FALSE(VerifySignature(changed, sig, key));
    EXPECT_FALSE(VerifySignature(file + "x", sig, key));
    // A signature must be exactly crypto_sign_BYTES (64) long: 63 bytes, or 64 with a trailing
    // newline, both fail.
    EXPECT_FALSE(VerifySignature(file, sig.substr(0, 63), key));
    EXPECT_FALSE(VerifySignature(file, sig + "\n", key));
    EXPECT_FALSE(VerifySignature(file, "", key));

    PublicKey unused{};
    // Rejected keys: an empty string, too few digits, a non-hex digit pair in front, and 66
    // digits, one byte too many.
    for (const char* bad : {"", "abc", "zz" "00000000000000000000000000000000000000000000000000000000000000",
                            "0000000000000000000000000000000000000000000000000000000000000000ff"})
        EXPECT_FALSE(ParsePublicKey(bad, unused)) << bad;
}

// Only regular files whose names start with '_' and that are under 1000 bytes go: 0 and 999 bytes
// are deleted, 1000 bytes is kept. A file without the prefix and an underscore folder are kept.
// The return value counts the deletions, and a missing folder gives 0.
TEST(UpdateSweep, DeletesSmallUnderscoreFilesOnly) {
    const fs::path dir = fs::path(::testing::TempDir()) / "qm_sweep";
    fs::remove_all(dir);
    fs::create_directories(dir / "_folder");
    auto make = [&](const char* name, std::size_t size) { std::ofstream(dir / name) << std::string(size, 'x'); };
    make("_quillmap", 0);
    make("_quillmap.part", 999);
    make("_big", 1000);
    make("small", 10);
    EXPECT_EQ(SweepLeftovers(dir.string()), 2);
    EXPECT_FALSE(fs::exists(dir / "_quillmap"));
    EXPECT_FALSE(fs::exists(dir / "_quillmap.part"));
    EXPECT_TRUE(fs::exists(dir / "_big"));
    EXPECT_TRUE(fs::exists(dir / "small"));
    EXPECT_TRUE(fs::exists(dir / "_folder"));
    EXPECT_EQ(SweepLeftovers((dir / "missing").string()), 0);
}

}  // namespace
}  // namespace qm::update
