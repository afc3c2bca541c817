#pragma once
// Tasks as link picker options (goals and deadlines link tasks): the open
// ones plus the completed ones already linked (struck through), each hinted
// with its list or "Inbox" and its relative due day.
#include <span>
#include <string>

#include <nlohmann/json.hpp>

#include "core/settings/formatter.hpp"
#include "planning/tasks/tasks_store.hpp"

namespace quorbit::tasks {

nlohmann::json taskLinkOptions(const TasksStore& store, const Formatter& formatter,
                               std::span<const std::string> linked);

}  // namespace quorbit::tasks
