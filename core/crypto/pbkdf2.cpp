// The low-level SHA-256 calls are deprecated in OpenSSL 3 but are the only
// ones that hash without a heap context per call.
#define OPENSSL_SUPPRESS_DEPRECATED
#include "core/crypto/pbkdf2.hpp"

#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace quorbit::crypto::detail {
namespace {

// Input block of SHA-256 in bytes (64). HMAC pads or hashes its key to this size, while `kDigest`
// (32) is the size of each result.
constexpr std::size_t kBlock = SHA256_CBLOCK;
constexpr std::size_t kDigest = SHA256_DIGEST_LENGTH;

// Wipes what it holds when it goes: pad states and rounds derive from the password.
template <class T>
struct Wiped {
  // Value-initialised to zeros, which `initPads` relies on to pad short keys.
  T value{};
  ~Wiped() { OPENSSL_cleanse(&value, sizeof value); }
};

// The inner and outer HMAC states after the key's pad block.
struct PadStates {
  SHA256_CTX inner, outer;
};

// HMAC wants a key of one block: 64 bytes or fewer are copied and stay zero-padded, while a
// 65-byte password is replaced by its 32-byte digest.
void initPads(std::string_view password, PadStates& pads) {
  Wiped<std::array<unsigned char, kBlock>> key, pad;
  if (password.size() > kBlock)
    SHA256(reinterpret_cast<const unsigned char*>(password.data()), password.size(), key.value.data());
  else
    std::copy(password.begin(), password.end(), key.value.begin());
  for (std::size_t i = 0; i < kBlock; ++i) pad.value[i] = key.value[i] ^ 0x36;
  SHA256_Init(&pads.inner);
  SHA256_Update(&pads.inner, pad.value.data(), kBlock);
  for (std::size_t i = 0; i < kBlock; ++i) pad.value[i] = key.value[i] ^ 0x5c;
  SHA256_Init(&pads.outer);
  SHA256_Update(&pads.outer, pad.value.data(), kBlock);
}

}  // namespace

// Each 32-byte output block is the XOR of `iterations` chained HMACs, the first over salt and
// block number, each later one over the result before it.
void pbkdf2Sha256(std::string_view password, ByteView salt, long long iterations, std::span<std::uint8_t> out) {
  if (iterations < 1) throw std::invalid_argument("Invalid key derivation iteration count.");
  Wiped<PadStates> pads;
  initPads(password, pads.value);
  Wiped<SHA256_CTX> ctx;
  Wiped<std::array<unsigned char, kDigest>> u, t;
  // Block numbers start at 1, as PBKDF2 requires. An empty `out` skips the loop.
  for (std::uint32_t block = 1; !out.empty(); ++block) {
    // The block number is hashed as four big-endian bytes, whatever the machine's own byte order.
    const unsigned char index[4] = {static_cast<unsigned char>(block >> 24), static_cast<unsigned char>(block >> 16),
                                    static_cast<unsigned char>(block >> 8), static_cast<unsigned char>(block)};
    // Copying the saved state resumes just after the pad block, so the password is not hashed
    // again.
    ctx.value = pads.value.inner;
    SHA256_Update(&ctx.value, salt.data(), salt.size());
    SHA256_Update(&ctx.value, index, sizeof index);
    SHA256_Final(u.value.data(), &ctx.value);
    ctx.value = pads.value.outer;
    SHA256_Update(&ctx.value, u.value.data(), kDigest);
    SHA256_Final(u.value.data(), &ctx.value);
    t.value = u.value;
    // Starts at 1 because the HMAC above was the first round; with one iteration this loop does
    // not run.
    for (long long round = 1; round < iterations; ++round) {
      ctx.value = pads.value.inner;
      SHA256_Update(&ctx.value, u.value.data(), kDigest);
      SHA256_Final(u.value.data(), &ctx.value);
      ctx.value = pads.value.outer;
      SHA256_Update(&ctx.value, u.value.data(), kDigest);
      SHA256_Final(u.value.data(), &ctx.value);
      for (std::size_t i = 0; i < kDigest; ++i) t.value[i] ^= u.value[i];
    }
    // The last block is cut to fit: 100 bytes are written as 32, 32, 32 and 4.
    const std::size_t n = std::min(out.size(), kDigest);
    std::copy_n(t.value.begin(), n, out.begin());
    out = out.subspan(n);
  }
}

}  // namespace quorbit::crypto::detail
