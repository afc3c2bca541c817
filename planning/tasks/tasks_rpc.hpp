#pragma once
// Bridge methods of the tasks module ("tasks.view", "tasks.toggleComplete", ...).
#include "app/app_context.hpp"
#include "app/router.hpp"

namespace quorbit {

// Joins the tasks store to the session's registry and adds the methods.
void registerTasks(Router& router, AppContext& context);

}  // namespace quorbit
