// The tasks bridge methods through the real router and core thread.
#include <gtest/gtest.h>

#include "app/testing/bridge_test.hpp"

namespace quorbit {
namespace {

class TasksBridge : public testing::BridgeTest {
 protected:
  TasksBridge() { setUpUnlocked(); }
  std::string add(const std::string& title) { return result("tasks.quickAdd", {{"title", title}})["id"]; }
};

TEST_F(TasksBridge, DuplicateAnswersTheCopyAndItsNotice) {
  const std::string id = add("Book flights");
  const json copy = result("tasks.duplicate", {{"id", id}});
  EXPECT_EQ(copy["notice"], "Task duplicated");
  EXPECT_NE(copy["id"], id);
  EXPECT_EQ(result("tasks.get", {{"id", copy["id"]}})["title"], "Book flights (copy)");
  EXPECT_EQ(error("tasks.duplicate", {{"id", "gone"}})["message"], "That task no longer exists.");
  EXPECT_EQ(error("tasks.duplicate", json::object())["field"], "id");
}

TEST_F(TasksBridge, BadParametersAnswerOneSentence) {
  const std::string id = add("Call");
  EXPECT_EQ(error("tasks.update", {{"id", id}, {"changes", {{"dueDate", "someday"}}}})["message"],
            "Pick a valid due date.");
  EXPECT_EQ(error("tasks.update", {{"id", id}, {"changes", "title"}})["field"], "changes");
  EXPECT_EQ(error("tasks.view", {{"view", "all"}, {"limit", -1}})["field"], "limit");
  EXPECT_EQ(error("tasks.restoreTasks", {{"tasks", 5}})["field"], "tasks");
  const json created = result("tasks.create", {{"task", {{"title", " Plan "}, {"tags", {"#home"}}}}});
  EXPECT_EQ(created["title"], "Plan");
  EXPECT_EQ(created["tags"], json({"home"}));
}

TEST_F(TasksBridge, ClearAllOfTheCompletedViewNamesEveryTaskBeyondTheRowsSent) {
  for (int i = 0; i < 3; ++i) result("tasks.toggleComplete", {{"id", add("Done " + std::to_string(i))}});
  const json page = result("tasks.view", {{"view", "completed"}, {"limit", 1}});
  EXPECT_TRUE(page["canClearAll"].get<bool>());
  EXPECT_EQ(page["allIds"].size(), 3u);
  EXPECT_EQ(page["shown"], 1);
}

}  // namespace
}  // namespace quorbit
