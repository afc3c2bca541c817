// AES-256-GCM and PBKDF2-HMAC-SHA-256 in the browser build. AES-GCM is mbed
// TLS compiled in, so a data key is expanded once, not per record; PBKDF2
// stays with the worker (WebCrypto ahead of time, else @noble/hashes), as
// WebCrypto answers only asynchronously and the core is synchronous. Same
// layout as the native build: ciphertext followed by the 16-byte tag.
#include <emscripten/emscripten.h>
#include <mbedtls/gcm.h>

#include <climits>
#include <stdexcept>

#include "core/crypto/aes_gcm.hpp"
#include "core/crypto/random.hpp"

// JavaScript bodies: clang-format would read them as C++.
// clang-format off
// Returns 1 on success; the output is written into the module's memory.
EM_JS(int, quorbit_pbkdf2, (const void* password, int passwordLength, const void* salt, int saltLength,
                            int iterations, void* out), {
  return Module.platform.pbkdf2Sha256(HEAPU8.subarray(password, password + passwordLength),
                                      HEAPU8.subarray(salt, salt + saltLength), iterations,
                                      HEAPU8.subarray(out, out + 32));
});
// clang-format on

namespace quorbit::crypto::detail {

namespace {

// The limit is INT_MAX - 16 = 2147483631, so a length that passes can be cast to int without
// turning negative and still has room for the tag.
bool fitsInt(std::size_t size) { return size <= INT_MAX - kTagLength; }

}  // namespace

// One keyed context: the browser build's core runs on the worker's one thread.
struct KeyedGcm::Contexts {
  mbedtls_gcm_context gcm;
  explicit Contexts(ByteView key) {
    mbedtls_gcm_init(&gcm);
    if (mbedtls_gcm_setkey(&gcm, MBEDTLS_CIPHER_ID_AES, key.data(), 256) != 0) {
      mbedtls_gcm_free(&gcm);
      throw std::runtime_error("Encryption failed.");
    }
  }
  ~Contexts() { mbedtls_gcm_free(&gcm); }  // wipes the key schedule
  Contexts(const Contexts&) = delete;
  Contexts& operator=(const Contexts&) = delete;
};

KeyedGcm::KeyedGcm(ByteView key) : key_(key) {
  if (key.size() != kKeyLength) throw std::invalid_argument("Invalid key length.");
  contexts_ = std::make_unique<Contexts>(key);
}

KeyedGcm::~KeyedGcm() = default;

void KeyedGcm::seal(ByteView iv, ByteView aad, ByteView plaintext, std::uint8_t* out) const {
  const bool ok =
      !iv.empty() && fitsInt(plaintext.size()) && fitsInt(aad.size()) &&
      mbedtls_gcm_crypt_and_tag(&contexts_->gcm, MBEDTLS_GCM_ENCRYPT, plaintext.size(), iv.data(), iv.size(),
                                aad.data(), aad.size(), plaintext.data(), out, kTagLength, out + plaintext.size()) == 0;
  if (!ok) throw std::runtime_error("Encryption failed.");
}

bool KeyedGcm::open(ByteView iv, ByteView aad, ByteView input, std::uint8_t* out) const {
  if (input.size() < kTagLength || !fitsInt(input.size()) || !fitsInt(aad.size()) || iv.empty()) return false;
  const std::size_t ctLength = input.size() - kTagLength;
  // Compares the tag in constant time and wipes the output when it differs.
  return mbedtls_gcm_auth_decrypt(&contexts_->gcm, ctLength, iv.data(), iv.size(), aad.data(), aad.size(),
                                  input.data() + ctLength, kTagLength, input.data(), out) == 0;
}

void gcmEncrypt(ByteView key, ByteView iv, ByteView aad, ByteView plaintext, std::uint8_t* out) {
  KeyedGcm(key).seal(iv, aad, plaintext, out);
}

bool gcmDecrypt(ByteView key, ByteView iv, ByteView aad, ByteView input, std::uint8_t* out) {
  if (key.size() != kKeyLength) return false;
  return KeyedGcm(key).open(iv, aad, input, out);
}

SecureBytes deriveWrappingKey(std::string_view password, ByteView salt, long long iterations) {
  ensureCryptoAvailable();
  // The count can come from a stored record. Above INT_MAX the cast below would change it, and the
  // result would be a different key.
  if (iterations < 1 || iterations > INT_MAX) throw std::invalid_argument("Invalid key derivation iteration count.");
  if (!fitsInt(password.size()) || !fitsInt(salt.size())) throw std::runtime_error("Key derivation failed.");
  // Held in SecureBytes from the start, so the buffer is also wiped when the derivation fails and
  // the exception leaves.
  SecureBytes key(kKeyLength);
  if (quorbit_pbkdf2(password.data(), static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                     static_cast<int>(iterations), key.data()) != 1)
    throw std::runtime_error("Key derivation failed.");
  return key;
}

}  // namespace quorbit::crypto::detail
