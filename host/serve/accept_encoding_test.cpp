/*
 * Runs one table of headers through acceptsBrotli, covering letter case, spaces, zero qualities
 * and "*". The last two rows show that only the exact coding name counts, and that "br" in the
 * parameter position is not a coding.
 */
#include "host/serve/accept_encoding.hpp"

#include <gtest/gtest.h>

namespace quorbit {
namespace {

TEST(AcceptEncoding, FindsBrotliWithAQualityAboveZero) {
  const std::pair<const char*, bool> cases[] = {
      {"gzip, deflate, br, zstd", true},
      {"br", true},
      {"BR", true},
      {" gzip ,br ", true},
      {"br;q=0.5, gzip", true},
      {"br; q=1.0", true},
      {"*", true},
      {"gzip, *;q=0.1", true},
      {"", false},
      {"gzip, deflate", false},
      {"identity", false},
      {"br;q=0", false},
      {"br;q=0.000, gzip", false},
      {"*, br;q=0", false},
      {"*;q=0", false},
      {"brotli", false},
      {"gzip;br", false},
  };
  for (const auto& [header, expected] : cases) EXPECT_EQ(acceptsBrotli(header), expected) << header;
}

}  // namespace
}  // namespace quorbit
