#pragma once
// Bridge methods of the tasks module ("tasks.view", "tasks.toggleComplete", ...).
#include "app/app_context.hpp"
#include "app/router.hpp"
#include "core/session/store_registry.hpp"
#include "planning/tasks/tasks_store.hpp"

namespace quorbit {

// Joins the tasks store to the session's registry and adds the methods; the
// store is handed back for the modules that link to it.
session::StoreRef<tasks::TasksStore> registerTasks(Router& router, AppContext& context);

}  // namespace quorbit
