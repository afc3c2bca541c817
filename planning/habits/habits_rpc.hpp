#pragma once
// Bridge methods of the habits module ("habits.page", "habits.toggleDay", ...).
#include "app/app_context.hpp"
#include "app/router.hpp"

namespace quorbit {

// Joins the habit store to the session's registry and adds the methods.
void registerHabits(Router& router, AppContext& context);

}  // namespace quorbit
