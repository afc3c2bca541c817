/*
 * Builds the picker's options in the store's order, reading the store without changing it.
 */
#include "planning/tasks/task_link_options.hpp"

#include <algorithm>

#include "core/views/link_picker.hpp"
#include "planning/tasks/task_display.hpp"

namespace quorbit::tasks {

nlohmann::json taskLinkOptions(const TasksStore& store, const Formatter& formatter,
                               std::span<const std::string> linked) {
  // One context serves the whole loop, so tasks due on the same day share the cached words.
  const RowContext display(store, formatter);
  nlohmann::json options = nlohmann::json::array();
  for (const Task& task : store.tasks()) {
    // Completed tasks already linked must stay in, or the picker could not show or unlink them.
    if (task.completed && std::find(linked.begin(), linked.end(), task.id) == linked.end()) continue;
    // A list id the store cannot find falls back to "Inbox".
    const TaskList* list = task.listId ? store.findList(*task.listId) : nullptr;
    std::string hint = list ? list->name : "Inbox";
    if (task.dueDate) hint += " · " + display.relativeDay(*task.dueDate);
    options.push_back(views::linkOption(task.id, task.title, hint, nullptr, task.completed));
  }
  return options;
}

}  // namespace quorbit::tasks
