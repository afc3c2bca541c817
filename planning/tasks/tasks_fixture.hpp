#pragma once
// A tasks store over a real quorapp.sqlite in a fresh temporary folder, with
// a frozen clock (2026-03-10, 13:00 in Amsterdam) and the default settings.
#include <gtest/gtest.h>

#include <memory>

#include "core/settings/formatter.hpp"
#include "core/testing/temp_database.hpp"
#include "planning/tasks/tasks_store.hpp"

namespace quorbit::tasks::testing {

using nlohmann::json;

// A tasks store over a real quorapp.sqlite in a fresh folder, frozen clock.
class TasksStoreTest : public ::testing::Test, protected quorbit::testing::TempDatabase {
 protected:
  // Its rows name the days around Tuesday 10 March 2026.
  TasksStoreTest() : TempDatabase(quorbit::testing::at("2026-03-10T12:00:00.000Z")) {
    store = std::make_unique<TasksStore>(*db, clock, &notifier);
    notifier.addListener([this](const std::vector<std::string>& tables) {
      for (const auto& t : tables) notices.push_back(t);
    });
    store->load(key);
  }
  ~TasksStoreTest() override { store.reset(); }

  // A task from bridge-style input.
  Task create(const json& input) { return store->createTask(taskInputFromJson(input)); }
  Task daily(const std::string& due, json end = {{"type", "never"}}) {
    return create({{"title", "Water plants"},
                   {"dueDate", due},
                   {"recurrence", {{"freq", "daily"}, {"interval", 1}, {"end", end}}}});
  }
  std::unique_ptr<TasksStore> reloaded() {
    auto other = std::make_unique<TasksStore>(*db, clock);
    other->load(key);
    return other;
  }

  const std::string today = "2026-03-10";
  stores::StoreNotifier notifier;
  std::vector<std::string> notices;
  std::unique_ptr<TasksStore> store;
  Settings settings;
  Formatter formatter{settings, clock};
};

}  // namespace quorbit::tasks::testing
