#pragma once
#include "app/app_context.hpp"
#include "app/router.hpp"
#include "core/files/attachments_store.hpp"
#include "household/vault/vault_store.hpp"

namespace quorbit {

// vault.*: the Vault page, its dialog, the card and the sidebar count. Its
// items own files through the shared attachments store. The store, for the
// modules whose records read or link a vault item (travel, home, wishlist).
session::StoreRef<vault::VaultStore> registerVault(Router& router, AppContext& context,
                                                   session::StoreRef<files::AttachmentsStore> files);

}  // namespace quorbit
