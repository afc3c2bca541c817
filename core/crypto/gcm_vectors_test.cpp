// AES-256-GCM against a published vector (the GCM specification's test case
// 16, with additional data) in both builds: OpenSSL natively and the cipher
// compiled into the browser build must give these bytes, keyed once or not.
#include <gtest/gtest.h>

#include <string>

#include "core/crypto/aes_gcm.hpp"

namespace quorbit::crypto::detail {
namespace {

Bytes hex(const std::string& text) {
  Bytes out;
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) out.push_back(std::stoi(text.substr(i, 2), nullptr, 16));
  return out;
}

const Bytes kKey = hex("feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308");
const Bytes kIv = hex("cafebabefacedbaddecaf888");
const Bytes kAad = hex("feedfacedeadbeeffeedfacedeadbeefabaddad2");
const Bytes kPlain = hex(
    "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657"
    "ba637b39");
const Bytes kSealed = hex(
    "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa8cb08e48590dbb3da7b08b1056828838c5f61e6393ba7a0a"
    "bcc9f662"
    "76fc6ece0f4e1768cddf8853bb2d551b");

TEST(Gcm, MatchesThePublishedVectorKeyedOnceOrPerCall) {
  EXPECT_EQ(gcmEncrypt(kKey, kIv, kAad, kPlain), kSealed);
  const KeyedGcm keyed(kKey);
  for (int round = 0; round < 3; ++round) {
    Bytes sealed(kPlain.size() + kTagLength);
    keyed.seal(kIv, kAad, kPlain, sealed.data());
    EXPECT_EQ(sealed, kSealed);
    Bytes opened(kPlain.size());
    ASSERT_TRUE(keyed.open(kIv, kAad, kSealed, opened.data()));
    EXPECT_EQ(opened, kPlain);
  }
  Bytes opened(kPlain.size());
  ASSERT_TRUE(gcmDecrypt(kKey, kIv, kAad, kSealed, opened.data()));
  EXPECT_EQ(opened, kPlain);
}

TEST(Gcm, ADamagedTagOrOtherDataOpensNothingAndLeavesNoPlaintext) {
  const KeyedGcm keyed(kKey);
  Bytes damaged = kSealed;
  damaged.back() ^= 1;
  Bytes out(kPlain.size(), 0xAA);
  EXPECT_FALSE(keyed.open(kIv, kAad, damaged, out.data()));
  EXPECT_EQ(out, Bytes(kPlain.size(), 0));
  EXPECT_FALSE(keyed.open(kIv, {}, kSealed, out.data()));
  EXPECT_FALSE(keyed.open(kIv, kAad, Bytes(kTagLength - 1, 0), out.data()));
  // A good record still opens after the failures.
  ASSERT_TRUE(keyed.open(kIv, kAad, kSealed, out.data()));
  EXPECT_EQ(out, kPlain);
}

}  // namespace
}  // namespace quorbit::crypto::detail
