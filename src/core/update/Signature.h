#pragma once
// Detached Ed25519 signatures (the raw 64 bytes) checked with libsodium.
#include <array>
#include <string>

namespace qm::update {

using PublicKey = std::array<unsigned char, 32>;
constexpr std::size_t kSignatureBytes = 64;

// 64 hex digits (either case, surrounding blanks ignored).
bool ParsePublicKey(const std::string& hex, PublicKey& key);

// The maker's key built into the program; "" when this build has none.
const char* BuiltInPublicKey();

// True only for a 64-byte signature of exactly these bytes by this key.
bool VerifySignature(const std::string& bytes, const std::string& signature, const PublicKey& key);

}  // namespace qm::update
