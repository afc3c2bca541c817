#pragma once
#include "app/app_context.hpp"
#include "app/router.hpp"
#include "core/files/attachments_store.hpp"

namespace quorbit {

// attachments.*: the shared file list of every record with `attachmentIds`.
// Owners (vault items, appliances, bookings) register with the store this
// answers; the screen names a record by {table, id}.
session::StoreRef<files::AttachmentsStore> registerAttachments(Router& router, AppContext& context);

}  // namespace quorbit
