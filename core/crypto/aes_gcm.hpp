#pragma once
// AES-256-GCM with additional data and a 128-bit tag appended to the
// ciphertext (the layout the web platform uses). Internal to the key vault.
#include <memory>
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

// AES-256-GCM under one key that stays set: a record then costs only its IV,
// not a key schedule and a cipher lookup. Safe to share between threads; the
// key view must outlive it. Its contexts, which hold the key schedule, are
// wiped when it goes. Same output as gcmEncrypt/gcmDecrypt with that key.
class KeyedGcm {
 public:
  explicit KeyedGcm(ByteView key);
  KeyedGcm(const KeyedGcm&) = delete;
  KeyedGcm& operator=(const KeyedGcm&) = delete;
  ~KeyedGcm();

  void seal(ByteView iv, ByteView aad, ByteView plaintext, std::uint8_t* out) const;
  bool open(ByteView iv, ByteView aad, ByteView ciphertextAndTag, std::uint8_t* out) const;

 private:
  struct Contexts;
  ByteView key_;
  std::unique_ptr<Contexts> contexts_;
};

// PBKDF2-HMAC-SHA-256 to a 32-byte wrapping key.
SecureBytes deriveWrappingKey(std::string_view password, ByteView salt, long long iterations);

}  // namespace quorbit::crypto::detail
