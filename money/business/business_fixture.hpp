/*
 * Opens one BusinessStore per test on the database, clock and key of the TempDatabase base, and
 * lets the tests add records through the store's own save calls.
 */
#pragma once
// A business store over a real database in a temporary folder, with a
// frozen clock at the fixture instant (core/testing/test_now.hpp), and small
// helpers to fill it.
#include <gtest/gtest.h>

#include <memory>

#include "core/testing/temp_database.hpp"
#include "money/business/business_store.hpp"
#include "money/business/invoice_rules.hpp"

namespace quorbit::business::testing {

class BusinessStoreTest : public ::testing::Test, protected quorbit::testing::TempDatabase {
 protected:
  BusinessStoreTest() {
    store = std::make_unique<BusinessStore>(*db, clock);
    store->load(key);
  }
  // Runs before the TempDatabase base is destroyed, so the store is gone while its database still
  // exists.
  ~BusinessStoreTest() override { store.reset(); }

  // A second store on the same database, loaded from what was saved, while `store` stays open
  // beside it.
  std::unique_ptr<BusinessStore> reloaded() {
    auto other = std::make_unique<BusinessStore>(*db, clock);
    other->load(key);
    return other;
  }
  // The empty id asks for a new record.
  Client client(const std::string& name) { return store->saveClient("", {{"name", name}}); }
  TimeEntry hours(const std::optional<std::string>& clientId, const std::string& date, std::int64_t minutes,
                  const std::string& project = "") {
    return store->saveTimeEntry("", {{"clientId", clientId ? nlohmann::json(*clientId) : nlohmann::json(nullptr)},
                                     {"date", date},
                                     {"minutes", minutes},
                                     {"project", project}});
  }
  // Starts from newLine, so the BTW rate comes from the profile; line(1, 10000) is one unit at
  // 100.00.
  InvoiceLine line(double quantity, std::int64_t cents) {
    InvoiceLine l = newLine(store->profile());
    l.quantity = quantity;
    l.unitPriceCents = cents;
    return l;
  }
  BizFile picked(const std::string& name) {
    BizFile file;
    file.name = name;
    file.type = "image/png";
    file.size = 10;
    // Must not be empty, as fileSchema requires a data URL.
    file.dataUrl = "data:image/png;base64,AAAA";
    return file;
  }

  const std::string today = "2026-03-10";
  std::unique_ptr<BusinessStore> store;
};

}  // namespace quorbit::business::testing
