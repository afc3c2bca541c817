#pragma once
// A tasks store over a real quorapp.sqlite in a fresh temporary folder, with
// a frozen clock (2026-03-10, 13:00 in Amsterdam) and the default settings.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>

#include "core/crypto/key_vault.hpp"
#include "core/settings/formatter.hpp"
#include "planning/tasks/tasks_store.hpp"

namespace quorbit::tasks::testing {

using nlohmann::json;

// A tasks store over a real quorapp.sqlite in a fresh folder, frozen clock.
class TasksStoreTest : public ::testing::Test {
 protected:
  TasksStoreTest() {
    std::random_device random;
    folder = std::filesystem::temp_directory_path() / ("quorbit-tasks-" + std::to_string(random()));
    std::filesystem::create_directories(folder);
    db = db::Database::openInFolder(folder, clock);
    store = std::make_unique<TasksStore>(*db, clock, &notifier);
    notifier.addListener([this](const std::vector<std::string>& tables) {
      for (const auto& t : tables) notices.push_back(t);
    });
    store->load(key);
  }
  ~TasksStoreTest() override {
    store.reset();
    db.reset();
    std::filesystem::remove_all(folder);
  }

  Task daily(const std::string& due, json end = {{"type", "never"}}) {
    return store->createTask(
        {{"title", "Water plants"}, {"dueDate", due}, {"recurrence", {{"freq", "daily"}, {"interval", 1}, {"end", end}}}});
  }
  std::unique_ptr<TasksStore> reloaded() {
    auto other = std::make_unique<TasksStore>(*db, clock);
    other->load(key);
    return other;
  }

  std::filesystem::path folder;
  ManualClock clock{1773144000000};  // 2026-03-10T12:00:00Z
  const std::string today = "2026-03-10";
  crypto::DataKeyPtr key = crypto::createDataKey("pw", 1000).key;
  std::unique_ptr<db::Database> db;
  stores::StoreNotifier notifier;
  std::vector<std::string> notices;
  std::unique_ptr<TasksStore> store;
  Settings settings;
  Formatter formatter{settings, clock};
};


}  // namespace quorbit::tasks::testing
