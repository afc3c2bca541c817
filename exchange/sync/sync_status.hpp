#pragma once
// How the sync state reads on screen: the label, its colour and the
// last-sync wording, the same on the Sync page, the sidebar and Today.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/settings/formatter.hpp"

namespace quorbit::sync {

enum class SyncStatus { off, idle, syncing, offline, error };

std::string_view statusName(SyncStatus status);
std::string statusLabel(SyncStatus status, std::int64_t pending);
// A theme colour name: accent, warning, danger, success, muted.
std::string_view statusColour(SyncStatus status);
// "Not synced yet", "Just now", "{n} min ago", else "{date} at {time}".
std::string lastSyncWording(const std::optional<std::string>& lastSyncAt, const Formatter& formatter);

}  // namespace quorbit::sync
