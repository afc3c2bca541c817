/*
 * Chooses between keeping, retitling, deleting and creating the linked task, by whether the stored
 * id still finds a task, whether that task is completed, and what the wish asks for. An id that
 * finds nothing counts as no link.
 */
#include "household/career/reminder_link.hpp"

#include "core/text/unicode.hpp"

namespace quorbit::career {

std::optional<std::string> linkReminder(stores::Batch& batch, tasks::TasksStore& tasks,
                                        const std::optional<std::string>& taskId, const ReminderWish& wish,
                                        std::vector<tasks::Task>* removed) {
  const tasks::Task* linked = taskId ? tasks.findTask(*taskId) : nullptr;
  if (!wish.wanted()) {
    if (!linked) return std::nullopt;
    if (linked->completed) return taskId;  // a done reminder stays as a record of the step
    auto gone = tasks.stageRemoval(batch, std::vector<std::string>{linked->id});
    if (removed) removed->insert(removed->end(), gone.begin(), gone.end());
    return std::nullopt;
  }
  // Cut before comparing: a longer wished title would otherwise differ from its stored, cut form
  // on each save.
  const std::string title = texts::cutToChars(*wish.title, tasks::kTitleMax);
  if (linked && !linked->completed) {
    if (linked->title != title || linked->dueDate != wish.dueDate)
      tasks.stageRetitle(batch, linked->id, title, *wish.dueDate);
    return taskId;
  }
  // A completed task that still matches is kept; a new title or date leaves it alone and creates
  // another.
  if (linked && linked->title == title && linked->dueDate == wish.dueDate) return taskId;
  tasks::TaskInput input;
  input.title = title;
  input.notes = wish.notes;
  input.tags = {"career"};
  input.dueDate = wish.dueDate;
  return tasks.stageCreate(batch, std::move(input)).id;
}

}  // namespace quorbit::career
