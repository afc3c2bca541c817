// Our PBKDF2 against the published vectors and against OpenSSL's own PBKDF2
// across the boundaries that matter: passwords longer than a hash block,
// empty salts and outputs spanning several blocks.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <string>
#include <vector>

#include "core/crypto/pbkdf2.hpp"

namespace quorbit::crypto::detail {
namespace {

// Two lower-case digits per byte, high half first: 172 becomes "ac".
std::string hex(const std::vector<std::uint8_t>& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (auto b : bytes) out += {digits[b >> 4], digits[b & 15]};
  return out;
}

// The vector is sized before the call because the derivation takes its length from the span it
// fills.
std::vector<std::uint8_t> ours(const std::string& password, const std::string& salt, long long iterations,
                               std::size_t length) {
  std::vector<std::uint8_t> out(length);
  pbkdf2Sha256(password, asBytes(salt), iterations, out);
  return out;
}

// 64 bytes span two digest blocks, so these vectors also check the block counter, once with a
// single round and once with many.
TEST(Pbkdf2, MatchesThePublishedVectors) {
  EXPECT_EQ(hex(ours("passwd", "salt", 1, 64)),
            "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
            "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
  EXPECT_EQ(hex(ours("Password", "NaCl", 80000, 64)),
            "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
            "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d");
}

TEST(Pbkdf2, AgreesWithOpenSslAtTheBoundaries) {
  // 64 and 65 bytes sit on either side of the hash block: the first is used as the key directly,
  // the second is hashed down first. The last password holds a multi-byte character.
  const std::vector<std::string> passwords{
      "", "p", std::string(64, 'k'), std::string(65, 'k'), std::string(200, 'x'), "correct horse battery ✓"};
  const std::vector<std::string> salts{"", "0123456789abcdef", std::string(100, 's')};
  // One iteration skips the chaining loop and two run it once. Length 32 fills exactly one block,
  // 33 needs a second block for a single byte, and 100 cuts the fourth to 4 bytes.
  for (const auto& password : passwords)
    for (const auto& salt : salts)
      for (long long iterations : {1LL, 2LL, 1000LL})
        for (std::size_t length : {1u, 32u, 33u, 100u}) {
          std::vector<std::uint8_t> expected(length);
          // An assertion, so a failed reference call ends the test instead of comparing against a
          // buffer of zeros.
          ASSERT_EQ(
              PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                                reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                                static_cast<int>(iterations), EVP_sha256(), static_cast<int>(length), expected.data()),
              1);
          EXPECT_EQ(ours(password, salt, iterations, length), expected)
              << password.size() << " " << salt.size() << " " << iterations << " " << length;
        }
}

// Zero is the nearest refused count; the check throws before anything is derived.
TEST(Pbkdf2, RefusesNoRounds) { EXPECT_THROW(ours("p", "s", 0, 32), std::invalid_argument); }

}  // namespace
}  // namespace quorbit::crypto::detail
