#pragma once
// A checklists store over a real quorapp.sqlite in a fresh temporary folder,
// with a frozen clock (Tuesday 2026-03-10, 13:00 in Amsterdam).
#include <gtest/gtest.h>

#include <memory>

#include "core/testing/temp_database.hpp"
#include "planning/checklists/checklists_store.hpp"

namespace quorbit::checklists::testing {

class ChecklistsStoreTest : public ::testing::Test, protected quorbit::testing::TempDatabase {
 protected:
  // Its rows name the days around Tuesday 10 March 2026.
  ChecklistsStoreTest() : TempDatabase(quorbit::testing::at("2026-03-10T12:00:00.000Z")) {
    store = std::make_unique<ChecklistsStore>(*db, clock);
    store->load(key);
  }
  ~ChecklistsStoreTest() override { store.reset(); }

  // A template with one untitled section of these items.
  ChecklistTemplate create(const std::string& name, std::vector<std::string> items = {"One", "Two", "Three"},
                           std::optional<Schedule> schedule = std::nullopt) {
    TemplateInput input;
    input.name = name;
    // The section and its items go in with blank ids; a test in the store's suite checks that
    // items come back with real ones.
    input.sections.push_back({"", "", {}});
    for (auto& text : items) input.sections.back().items.push_back({"", std::move(text)});
    input.schedule = std::move(schedule);
    return store->createTemplate(std::move(input));
  }
  // Ids come in section order, then item order, so `ids[0]` is the first item of the first
  // section.
  std::vector<std::string> itemIds(const ChecklistRun& run) const {
    std::vector<std::string> ids;
    for (const auto& section : run.sections)
      for (const auto& item : section.items) ids.push_back(item.id);
    return ids;
  }
  std::unique_ptr<ChecklistsStore> reloaded() {
    auto other = std::make_unique<ChecklistsStore>(*db, clock);
    other->load(key);
    return other;
  }

  static constexpr std::int64_t kDayMs = 86400000;
  const std::string today = "2026-03-10";
  std::unique_ptr<ChecklistsStore> store;
};

}  // namespace quorbit::checklists::testing
