#pragma once
// AES-256-GCM with additional data and a 128-bit tag appended to the
// ciphertext (the layout the web platform uses). Internal to the key vault.
#include <optional>

#include "core/crypto/bytes.hpp"

namespace quorbit::crypto::detail {

constexpr std::size_t kKeyLength = 32;
constexpr std::size_t kIvLength = 12;
constexpr std::size_t kTagLength = 16;
// A password's PBKDF2 salt.
constexpr std::size_t kSaltLength = 16;

// Writes plaintext.size() + 16 bytes to out.
void gcmEncrypt(ByteView key, ByteView iv, ByteView aad, ByteView plaintext, std::uint8_t* out);

inline Bytes gcmEncrypt(ByteView key, ByteView iv, ByteView aad, ByteView plaintext) {
  Bytes out(plaintext.size() + kTagLength);
  gcmEncrypt(key, iv, aad, plaintext, out.data());
  return out;
}

// False when the tag does not verify or the input is malformed; out is then
// wiped. out must hold ciphertext.size() - 16 bytes.
bool gcmDecrypt(ByteView key, ByteView iv, ByteView aad, ByteView ciphertextAndTag, std::uint8_t* out);

// PBKDF2-HMAC-SHA-256 to a 32-byte wrapping key.
SecureBytes deriveWrappingKey(std::string_view password, ByteView salt, long long iterations);

}  // namespace quorbit::crypto::detail
