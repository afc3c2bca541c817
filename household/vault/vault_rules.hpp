#pragma once
// The vault's computations over its items: which are expiring, the search,
// and the expiry dates as calendar reminders. Pure: today comes in.
#include <string>
#include <string_view>
#include <vector>

#include "exchange/export/calendar_reminder.hpp"
#include "household/vault/expiry_status.hpp"
#include "household/vault/vault_item.hpp"

namespace quorbit::vault {

// The item's status with its own reminder window.
ExpiryStatus statusOf(const VaultItem& item, std::string_view today);
// The expiring items (see isExpiring), by expiry date.
std::vector<const VaultItem*> expiringItems(const std::vector<const VaultItem*>& items, std::string_view today);

// The query split at white space; every word must occur, ignoring case, in
// "{title} {number} {holder} {issuer} {notes}". A blank query matches all.
std::vector<std::string> vaultSearchWords(std::string_view query);
bool matchesSearch(const VaultItem& item, const std::vector<std::string>& words);

// A dated item as the calendar export takes it: uid "vault-{id}", title
// "{title} expires", the expiry date, the notes, never repeating.
std::vector<exports::CalendarReminder> expiryReminders(const std::vector<const VaultItem*>& items);

}  // namespace quorbit::vault
