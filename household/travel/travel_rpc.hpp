#pragma once
#include "app/app_context.hpp"
#include "app/router.hpp"
#include "core/files/attachments_store.hpp"
#include "household/vault/vault_store.hpp"
#include "money/bills/finance_store.hpp"

namespace quorbit {

// travel.*: the travel and trip pages, the three dialogs, list changes,
// deletions with their Undo, the card and the exports. Bookings own ticket
// files through the shared attachments store; ID warnings read the vault,
// spending the finance payments.
void registerTravel(Router& router, AppContext& context, session::StoreRef<bills::FinanceStore> finance,
                    session::StoreRef<files::AttachmentsStore> files, session::StoreRef<vault::VaultStore> vault);

}  // namespace quorbit
