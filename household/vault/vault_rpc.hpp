#pragma once
#include "app/app_context.hpp"
#include "app/router.hpp"
#include "core/files/attachments_store.hpp"

namespace quorbit {

// vault.*: the Vault page, its dialog, the card and the sidebar count. Its
// items own files through the shared attachments store.
void registerVault(Router& router, AppContext& context, session::StoreRef<files::AttachmentsStore> files);

}  // namespace quorbit
