/*
 * Turns a sync status, a count of waiting changes and a last-sync timestamp into the words shown
 * on screen. The switches on the status name every enumerator, and the return after each one
 * answers a value outside the enum as if sync were off. The last-sync wording parses its timestamp
 * first, measures its age against the formatter's clock, and turns to the time zone only once the
 * age reaches an hour.
 */
#include "exchange/sync/sync_status.hpp"

#include <cstdio>

#include "core/dates/calendar_date.hpp"

namespace quorbit::sync {
namespace {

std::string changes(std::int64_t n) { return std::to_string(n) + (n == 1 ? " change waiting" : " changes waiting"); }

// yyyy-MM-ddTHH:mm:ss(.sss)Z as milliseconds since 1970.
std::optional<std::int64_t> instantMs(std::string_view text) {
  // The length test must come first, since text[10] is read next; 20 is the length of the form
  // without milliseconds.
  if (text.size() < 20 || text[10] != 'T' || text.back() != 'Z') return std::nullopt;
  const auto date = parseIsoDate(text.substr(0, 10));
  int h = 0, m = 0, s = 0, ms = 0;
  const std::string time(text.substr(11));
  if (!date || std::sscanf(time.c_str(), "%2d:%2d:%2d.%3d", &h, &m, &s, &ms) < 3) return std::nullopt;
  // 1970-01-02T01:02:03.004Z gives ((1 * 24 + 1) * 60 + 2) * 60000 + 3000 + 4 = 90123004.
  return ((daysSinceEpoch(*date) * 24 + h) * 60 + m) * 60000 + s * 1000 + ms;
}

}  // namespace

std::string_view statusName(SyncStatus status) {
  switch (status) {
    case SyncStatus::off: return "off";
    case SyncStatus::idle: return "idle";
    case SyncStatus::syncing: return "syncing";
    case SyncStatus::offline: return "offline";
    case SyncStatus::error: return "error";
  }
  return "off";
}

std::string statusLabel(SyncStatus status, std::int64_t pending) {
  switch (status) {
    case SyncStatus::syncing: return "Syncing…";
    case SyncStatus::offline: return pending > 0 ? "Offline, " + changes(pending) : "Offline";
    case SyncStatus::error: return "Sync problem";
    case SyncStatus::idle: return pending > 0 ? changes(pending) : "Synced";
    case SyncStatus::off: return "Sync is off";
  }
  return "Sync is off";
}

std::string_view statusColour(SyncStatus status) {
  switch (status) {
    case SyncStatus::syncing: return "accent";
    case SyncStatus::offline: return "warning";
    case SyncStatus::error: return "danger";
    case SyncStatus::idle: return "success";
    case SyncStatus::off: return "muted";
  }
  return "muted";
}

std::string lastSyncWording(const std::optional<std::string>& lastSyncAt, const Formatter& formatter) {
  const auto at = lastSyncAt ? instantMs(*lastSyncAt) : std::nullopt;
  if (!at) return "Not synced yet";
  const std::int64_t ago = formatter.clock().nowMs() - *at;
  // A timestamp ahead of the clock gives a negative age and ends here too.
  if (ago < 60000) return "Just now";
  if (ago < 3600000) return std::to_string(ago / 60000) + " min ago";
  // Minute 545 of the local day prints as 09:05.
  const int minute = formatter.zone().minuteOfDayAt(*at);
  char hhmm[16];
  std::snprintf(hhmm, sizeof hhmm, "%02d:%02d", minute / 60, minute % 60);
  return formatter.formatDate(toIsoDate(formatter.zone().dateAt(*at))) + " at " + formatter.formatTime(hhmm);
}

}  // namespace quorbit::sync
