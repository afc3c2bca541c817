#pragma once
// PBKDF2-HMAC-SHA-256 over OpenSSL's SHA-256. OpenSSL's own PBKDF2 copies and
// wipes heap HMAC contexts on every one of the 600000 rounds, which makes
// unlocking about three times slower than the hashing itself; here the two
// pad states are made once and each round is two plain hash calls.
#include <cstddef>
#include <string_view>

#include "core/crypto/bytes.hpp"

namespace quorbit::crypto::detail {

// `iterations` >= 1; writes `out.size()` bytes.
void pbkdf2Sha256(std::string_view password, ByteView salt, long long iterations, std::span<std::uint8_t> out);

}  // namespace quorbit::crypto::detail
