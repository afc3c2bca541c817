#pragma once
// Bridge methods of the goals module ("goals.list", "goals.saveCheckin", ...).
#include <memory>

#include "app/app_context.hpp"
#include "app/router.hpp"
#include "core/session/store_registry.hpp"
#include "planning/goals/goals_store.hpp"
#include "planning/habits/habits_store.hpp"
#include "planning/tasks/tasks_store.hpp"
#include "planning/vision/vision_store.hpp"

namespace quorbit {

// Joins the goals store to the session's registry and adds the methods;
// goals read and create tasks, and read habits and life areas. `reading`
// gives the library's figures (reading goals, books finished); none without it.
session::StoreRef<goals::GoalsStore> registerGoals(Router& router, AppContext& context,
                                                   session::StoreRef<tasks::TasksStore> tasks,
                                                   session::StoreRef<habits::HabitsStore> habits,
                                                   session::StoreRef<vision::VisionStore> vision,
                                                   std::shared_ptr<const goals::ReadingSource> reading);

}  // namespace quorbit
