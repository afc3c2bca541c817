// Tasks and lists: three lists and thirteen tasks around today, placed after
// the user's own. Undo moves the user's tasks out of a sample list into the
// Inbox before the list goes.
#include "shell/sample/sample_steps.hpp"

namespace quorbit::sample {
namespace {

// The end rule defaults to never. An empty weekdays vector is still written, as an empty array.
json weekly(std::vector<int> weekdays, int interval = 1, json end = {{"type", "never"}}) {
  return {{"freq", "weekly"}, {"interval", interval}, {"weekdays", std::move(weekdays)}, {"end", std::move(end)}};
}

json subtasks(std::initializer_list<std::pair<const char*, bool>> items) {
  // Starting from an explicit array makes an empty input give [] and not null.
  json list = json::array();
  for (const auto& [title, done] : items) list.push_back({{"title", title}, {"done", done}});
  return list;
}

// Adds the lists first, because draft.add answers the new id and the tasks need it as their
// listId.
void addTasksSample(SampleDraft& draft) {
  // Read once and then counted up locally: if it answers 4, the three lists get 4, 5 and 6.
  double listOrder = draft.nextOrder("lists");
  const auto list = [&](const char* name, const char* color) {
    return draft.add("lists", {{"name", name}, {"color", color}, {"order", listOrder++}});
  };
  const std::string personal = list("Personal", "#0A84FF");
  const std::string work = list("Work", "#FF9F0A");
  const std::string groceries = list("Groceries", "#30D158");

  double order = draft.nextOrder("tasks");
  // Stamps the next order number on each task, so the sequence of the calls below is the sequence
  // of the tasks. Moving a call changes its place.
  const auto task = [&](json fields) {
    fields["order"] = order++;
    draft.add("tasks", std::move(fields));
  };
  // Kept in a variable because the plant task needs it twice, as its due date and as the source of
  // its anchor day.
  const std::string dayPlus3 = draft.day(3);
  task({{"title", "Reply to accountant"},
        {"listId", work},
        {"priority", "high"},
        {"dueDate", draft.day(0)},
        {"dueTime", "10:00"},
        {"notes", "Send the receipts for last quarter."}});
  task({{"title", "Weekly planning"},
        {"listId", work},
        {"dueDate", draft.day(0)},
        {"dueTime", "16:30"},
        {"recurrence", weekly({1})}});
  task({{"title", "Read a chapter of a book"},
        {"listId", personal},
        {"dueDate", draft.day(0)},
        {"recurrence", {{"freq", "daily"}, {"interval", 1}, {"end", {{"type", "never"}}}}}});
  // One subtask of four starts done, so the task shows partial progress.
  task({{"title", "Clean the kitchen"},
        {"listId", personal},
        {"dueDate", draft.day(0)},
        {"subtasks", subtasks({{"Empty the dishwasher", true},
                               {"Wipe the counters", false},
                               {"Clean the hob", false},
                               {"Take out the bins", false}})}});
  // This task and the photo backup are due before today and not completed, so the sample contains
  // overdue work.
  task({{"title", "Renew passport"},
        {"listId", personal},
        {"priority", "high"},
        {"dueDate", draft.day(-1)},
        {"notes", "Book an appointment at the town hall."}});
  task({{"title", "Back up photos"}, {"listId", personal}, {"priority", "medium"}, {"dueDate", draft.day(-2)}});
  task({{"title", "Go for a run"}, {"listId", personal}, {"dueDate", draft.day(1)}, {"recurrence", weekly({1, 3, 5})}});
  task({{"title", "Buy groceries for the week"},
        {"listId", groceries},
        {"dueDate", draft.day(2)},
        {"tags", {"errands"}}});
  // The anchor day is cut from the due date so the two agree: with today 2026-03-05 the date is
  // 2026-03-08, substr(8) gives "08" and std::stoi reads it as decimal 8.
  task({{"title", "Water the plants"},
        {"listId", personal},
        {"dueDate", dayPlus3},
        {"recurrence",
         {{"freq", "monthly"},
          {"interval", 1},
          {"anchorDay", std::stoi(dayPlus3.substr(8))},
          {"end", {{"type", "never"}}}}}});
  task({{"title", "Prepare BTW quarterly return"},
        {"listId", work},
        {"priority", "high"},
        {"dueDate", draft.day(5)},
        {"subtasks",
         subtasks({{"Collect the invoices", false}, {"Check the expenses", false}, {"File the return", false}})}});
  // Repeats every second week without naming weekdays, and is the one sample recurrence that ends,
  // after a count of 6.
  task({{"title", "Clean the bathroom"},
        {"listId", personal},
        {"dueDate", draft.day(7)},
        {"recurrence", weekly({}, 2, {{"type", "afterCount"}, {"count", 6}})}});
  // Has neither a list nor a due date, so the sample also covers a bare task.
  task({{"title", "Plan a weekend away"}, {"notes", "Somewhere by the sea, in spring."}});
  // Completed 26 hours ago, which is yesterday or, when loaded before 02:00, the day before that.
  // Either way it comes after the due date of three days ago.
  task({{"title", "Book a haircut"},
        {"listId", personal},
        {"dueDate", draft.day(-3)},
        {"completed", true},
        {"completedAt", draft.minutesAgo(60 * 26)}});
}

// A task of the user's in a sample list goes to the Inbox, so removing the
// list takes none of their own.
void undoTasksSample(UndoDraft& undo) {
  // Ids of the lists that the sample itself added, taken from its record. Matching on ids and not
  // on names leaves a user's own list called "Work" alone.
  const auto& lists = undo.record().addedTo("lists");
  for (const json& task : undo.current("tasks")) {
    const std::string listId = textOf(task, "listId");
    // Tasks without a list, or in a list the sample did not add, stay as they are.
    if (listId.empty() || std::find(lists.begin(), lists.end(), listId) == lists.end()) continue;
    // The sample's own tasks are not moved, since they are removed together with the rest of the
    // added ids.
    if (undo.record().wasAdded("tasks", textOf(task, "id"))) continue;
    // The task is read through a const reference, so the change is made on a copy. Erasing listId,
    // and not blanking it, is what places the task in the Inbox; its other fields are kept.
    json moved = task;
    moved.erase("listId");
    undo.put("tasks", std::move(moved));
  }
}

}  // namespace

SampleStep tasksSample() { return {"tasks", addTasksSample, undoTasksSample}; }

}  // namespace quorbit::sample
