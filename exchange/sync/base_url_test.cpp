/*
 * Pins down normaliseBaseUrl with tables of typed text: what it accepts and produces, what it
 * refuses, and that its own output passes through unchanged for the samples given.
 */
#include "exchange/sync/base_url.hpp"

#include <gtest/gtest.h>

namespace quorbit {
namespace {

TEST(NormaliseBaseUrl, GivesOneCanonicalAddress) {
  struct Case {
    const char* typed;
    const char* expected;
  };
  const Case cases[] = {
      {"sync.example.org", "https://sync.example.org"},
      {"sync.example.org/", "https://sync.example.org"},
      {"https://sync.example.org/api/", "https://sync.example.org"},
      {"HTTPS://Sync.Example.ORG//api//", "https://sync.example.org"},
      {"  https://sync.example.org/base/api  ", "https://sync.example.org/base"},
      {"http://nas.local:8787/api", "http://nas.local:8787"},
      {"https://sync.example.org:443/", "https://sync.example.org"},
      {"http://sync.example.org:80", "http://sync.example.org"},
      {"https://sync.example.org:8443", "https://sync.example.org:8443"},
      {"https://sync.example.org/base/?x=1#top", "https://sync.example.org/base"},
      {"https://user:pw@sync.example.org", "https://sync.example.org"},
      {"http://[::1]:8787", "http://[::1]:8787"},
      {"192.168.1.20:8787", "https://192.168.1.20:8787"},
      // Only one trailing /api goes.
      {"https://h.example/api/api", "https://h.example/api"},
      {"https://h.example/Base/Path", "https://h.example/Base/Path"},
  };
  for (const Case& c : cases) {
    // A refused address shows up as "<invalid>" against the expected text, and the typed text
    // names the failing row.
    EXPECT_EQ(normaliseBaseUrl(c.typed).value_or("<invalid>"), c.expected) << c.typed;
  }
}

TEST(NormaliseBaseUrl, RejectsWhatIsNotAWebAddress) {
  for (const char* typed : {"", "   ", "https://", "https:///path", "exa mple.org", "https://host:99999",
                            "https://host:port", "https://ho$t"}) {
    EXPECT_FALSE(normaliseBaseUrl(typed).has_value()) << typed;
  }
}

TEST(NormaliseBaseUrl, IsStableWhenAppliedTwice) {
  for (const char* typed : {"HTTPS://A.b//api//", "http://x.y:81/p/api", "host/base/"}) {
    const auto once = normaliseBaseUrl(typed);
    ASSERT_TRUE(once.has_value());
    EXPECT_EQ(normaliseBaseUrl(*once), once);
  }
}

}  // namespace
}  // namespace quorbit
