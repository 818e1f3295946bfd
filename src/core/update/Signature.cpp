/*
 * Turns a hex public key into 32 bytes and checks a detached Ed25519 signature with libsodium's
 * crypto_sign_verify_detached.
 */
#include "update/Signature.h"

#include <sodium.h>

#include <cctype>

namespace qm::update {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::string Trimmed(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}
}  // namespace

bool ParsePublicKey(const std::string& text, PublicKey& key) {
    const std::string hex = Trimmed(text);
    // Exactly 64 digits are needed after trimming; each pair becomes one byte, high digit first,
    // so "Ab" is 10 * 16 + 11 = 171.
    if (hex.size() != key.size() * 2) return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
        // Bytes parsed before a bad digit have already been written to key.
        if (hi < 0 || lo < 0) return false;
        key[i] = static_cast<unsigned char>(hi * 16 + lo);
    }
    return true;
}

bool VerifySignature(const std::string& bytes, const std::string& signature, const PublicKey& key) {
    if (signature.size() != kSignatureBytes) return false;
    // sodium_init returns 0 or 1 on success and a negative value only when libsodium cannot start;
    // calling it more than once is allowed.
    if (sodium_init() < 0) return false;
    // A result of 0 means the signature matches these bytes under this key.
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.data()),
                                       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                       key.data()) == 0;
}

}  // namespace qm::update
