#pragma once
// The display-ready answers of the vault screens: the page (All or
// Expiring, searched, grouped by kind), the dashboard card, the sidebar
// count and the delete question. Pure reads of the store.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/settings/formatter.hpp"
#include "household/vault/vault_store.hpp"

namespace quorbit::vault {

// show: "expiring" or anything else for all; q: the search as typed.
nlohmann::json vaultPage(const VaultStore& store, const Formatter& formatter, std::string_view show,
                         std::string_view query);
nlohmann::json dashboardCard(const VaultStore& store, const Formatter& formatter);
// {expiringSoon}
nlohmann::json countsJson(const VaultStore& store, const Formatter& formatter);
nlohmann::json deleteConfirmation(const VaultItem& item);

}  // namespace quorbit::vault
