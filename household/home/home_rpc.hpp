#pragma once
#include "app/app_context.hpp"
#include "app/router.hpp"
#include "core/files/attachments_store.hpp"
#include "household/vault/vault_store.hpp"

namespace quorbit {

// home.*: the overview, Upkeep, appliances, meters and contracts, their
// dialogs, the card and the badge. Appliances own files through the shared
// attachments store; their warranties may be vault items.
void registerHome(Router& router, AppContext& context, session::StoreRef<files::AttachmentsStore> files,
                  session::StoreRef<vault::VaultStore> vault);

}  // namespace quorbit
