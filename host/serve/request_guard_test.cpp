/*
 * Exercises the request guard through its public functions, mostly with tables of input and
 * expected result. The first two tests cover the host and origin comparisons on their own; the
 * last makes a fresh token and runs whole requests through checkRequest. No server is started,
 * since the guard works on plain strings.
 */
#include "host/serve/request_guard.hpp"

#include <gtest/gtest.h>

namespace quorbit {
namespace {

TEST(RequestGuard, AcceptsOnlyLoopbackHostNames) {
  const std::pair<const char*, bool> cases[] = {
      {"127.0.0.1", true},          {"127.0.0.1:8123", true},     {"localhost:8123", true},
      {"LOCALHOST", true},          {"[::1]:8123", true},         {"[::1]", true},
      {"evil.example", false},      {"evil.example:8123", false}, {"127.0.0.1.evil.example", false},
      {"localhost.evil", false},    {"127.0.0.2:8123", false},    {"", false},
      {"127.0.0.1:", false},        {"127.0.0.1:80x", false},     {"[::1]x", false},
      {"192.168.1.10:8123", false}, {"localhost:80:90", false},
  };
  for (const auto& [host, expected] : cases) EXPECT_EQ(isLoopbackHost(host), expected) << host;
}

// The port is part of the origin: 9999 against 8123 is refused although the address is equal.
// Browsers send "null" for an opaque origin, and it fails for lack of the http scheme.
TEST(RequestGuard, ComparesOriginWithTheRequestedHost) {
  EXPECT_TRUE(isSameOrigin("http://127.0.0.1:8123", "127.0.0.1:8123"));
  EXPECT_FALSE(isSameOrigin("http://127.0.0.1:9999", "127.0.0.1:8123"));
  EXPECT_FALSE(isSameOrigin("https://127.0.0.1:8123", "127.0.0.1:8123"));
  EXPECT_FALSE(isSameOrigin("http://evil.example", "127.0.0.1:8123"));
  EXPECT_FALSE(isSameOrigin("null", "127.0.0.1:8123"));
}

// The cross-origin cases carry the right token, so they show that a valid token does not override
// the earlier checks.
TEST(RequestGuard, DecidesEachRequest) {
  const std::string token = newToken();
  ASSERT_EQ(token.size(), 64u);
  EXPECT_NE(token, newToken());
  struct Case {
    RequestFacts facts;
    Verdict expected;
  };
  const Case cases[] = {
      {{"/ipc/rpc", "127.0.0.1:1", "", "", token, ""}, Verdict::Allow},
      {{"/ipc/rpc", "127.0.0.1:1", "http://127.0.0.1:1", "same-origin", token, ""}, Verdict::Allow},
      {{"/ipc/rpc", "127.0.0.1:1", "", "", "", ""}, Verdict::NoToken},
      {{"/ipc/events", "127.0.0.1:1", "", "", token.substr(1), ""}, Verdict::NoToken},
      {{"/ipc/events", "127.0.0.1:1", "", "", "", token}, Verdict::Allow},
      {{"/ipc/events", "127.0.0.1:1", "", "", "", token.substr(1)}, Verdict::NoToken},
      // Only the event stream takes the token from its address.
      {{"/ipc/rpc", "127.0.0.1:1", "", "", "", token}, Verdict::NoToken},
      {{"/ipc/upload", "127.0.0.1:1", "", "", "", token}, Verdict::NoToken},
      {{"/ipc/events/x", "127.0.0.1:1", "", "", "", token}, Verdict::NoToken},
      {{"/ipc/rpc", "evil.example:1", "", "", token, ""}, Verdict::WrongHost},
      {{"/index.html", "evil.example", "", "", "", ""}, Verdict::WrongHost},
      {{"/ipc/rpc", "127.0.0.1:1", "http://evil.example", "", token, ""}, Verdict::CrossOrigin},
      {{"/ipc/rpc", "127.0.0.1:1", "", "cross-site", token, ""}, Verdict::CrossOrigin},
      {{"/", "127.0.0.1:1", "", "", "", ""}, Verdict::Allow},
      {{"/settings", "localhost:1", "", "none", "", ""}, Verdict::Allow},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(checkRequest(c.facts, token), c.expected) << c.facts.path << " " << c.facts.host;
  }
  // Equal lengths and no differing byte are not enough: an empty token must not match.
  EXPECT_FALSE(tokensMatch("", ""));
}

}  // namespace
}  // namespace quorbit
