// The secure random source of the browser build: getentropy() is the
// browser's crypto.getRandomValues.
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include "core/crypto/random.hpp"
#include "core/errors.hpp"

namespace quorbit::crypto {

void ensureCryptoAvailable() {
  // The one-byte probe runs on the first call only, and later calls reuse its answer, even a
  // failure.
  static const bool available = [] {
    std::uint8_t probe[1];
    return getentropy(probe, sizeof probe) == 0;
  }();
  if (!available) throw UserError("Secure encryption is not available. Open Quorbit over https or localhost.");
}

// Fills the buffer piece by piece: 600 bytes are drawn as 256, 256 and 88. If a later piece fails,
// the earlier ones are already written when the exception leaves.
void fillRandom(std::uint8_t* out, std::size_t size) {
  while (size > 0) {
    const std::size_t chunk = std::min<std::size_t>(size, 256);  // getentropy's limit
    if (getentropy(out, chunk) != 0) throw std::runtime_error("The secure random source failed.");
    out += chunk;
    size -= chunk;
  }
}

Bytes randomBytes(std::size_t size) {
  Bytes out(size);
  fillRandom(out.data(), size);
  return out;
}

}  // namespace quorbit::crypto
