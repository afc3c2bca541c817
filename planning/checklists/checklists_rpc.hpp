#pragma once
// Bridge methods of the checklists module ("checklists.page", "checklists.start", ...)
// and the scheduler that starts repeating templates whatever page is open.
#include "app/app_context.hpp"
#include "app/router.hpp"

namespace quorbit {

void registerChecklists(Router& router, AppContext& context);

}  // namespace quorbit
