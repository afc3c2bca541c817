#pragma once
// A goals store over a real quorapp.sqlite in a fresh temporary folder, with
// a frozen clock at the fixture instant, and the tasks and habits
// stores it links to. The tasks live in a database of their own, so a test
// can fail the goals' writes alone.
#include <gtest/gtest.h>

#include <memory>

#include "core/testing/temp_database.hpp"
#include "planning/goals/goal_links.hpp"
#include "planning/goals/goals_store.hpp"

namespace quorbit::goals::testing {

class GoalsStoreTest : public ::testing::Test, protected quorbit::testing::TempDatabase {
 protected:
  GoalsStoreTest() {
    store = std::make_unique<GoalsStore>(*db, clock);
    store->load(key);
    tasksDb = db::Database::openInFolder(tasksFolder.folder, clock);
    tasks = std::make_unique<tasks::TasksStore>(*tasksDb, clock);
    tasks->load(key);
    habits = std::make_unique<habits::HabitsStore>(*db, clock);
    habits->load(key);
  }
  ~GoalsStoreTest() override {
    store.reset();
    tasks.reset();
    habits.reset();
    tasksDb.reset();
  }

  Goal create(const std::string& title) {
    GoalInput input;
    input.title = title;
    return store->createGoal(std::move(input));
  }
  StoreLinks links() const { return StoreLinks(*tasks, *habits, reading, today, zone); }
  std::unique_ptr<GoalsStore> reloaded() {
    auto other = std::make_unique<GoalsStore>(*db, clock);
    other->load(key);
    return other;
  }

  const std::string today = "2026-03-10";
  const Zone zone{"Europe/Amsterdam"};
  quorbit::testing::TempFolder tasksFolder;
  std::unique_ptr<db::Database> tasksDb;
  std::unique_ptr<GoalsStore> store;
  std::unique_ptr<tasks::TasksStore> tasks;
  std::unique_ptr<habits::HabitsStore> habits;
  NoReading reading;
};

}  // namespace quorbit::goals::testing
