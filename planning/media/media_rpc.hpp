#pragma once
// Bridge methods of Reading & Media ("media.library", "media.setStatus", ...).
#include <memory>

#include "app/app_context.hpp"
#include "app/router.hpp"
#include "core/session/store_registry.hpp"
#include "planning/goals/goals_store.hpp"
#include "planning/media/media_store.hpp"

namespace quorbit {

// Joins the library's store to the session and the backup before goals are
// registered, so goals can read its figures (media::StoreReading).
session::StoreRef<media::MediaStore> addMediaStore(AppContext& context);
// The methods; the library reads the goals a reading goal links to.
void registerMedia(Router& router, AppContext& context, session::StoreRef<media::MediaStore> store,
                   session::StoreRef<goals::GoalsStore> goals);

}  // namespace quorbit
