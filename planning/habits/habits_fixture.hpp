#pragma once
// A habit store over a real quorapp.sqlite in a fresh temporary folder, with
// a frozen clock (2026-03-10, 13:00 in Amsterdam) and the default settings.
#include <gtest/gtest.h>

#include <memory>

#include "core/settings/formatter.hpp"
#include "core/testing/temp_database.hpp"
#include "planning/habits/habits_store.hpp"

namespace quorbit::habits::testing {

class HabitsStoreTest : public ::testing::Test, protected quorbit::testing::TempDatabase {
 protected:
  // Its rows name the days around Tuesday 10 March 2026.
  HabitsStoreTest() : TempDatabase(quorbit::testing::at("2026-03-10T12:00:00.000Z")) {
    store = std::make_unique<HabitsStore>(*db, clock);
    store->load(key);
  }
  ~HabitsStoreTest() override { store.reset(); }

  Habit create(const std::string& name, Schedule schedule = {}) {
    HabitInput input;
    input.name = name;
    input.schedule = std::move(schedule);
    return store->createHabit(std::move(input));
  }
  std::unique_ptr<HabitsStore> reloaded() {
    auto other = std::make_unique<HabitsStore>(*db, clock);
    other->load(key);
    return other;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const Habit& habit : store->items()) out.push_back(habit.name);
    return out;
  }

  const std::string today = "2026-03-10";
  std::unique_ptr<HabitsStore> store;
  Settings settings;
  Formatter formatter{settings, clock};
};

}  // namespace quorbit::habits::testing
