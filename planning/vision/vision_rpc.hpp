#pragma once
// The vision module's place in the session: its store, the seeding of the
// default life areas after each load, its tables in the backup, and the
// bridge methods "vision.*" (which read and create goals).
#include "app/app_context.hpp"
#include "app/router.hpp"
#include "core/session/store_registry.hpp"
#include "planning/goals/goals_store.hpp"
#include "planning/vision/vision_store.hpp"

namespace quorbit {

session::StoreRef<vision::VisionStore> registerVision(Router& router, AppContext& context);
// The methods, once the goals store they share is joined too.
void registerVisionPages(Router& router, AppContext& context, session::StoreRef<vision::VisionStore> vision,
                         session::StoreRef<goals::GoalsStore> goals);

}  // namespace quorbit
