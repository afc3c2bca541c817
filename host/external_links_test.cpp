/*
 * Runs a table of addresses through opensOutside and compares the verdicts, covering listed
 * schemes, other schemes and addresses without one.
 */
#include "host/external_links.hpp"

#include <gtest/gtest.h>

namespace quorbit {
namespace {

TEST(ExternalLinks, OnlyThePreviewsSchemesOpenOutside) {
  const std::pair<const char*, bool> cases[] = {
      {"https://example.org/a?b", true},
      {"HTTP://example.org", true},
      {"mailto:me@example.org", true},
      {"xmpp:me@example.org", true},
      {"ircs://irc.example.org", true},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"quorbit://app/notes", false},
      {"ssh://host", false},
      {"/notes/1", false},
      {"https://exa mple.org", false},
      {":nothing", false},
  };
  // A mismatch does not stop the loop, and the streamed address tells which row failed.
  for (const auto& [uri, expected] : cases) EXPECT_EQ(opensOutside(uri), expected) << uri;
}

}  // namespace
}  // namespace quorbit
