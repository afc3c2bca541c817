// AES-256-GCM and PBKDF2-HMAC-SHA-256 in the browser build. WebCrypto answers
// only asynchronously and the core is synchronous, so the worker supplies the
// audited @noble/ciphers and @noble/hashes implementations (web/src/core).
// Same layout as the native build: ciphertext followed by the 16-byte tag.
#include <emscripten/emscripten.h>

#include <climits>
#include <stdexcept>

#include "core/crypto/aes_gcm.hpp"
#include "core/crypto/random.hpp"
#include "core/crypto/wipe.hpp"

// JavaScript bodies: clang-format would read them as C++.
// clang-format off
// Each returns 1 on success; the output is written into the module's memory.
EM_JS(int, quorbit_gcm_seal, (const void* key, const void* iv, const void* aad, int aadLength, const void* input,
                              int inputLength, void* out), {
  return Module.platform.gcmSeal(HEAPU8.subarray(key, key + 32), HEAPU8.subarray(iv, iv + 12),
                                 HEAPU8.subarray(aad, aad + aadLength), HEAPU8.subarray(input, input + inputLength),
                                 HEAPU8.subarray(out, out + inputLength + 16));
});
EM_JS(int, quorbit_gcm_open, (const void* key, const void* iv, const void* aad, int aadLength, const void* input,
                              int inputLength, void* out), {
  return Module.platform.gcmOpen(HEAPU8.subarray(key, key + 32), HEAPU8.subarray(iv, iv + 12),
                                 HEAPU8.subarray(aad, aad + aadLength), HEAPU8.subarray(input, input + inputLength),
                                 HEAPU8.subarray(out, out + inputLength - 16));
});
EM_JS(int, quorbit_pbkdf2, (const void* password, int passwordLength, const void* salt, int saltLength,
                            int iterations, void* out), {
  return Module.platform.pbkdf2Sha256(HEAPU8.subarray(password, password + passwordLength),
                                      HEAPU8.subarray(salt, salt + saltLength), iterations,
                                      HEAPU8.subarray(out, out + 32));
});
// clang-format on

namespace quorbit::crypto::detail {

namespace {

bool fitsInt(std::size_t size) { return size <= INT_MAX - kTagLength; }

void requireSizes(ByteView key, ByteView iv) {
  if (key.size() != kKeyLength || iv.size() != kIvLength) throw std::invalid_argument("Invalid key or IV length.");
}

}  // namespace

void gcmEncrypt(ByteView key, ByteView iv, ByteView aad, ByteView plaintext, std::uint8_t* out) {
  requireSizes(key, iv);
  const bool ok = fitsInt(plaintext.size()) && fitsInt(aad.size()) &&
                  quorbit_gcm_seal(key.data(), iv.data(), aad.data(), static_cast<int>(aad.size()), plaintext.data(),
                                   static_cast<int>(plaintext.size()), out) == 1;
  if (!ok) throw std::runtime_error("Encryption failed.");
}

bool gcmDecrypt(ByteView key, ByteView iv, ByteView aad, ByteView input, std::uint8_t* out) {
  if (input.size() < kTagLength || !fitsInt(input.size()) || !fitsInt(aad.size())) return false;
  if (key.size() != kKeyLength || iv.size() != kIvLength) return false;
  const bool ok = quorbit_gcm_open(key.data(), iv.data(), aad.data(), static_cast<int>(aad.size()), input.data(),
                                   static_cast<int>(input.size()), out) == 1;
  if (!ok && input.size() > kTagLength) wipeMemory(out, input.size() - kTagLength);
  return ok;
}

// The worker's ciphers take the key with every call; keeping it set is theirs to do.
struct KeyedGcm::Contexts {};

KeyedGcm::KeyedGcm(ByteView key) : key_(key) {
  if (key.size() != kKeyLength) throw std::invalid_argument("Invalid key length.");
}

KeyedGcm::~KeyedGcm() = default;

void KeyedGcm::seal(ByteView iv, ByteView aad, ByteView plaintext, std::uint8_t* out) const {
  gcmEncrypt(key_, iv, aad, plaintext, out);
}

bool KeyedGcm::open(ByteView iv, ByteView aad, ByteView input, std::uint8_t* out) const {
  return gcmDecrypt(key_, iv, aad, input, out);
}

SecureBytes deriveWrappingKey(std::string_view password, ByteView salt, long long iterations) {
  ensureCryptoAvailable();
  if (iterations < 1 || iterations > INT_MAX) throw std::invalid_argument("Invalid key derivation iteration count.");
  if (!fitsInt(password.size()) || !fitsInt(salt.size())) throw std::runtime_error("Key derivation failed.");
  SecureBytes key(kKeyLength);
  if (quorbit_pbkdf2(password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                     static_cast<int>(iterations), key.data()) != 1)
    throw std::runtime_error("Key derivation failed.");
  return key;
}

}  // namespace quorbit::crypto::detail
