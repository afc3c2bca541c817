#pragma once
// Bridge methods of sync ("sync.status", "sync.connect", ...) and the
// `sync` event. Rounds run on a worker thread; timers on the core loop.
#include "app/app_context.hpp"
#include "app/router.hpp"

namespace quorbit {

void registerSync(Router& router, AppContext& context);

}  // namespace quorbit
