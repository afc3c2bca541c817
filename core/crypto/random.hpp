#pragma once
// The secure random source (OpenSSL's DRBG); thread-safe.
#include <cstddef>

#include "core/crypto/bytes.hpp"

namespace quorbit::crypto {

void fillRandom(std::uint8_t* out, std::size_t size);
Bytes randomBytes(std::size_t size);

// Throws the user-facing "Secure encryption is not available..." error when
// the cryptography service cannot give AES-GCM, SHA-256 or randomness.
void ensureCryptoAvailable();

}  // namespace quorbit::crypto
