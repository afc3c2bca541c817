#pragma once
// Bridge methods of the career module ("career.board", "career.moveApplication", ...).
#include "app/app_context.hpp"
#include "app/router.hpp"
#include "core/session/store_registry.hpp"
#include "planning/tasks/tasks_store.hpp"

namespace quorbit {

// Joins the career store to the session's registry, the backup and the
// exports, and adds the methods; reminder tasks go through the tasks store.
void registerCareer(Router& router, AppContext& context, session::StoreRef<tasks::TasksStore> tasks);

}  // namespace quorbit
