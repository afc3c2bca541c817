#pragma once
// The vault item dialog: what it starts from (a preset from another module
// included), and the core's check of the form as typed.
#include <nlohmann/json.hpp>

#include "core/views/form_check.hpp"
#include "household/vault/vault_store.hpp"

namespace quorbit::vault {

// For a new item (item null; `preset` fields from the opener) or for editing one.
nlohmann::json vaultEditor(const VaultItem* item, const nlohmann::json& preset);

using FormCheck = views::FormCheck<VaultInput>;
// form: {kind, title, number, holder, issuer, issueDate, expiryDate,
// remindDays (as chosen), notes}; `item` is the one edited, if any.
FormCheck checkForm(const nlohmann::json& form, const VaultItem* item);

}  // namespace quorbit::vault
