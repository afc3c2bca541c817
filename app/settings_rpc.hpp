#pragma once
#include "app/app_context.hpp"
#include "app/router.hpp"

namespace quorbit {

// settings.get / update / reset / appearance / choices: the per-device
// settings record (readable while locked, so the lock screens wear the theme).
void registerSettings(Router& router, AppContext& context);

}  // namespace quorbit
