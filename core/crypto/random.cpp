/*
 * Draws random bytes from OpenSSL and checks once that the needed algorithms can be had.
 */
#include "core/crypto/random.hpp"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <climits>
#include <stdexcept>

#include "core/errors.hpp"

namespace quorbit::crypto {

void ensureCryptoAvailable() {
  // Runs on the first call only; its answer, failure included, holds for the life of the process.
  static const bool available = [] {
    EVP_CIPHER* cipher = EVP_CIPHER_fetch(nullptr, "AES-256-GCM", nullptr);
    EVP_MD* md = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    const bool ok = cipher && md && RAND_status() == 1;
    // Both free calls accept null, so a failed fetch needs no branch.
    EVP_CIPHER_free(cipher);
    EVP_MD_free(md);
    return ok;
  }();
  if (!available) throw UserError("Secure encryption is not available. Open Quorbit over https or localhost.");
}

void fillRandom(std::uint8_t* out, std::size_t size) {
  while (size > 0) {
    // `RAND_bytes` takes an int length, so larger requests are split.
    const int chunk = size > INT_MAX ? INT_MAX : static_cast<int>(size);
    if (RAND_bytes(out, chunk) != 1) throw std::runtime_error("The secure random source failed.");
    out += chunk;
    size -= static_cast<std::size_t>(chunk);
  }
}

Bytes randomBytes(std::size_t size) {
  Bytes out(size);
  fillRandom(out.data(), size);
  return out;
}

}  // namespace quorbit::crypto
