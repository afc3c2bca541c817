#pragma once
// The vision module's place in the session: its store, the seeding of the
// default life areas after each load, and its tables in the backup.
#include "app/app_context.hpp"
#include "app/router.hpp"
#include "core/session/store_registry.hpp"
#include "planning/vision/vision_store.hpp"

namespace quorbit {

session::StoreRef<vision::VisionStore> registerVision(Router& router, AppContext& context);

}  // namespace quorbit
