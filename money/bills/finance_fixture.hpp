#pragma once
// A finance store over a real quorapp.sqlite in a fresh temporary folder,
// with a frozen clock at the fixture instant (core/testing/test_now.hpp).
#include <gtest/gtest.h>

#include <memory>

#include "core/testing/temp_database.hpp"
#include "money/bills/finance_store.hpp"

namespace quorbit::bills::testing {

using nlohmann::json;

class FinanceStoreTest : public ::testing::Test, protected quorbit::testing::TempDatabase {
 protected:
  FinanceStoreTest() {
    store = std::make_unique<FinanceStore>(*db, clock);
    store->load(key);
  }
  ~FinanceStoreTest() override { store.reset(); }

  // A bill from bridge-style input, monthly from today unless told.
  Bill bill(const std::string& name, json input = json::object()) {
    input["name"] = name;
    if (!input.contains("nextDueDate")) input["nextDueDate"] = today;
    if (!input.contains("amountCents")) input["amountCents"] = 10000;
    return store->createBill(billFromInput(input));
  }
  std::unique_ptr<FinanceStore> reloaded() {
    auto other = std::make_unique<FinanceStore>(*db, clock);
    other->load(key);
    return other;
  }

  const std::string today = "2026-03-10";
  std::unique_ptr<FinanceStore> store;
};

}  // namespace quorbit::bills::testing
