/*
 * Helpers for the item stores: vault stamps that keep increasing, their text form, and the refusal
 * of a newer schema.
 */
#include "server/item_store.hpp"

#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace quorbit::server {

std::int64_t nextVaultStampMs(std::int64_t nowMs, std::optional<std::int64_t> lastMs) {
  // With a last stamp of 1000, a clock at 990 or 1000 gives 1001, and one at 1005 gives 1005.
  return lastMs && *lastMs >= nowMs ? *lastMs + 1 : nowMs;
}

std::string isoTime(std::int64_t ms) {
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  char withMs[40];
  // Milliseconds are padded to three digits, so 1005 ends in "01.005Z" and texts sort by time.
  std::snprintf(withMs, sizeof withMs, "%s.%03dZ", text, static_cast<int>(ms % 1000));
  return withMs;
}

void refuseNewerSchema(const std::string& where, std::int64_t found, std::int64_t known) {
  throw std::runtime_error(where + " was set up by a newer quorbit-sync-server (schema version " +
                           std::to_string(found) + ", this one knows up to " + std::to_string(known) +
                           "), so it was left untouched: update quorbit-sync-server.");
}

}  // namespace quorbit::server
