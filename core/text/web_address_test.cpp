#include "core/text/web_address.hpp"

#include <gtest/gtest.h>

namespace quorbit::texts {
namespace {

TEST(WebAddress, ReadsOnlyPlainHttpAddresses) {
  struct Case {
    const char* text;
    bool parses;
    // The defaults let refused rows stop after `parses`, and accepted rows leave out a trailing
    // port or rest, which then has to be empty.
    const char* scheme = "";
    const char* host = "";
    const char* port = "";
    const char* rest = "";
  };
  const Case cases[] = {
      {"https://x.nl", true, "https", "x.nl"},
      {"HTTP://X.NL/a", true, "http", "X.NL", "", "/a"},
      {"https://shop.example.com:8080/bike?size=56&c=red#specs", true, "https", "shop.example.com", "8080",
       "/bike?size=56&c=red#specs"},
      {"http://localhost", true, "http", "localhost"},
      {"https://my_shop-1.nl?q=1", true, "https", "my_shop-1.nl", "", "?q=1"},
      {"https://x.nl:65535", true, "https", "x.nl", "65535"},
      {"https://x.nl:65536", false},
      {"https://x.nl:", false},
      {"https://x.nl:8a", false},
      {"https://", false},
      {"https:///path", false},
      {"https://.x.nl", false},
      {"https://x..nl", false},
      {"https://x.nl.", false},
      {"https://user:pw@x.nl", false},
      {"https://[::1]/", false},
      {"https://exämple.nl", false},
      {"https://x.nl/a b", false},
      {"https://x.nl/a\tb", false},
      {"https://x.nl/<script>", false},
      {"https:x.nl", false},
      {"ftp://x.nl", false},
      {"javascript:alert(1)", false},
      {"x.nl", false},
      {"", false},
  };
  for (const Case& c : cases) {
    const auto address = parseWebAddress(c.text);
    // ASSERT ends the test on a mismatch, so the parts below are never read from an empty
    // optional.
    ASSERT_EQ(address.has_value(), c.parses) << c.text;
    if (!address) continue;
    EXPECT_EQ(address->scheme, c.scheme) << c.text;
    EXPECT_EQ(address->host, c.host) << c.text;
    EXPECT_EQ(address->port, c.port) << c.text;
    EXPECT_EQ(address->rest, c.rest) << c.text;
  }
}

// The byte 0x1a turns into ":" (0x3a) when bit 0x20 is set, so that row fails if case is folded by
// setting the bit on every byte instead of on letters only.
TEST(WebAddress, SchemesAreReadInAnyCase) {
  const std::pair<const char*, bool> cases[] = {{"https://x", true},    {"HtTp://x", true},  {"http:/x", false},
                                                {"http\x1a//x", false}, {"httpx://", false}, {"", false}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(hasWebScheme(text), expected) << text;
}

// Only the start has to look like a name, so "a.b c" passes on "a.b" and the port in
// "my_shop-1.nl:80" is ignored. "€.nl" fails at once because its first byte is not a label
// character.
TEST(WebAddress, DomainNameStartsNeedTwoLabels) {
  const std::pair<const char*, bool> cases[] = {
      {"shop.example.com/bike", true},
      {"x.nl", true},
      {"my_shop-1.nl:80", true},
      {"localhost", false},
      {"new bike", false},
      {"shop.", false},
      {".nl", false},
      {"", false},
      {"javascript:alert(1)", false},
      {"a.b c", true},
      {"€.nl", false},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(startsLikeDomainName(text), expected) << text;
}

}  // namespace
}  // namespace quorbit::texts
