#pragma once
// Bridge methods of the habits module ("habits.page", "habits.toggleDay", ...).
#include "app/app_context.hpp"
#include "app/router.hpp"
#include "core/session/store_registry.hpp"
#include "planning/habits/habits_store.hpp"

namespace quorbit {

// Joins the habit store to the session's registry and adds the methods; the
// store is handed back for the modules that link to it.
session::StoreRef<habits::HabitsStore> registerHabits(Router& router, AppContext& context);

}  // namespace quorbit
