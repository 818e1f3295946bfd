// The maker's signing script makes signatures the program accepts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "update/Signature.h"

namespace qm::update {
namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary mode, so the key text and the raw signature bytes reach the
// parser unchanged.
std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SignRelease, KeygenAndSignMatchTheCheck) {
    // The test needs this variable set; the signing script is then found two folders above the
    // test data, under scripts/sign-release.
    const char* data = std::getenv("QUILLMAP_TEST_DATA");
    ASSERT_NE(data, nullptr);
    const fs::path script = fs::path(data) / ".." / ".." / "scripts" / "sign-release";
    const fs::path dir = fs::path(::testing::TempDir()) / "qm_sign_release";
    // The folder is cleared first because keygen refuses to overwrite an existing key, and a key
    // left from an earlier run would fail the first keygen below.
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string program(30000, '\0');
    // The bytes follow a varying pattern rather than one repeated value, so the one-byte flip at
    // index 100 below really changes the content.
    for (std::size_t i = 0; i < program.size(); ++i) program[i] = static_cast<char>(i * 7 + i / 251);
    std::ofstream(dir / "quillmap", std::ios::binary) << program;

    // Paths are single-quoted for the shell so that spaces in the temporary folder survive.
    const std::string q = "'" + dir.string() + "'";
    ASSERT_EQ(std::system(("'" + script.string() + "' keygen " + q + "/keys >/dev/null").c_str()), 0);
    ASSERT_EQ(std::system(("'" + script.string() + "' sign " + q + "/keys/update-key.pem " + q +
                           "/quillmap >/dev/null").c_str()),
              0);
    // Once made, a key is never overwritten.
    EXPECT_NE(std::system(("'" + script.string() + "' keygen " + q + "/keys 2>/dev/null >/dev/null").c_str()), 0);

    PublicKey key{};
    ASSERT_TRUE(ParsePublicKey(Read(dir / "keys" / "update-key.pub"), key));
    const std::string sig = Read(dir / "quillmap.sig");
    EXPECT_TRUE(VerifySignature(program, sig, key));
    // Flipping the lowest bit of a single byte must be enough to make the same signature fail.
    program[100] ^= 1;
    EXPECT_FALSE(VerifySignature(program, sig, key));
}

}  // namespace
}  // namespace qm::update
