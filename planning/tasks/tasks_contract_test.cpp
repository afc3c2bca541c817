// Every tasks view, called through the real router in the states its screens
// meet, answers exactly the shape tasks_view_shapes.cpp declares.
#include "app/testing/view_contract_test.hpp"

namespace quorbit {
namespace {

// One row of the call table. A method may appear in several rows, since its answer differs with
// the state it is asked in.
struct ViewCall {
  const char* method;
  json params;
};

// Seeds the store so that the views have something to show: a task due today with nearly every
// field filled, one long overdue, one far ahead, several without a list, and a completed one
// inside the list.
class TasksContract : public testing::ViewContractTest {
 protected:
  TasksContract() {
    call("session.setup", {{"password", "12345678"}});
    // The day comes from the app itself, so the task due on it lands in the today view under the
    // clock the core uses.
    today = call("format.context")["today"];
    listId = call("tasks.createList", {{"name", "Home"}, {"color", "#30D158"}})["id"];
    repeatingId = create(
        {{"title", "Water the plants"},
         {"notes", "Balcony first\nthen the kitchen"},
         {"listId", listId},
         {"priority", "high"},
         {"tags", {"garden"}},
         {"dueDate", today},
         {"dueTime", "08:30"},
         {"recurrence", {{"freq", "weekly"}, {"interval", 2}, {"weekdays", {1, 4}}, {"end", {{"type", "never"}}}}},
         {"subtasks", {{{"title", "Fill the can"}, {"done", true}}, {{"title", "Check the soil"}, {"done", false}}}}});
    // A date far in the past keeps this one overdue, and 2999 keeps the next one upcoming. This
    // series ends after a count, where the first never ends.
    create({{"title", "Renew the passport"},
            {"dueDate", "2000-01-03"},
            {"recurrence", {{"freq", "monthly"}, {"interval", 1}, {"end", {{"type", "afterCount"}, {"count", 3}}}}}});
    create({{"title", "Book the dentist"}, {"dueDate", "2999-06-01"}, {"listId", listId}});
    // With the three tasks above, these six make nine open ones, so the "all" view with a limit of
    // 3 has more tasks than it sends.
    for (int i = 0; i < 6; ++i) call("tasks.quickAdd", {{"title", "Errand " + std::to_string(i)}, {"forToday", true}});
    // Completed inside the list, it gives a row both to the completed view and to the completed
    // section of the list's page.
    const std::string done = create({{"title", "Buy bulbs"}, {"listId", listId}});
    call("tasks.toggleComplete", {{"id", done}});
  }
  std::string create(json task) { return call("tasks.create", {{"task", std::move(task)}})["id"]; }

  std::string today, listId, repeatingId;
};

TEST_F(TasksContract, EveryViewAnswersItsDeclaredShape) {
  // Read before the operations below change the task. Its form serves twice, in the check within
  // the table and in a later save.
  const json editor = view("tasks.editor", {{"taskId", repeatingId}});
  // The rows reach the different branches of a view page: a smart view, a list, a list that does
  // not exist, a tag with and without tasks, and a search with and without hits. The second form
  // check sends a bad title, time and interval, so the answer with errors is covered too.
  const ViewCall calls[] = {
      {"tasks.overview", json::object()},
      {"tasks.view", {{"view", "today"}}},
      {"tasks.view", {{"view", "upcoming"}}},
      {"tasks.view", {{"view", "overdue"}}},
      {"tasks.view", {{"view", "all"}, {"limit", 3}}},
      {"tasks.view", {{"view", "inbox"}}},
      {"tasks.view", {{"view", "completed"}}},
      {"tasks.view", {{"listId", listId}}},
      {"tasks.view", {{"view", "all"}, {"tag", "garden"}}},
      {"tasks.view", {{"view", "inbox"}, {"tag", "nothing"}}},
      {"tasks.view", {{"view", "today"}, {"q", "plants"}}},
      {"tasks.view", {{"view", "today"}, {"q", "zebra"}}},
      {"tasks.view", {{"listId", "no-such-list"}}},
      {"tasks.get", {{"id", repeatingId}}},
      {"tasks.counts", json::object()},
      {"tasks.dashboard", json::object()},
      {"tasks.editor", {{"view", "today"}}},
      {"tasks.editor", {{"listId", listId}}},
      {"tasks.checkForm", {{"form", editor["form"]}}},
      {"tasks.checkForm", {{"form", {{"title", ""}, {"time", "25:99"}, {"repeat", "custom"}, {"interval", "x"}}}}},
      {"tasks.listEditor", json::object()},
      {"tasks.listEditor", {{"listId", listId}}},
      {"tasks.deleteConfirmation", {{"ids", {repeatingId}}}},
      {"tasks.deleteConfirmation", {{"ids", {repeatingId, repeatingId}}}},
      {"tasks.deleteListConfirmation", {{"listId", listId}}},
  };
  // The reads run before the operations, because those take away the seeded state that the table
  // relies on.
  for (const auto& c : calls) view(c.method, c.params);

  // The operations, each answer checked by call().
  const std::string subtaskId = view("tasks.get", {{"id", repeatingId}})["subtasks"][0]["id"];
  // The subtasks were sent without ids, so this one has to be read from the stored task first.
  call("tasks.toggleSubtask", {{"id", repeatingId}, {"subtaskId", subtaskId}});
  call("tasks.setCompleted", {{"id", repeatingId}, {"completed", false}});
  call("tasks.reorderTasks", {{"ids", {repeatingId}}});
  // Ends the series on a date, the one kind of end the seeded tasks do not have.
  call("tasks.update",
       {{"id", repeatingId},
        {"changes",
         {{"recurrence",
           {{"freq", "daily"}, {"interval", 1}, {"end", {{"type", "onDate"}, {"date", "2999-01-01"}}}}}}}});
  call("tasks.update",
       {{"id", repeatingId}, {"changes", {{"listId", nullptr}, {"dueDate", nullptr}, {"recurrence", nullptr}}}});
  // The form still holds the list, due date and rule from before the two updates, so saving it
  // puts them back on the task.
  call("tasks.saveForm", {{"taskId", repeatingId}, {"form", editor["form"]}});
  json fresh = view("tasks.editor", {{"view", "today"}})["form"];
  fresh["title"] = "Call the plumber";
  // No taskId goes with this form, so it is saved as a new task.
  call("tasks.saveForm", {{"form", fresh}});
  call("tasks.updateList", {{"id", listId}, {"name", "House"}});
  call("tasks.reorderLists", {{"ids", {listId}}});
  const std::string copy = call("tasks.duplicate", {{"id", repeatingId}})["id"];
  // The copy is deleted and restored from the delete's own answer. It keeps its id, which the next
  // call uses to complete it.
  call("tasks.restoreTasks", {{"tasks", call("tasks.deleteTasks", {{"ids", {copy}}})["removed"]}});
  call("tasks.setCompleted", {{"id", copy}, {"completed", true}});
  // The order matters: the confirmation needs completed tasks to count, and the undo needs a clear
  // before it.
  view("tasks.clearConfirmation", json::object());
  call("tasks.clearCompleted", json::object());
  call("tasks.undoClear", json::object());
  const json removed = call("tasks.deleteList", {{"listId", listId}});
  call("tasks.restoreList", {{"list", removed["list"]}, {"tasks", removed["tasks"]}});
  // Stays last, since it looks back over the calls made so far for a tasks view that was left out.
  expectEveryViewCalled("tasks.");
}

TEST_F(TasksContract, AnEmptyStoreAnswersTheSameShapes) {
  call("tasks.deleteList", {{"listId", listId}});
  // The "all" view has a single group, and a limit of 100 is far above the nine seeded open tasks,
  // so groups[0] holds every open task.
  const json open = view("tasks.view", {{"view", "all"}, {"limit", 100}});
  json ids = json::array();
  for (const auto& row : open["groups"][0]["tasks"]) ids.push_back(row["id"]);
  call("tasks.deleteTasks", {{"ids", ids}});
  // With no open tasks left, the views of open tasks answer with their empty state in place of
  // rows, and the shape must still hold.
  for (const char* name : {"today", "upcoming", "overdue", "all", "inbox", "completed"})
    view("tasks.view", {{"view", name}});
  view("tasks.dashboard");
  view("tasks.overview");
  view("tasks.counts");
}

}  // namespace
}  // namespace quorbit
