// The tasks bridge methods through the real router and core thread.
#include <gtest/gtest.h>

#include "app/testing/bridge_test.hpp"

namespace quorbit {
namespace {

// Starts each test with a session already set up and unlocked, so a refusal comes from the
// parameters or from a lock the test makes itself. Answers are read through result() and refusals
// through error(), both as JSON.
class TasksBridge : public testing::BridgeTest {
 protected:
  TasksBridge() { setUpUnlocked(); }
  // Hands back only the new task's id, since the later calls address the task by it.
  std::string add(const std::string& title) { return result("tasks.quickAdd", {{"title", title}})["id"]; }
};

TEST_F(TasksBridge, DuplicateAnswersTheCopyAndItsNotice) {
  // Covers the three outcomes: a copy under its own id, an id that matches no task, which answers
  // a sentence, and a missing id, which names the field.
  const std::string id = add("Book flights");
  const json copy = result("tasks.duplicate", {{"id", id}});
  EXPECT_EQ(copy["notice"], "Task duplicated");
  EXPECT_NE(copy["id"], id);
  // Read back by the copy's own id, which proves that it was stored and not just answered.
  EXPECT_EQ(result("tasks.get", {{"id", copy["id"]}})["title"], "Book flights (copy)");
  EXPECT_EQ(error("tasks.duplicate", {{"id", "gone"}})["message"], "That task no longer exists.");
  EXPECT_EQ(error("tasks.duplicate", json::object())["field"], "id");
}

TEST_F(TasksBridge, BadParametersAnswerOneSentence) {
  const std::string id = add("Call");
  EXPECT_EQ(error("tasks.update", {{"id", id}, {"changes", {{"dueDate", "someday"}}}})["message"],
            "Pick a valid due date.");
  // The changes must be an object; plain text in their place is refused under the parameter's own
  // name.
  EXPECT_EQ(error("tasks.update", {{"id", id}, {"changes", "title"}})["field"], "changes");
  // A negative limit has to be refused before it reaches the page code, where the limit is an
  // unsigned size and -1 would become a huge number.
  EXPECT_EQ(error("tasks.view", {{"view", "all"}, {"limit", -1}})["field"], "limit");
  EXPECT_EQ(error("tasks.restoreTasks", {{"tasks", 5}})["field"], "tasks");
  // Good input is tidied on the way in: the spaces around the title go, and "#home" is kept as
  // "home".
  const json created = result("tasks.create", {{"task", {{"title", " Plan "}, {"tags", {"#home"}}}}});
  EXPECT_EQ(created["title"], "Plan");
  EXPECT_EQ(created["tags"], json({"home"}));
}

// "Clear all" deletes every task the completed view shows with its tag
// filter, also beyond the rows sent, and one Undo brings exactly those back.
TEST_F(TasksBridge, ClearAllOfTheCompletedViewTakesEveryShownTaskAndUndoesOnce) {
  std::vector<std::string> done;
  for (int i = 0; i < 4; ++i) {
    done.push_back(add("Done " + std::to_string(i)));
    // Tasks 0 to 2 get the tag and task 3 stays without it, so a clear filtered by "home" must
    // take three of the four completed tasks.
    if (i < 3) result("tasks.update", {{"id", done.back()}, {"changes", {{"tags", {"home"}}}}});
    result("tasks.toggleComplete", {{"id", done.back()}});
  }
  const std::string open = add("Open");
  // With a limit of 1 the page sends one row while three tasks match, so the 3 in the confirmation
  // and the notice cannot come from the rows sent.
  const json page = result("tasks.view", {{"view", "completed"}, {"tag", "home"}, {"limit", 1}});
  EXPECT_TRUE(page["canClearAll"].get<bool>());
  EXPECT_FALSE(page.contains("allIds")) << "the page never holds every id";
  EXPECT_EQ(page["shown"], 1);
  EXPECT_EQ(result("tasks.clearConfirmation", {{"tag", "home"}})["title"], "Delete 3 tasks?");
  EXPECT_EQ(result("tasks.clearCompleted", {{"tag", "home"}})["notice"], "3 tasks deleted");
  EXPECT_EQ(result("tasks.view", {{"view", "completed"}})["total"], 1) << "the untagged one stays";
  EXPECT_EQ(result("tasks.get", {{"id", open}})["title"], "Open");
  EXPECT_EQ(result("tasks.undoClear", json::object())["notice"], "3 tasks restored");
  EXPECT_EQ(result("tasks.view", {{"view", "completed"}})["total"], 4);
  EXPECT_EQ(error("tasks.undoClear", json::object())["message"], "Could not undo.") << "one Undo only";
  // This clear has no tag and takes all four completed tasks, so there is something to undo when
  // the session locks. Unlocking again must not bring that undo back.
  result("tasks.clearCompleted", json::object());
  result("session.lock", json::object());
  result("session.unlock", {{"password", "12345678"}});
  EXPECT_EQ(error("tasks.undoClear", json::object())["message"], "Could not undo.") << "nothing kept past a lock";
  // No completed task is left by now, and a confirmation for nothing answers an error instead of
  // offering to delete 0 tasks.
  EXPECT_EQ(error("tasks.clearConfirmation", {{"tag", "work"}})["message"], "That task no longer exists.");
}

TEST_F(TasksBridge, SavingAMonthlyTaskUnchangedKeepsItsAnchorDay) {
  // February 2026 ends on the 28th, so this is a day 31 series resting on a shorter month: the due
  // day and the anchor day differ.
  const json task = result(
      "tasks.create",
      {{"task",
        {{"title", "Rent"},
         {"dueDate", "2026-02-28"},
         {"recurrence", {{"freq", "monthly"}, {"interval", 1}, {"anchorDay", 31}, {"end", {{"type", "never"}}}}}}}});
  const std::string id = task["id"];
  // The form has no field for the anchor day. The calls below therefore pass the taskId along, so
  // that the check can take day 31 from the stored task.
  json form = result("tasks.editor", {{"taskId", id}})["form"];
  EXPECT_EQ(result("tasks.checkForm", {{"taskId", id}, {"form", form}})["recurrenceLine"],
            "Every month on day 31. When you complete it, the next one is created automatically.");
  EXPECT_EQ(result("tasks.saveForm", {{"taskId", id}, {"form", form}})["notice"], "Task saved");
  EXPECT_EQ(result("tasks.get", {{"id", id}})["repeat"], "Every month on day 31");

  // Moving the due date ends the kept anchor: 15 March makes it a day 15 series.
  form["dueDate"] = "2026-03-15";
  result("tasks.saveForm", {{"taskId", id}, {"form", form}});
  EXPECT_EQ(result("tasks.get", {{"id", id}})["repeat"], "Every month on day 15");
}

TEST_F(TasksBridge, RestoreNamesHowManyTasksCameBack) {
  const json removed = result("tasks.deleteTasks", {{"ids", {add("Call"), add("Write")}}});
  EXPECT_EQ(removed["notice"], "2 tasks deleted");
  // The delete answers the removed tasks themselves, and the restore takes them back in the same
  // form.
  EXPECT_EQ(result("tasks.restoreTasks", {{"tasks", removed["removed"]}})["notice"], "2 tasks restored");
  const json one = result("tasks.deleteTasks", {{"ids", {add("Read")}}});
  EXPECT_EQ(result("tasks.restoreTasks", {{"tasks", one["removed"]}})["notice"], "Task restored");
}

TEST_F(TasksBridge, ReadsAreRefusedWhileLocked) {
  // The ids are collected before the lock, so the calls below are valid and can fail only because
  // of the lock.
  const std::string id = add("Private plan");
  const std::string listId = result("tasks.createList", {{"name", "Work"}})["id"];
  result("session.lock");
  const std::pair<const char*, json> reads[] = {
      {"tasks.overview", json::object()},
      {"tasks.view", {{"view", "all"}}},
      {"tasks.counts", json::object()},
      {"tasks.dashboard", json::object()},
      {"tasks.get", {{"id", id}}},
      {"tasks.editor", {{"taskId", id}}},
      {"tasks.editor", {{"view", "inbox"}}},
      {"tasks.listEditor", {{"listId", listId}}},
      {"tasks.listEditor", json::object()},
      {"tasks.deleteConfirmation", {{"ids", {id}}}},
      {"tasks.deleteListConfirmation", {{"listId", listId}}},
  };
  for (const auto& [method, params] : reads) {
    EXPECT_EQ(error(method, params)["message"], "Quorbit is locked. Unlock it to make changes.") << method;
  }
  // The same read works again after unlocking, so the lock held the task back without losing it.
  result("session.unlock", {{"password", "12345678"}});
  EXPECT_EQ(result("tasks.get", {{"id", id}})["title"], "Private plan");
}

}  // namespace
}  // namespace quorbit
