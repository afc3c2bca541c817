#pragma once
// The reminder task link: at most one task in Tasks per application or
// course, kept in step with what the record wants. Staged into the caller's
// batch with the record itself, so a failed write leaves neither a task
// without its link nor a link to nothing.
#include <optional>
#include <string>
#include <vector>

#include "core/stores/batch.hpp"
#include "household/career/application_rules.hpp"
#include "planning/tasks/tasks_store.hpp"

namespace quorbit::career {

// Answers the task id to keep (none when the link is cleared). A task it
// deletes is added to `removed` when given.
std::optional<std::string> linkReminder(stores::Batch& batch, tasks::TasksStore& tasks,
                                        const std::optional<std::string>& taskId, const ReminderWish& wish,
                                        std::vector<tasks::Task>* removed = nullptr);

}  // namespace quorbit::career
