#pragma once
// Bridge methods of the meals module ("meals.recipes", "meals.makeList", ...).
#include "app/app_context.hpp"
#include "app/router.hpp"

namespace quorbit {

// Joins the meals store to the session's registry and the backup, and adds the methods.
void registerMeals(Router& router, AppContext& context);

}  // namespace quorbit
