#pragma once
#include "app/app_context.hpp"
#include "app/router.hpp"

namespace quorbit {

// session.status / init / setup / unlock / lock / changePassword /
// eraseEverything, and the pages' activity and visibility reports.
void registerSession(Router& router, AppContext& context);

}  // namespace quorbit
