#pragma once
// A deadlines store over a real quorapp.sqlite in a fresh temporary folder,
// with a frozen clock at the fixture instant (core/testing/test_now.hpp).
#include <gtest/gtest.h>

#include <memory>

#include "core/testing/temp_database.hpp"
#include "planning/deadlines/deadlines_store.hpp"

namespace quorbit::deadlines::testing {

class DeadlinesStoreTest : public ::testing::Test, protected quorbit::testing::TempDatabase {
 protected:
  DeadlinesStoreTest() {
    store = std::make_unique<DeadlinesStore>(*db, clock);
    store->load(key);
  }
  // The store holds a reference to the clock and works on the database, so it goes before the base
  // that owns them.
  ~DeadlinesStoreTest() override { store.reset(); }

  Deadline create(const std::string& title, const std::string& date, const std::string& unit = "none") {
    DeadlineInput input;
    input.title = title;
    input.date = date;
    input.repeatUnit = unit;
    return store->createDeadline(std::move(input));
  }
  // A second store over the same database sees only what was written, not what the first holds in
  // memory.
  std::unique_ptr<DeadlinesStore> reloaded() {
    auto other = std::make_unique<DeadlinesStore>(*db, clock);
    other->load(key);
    return other;
  }

  const std::string today = "2026-03-10";
  std::unique_ptr<DeadlinesStore> store;
};

}  // namespace quorbit::deadlines::testing
