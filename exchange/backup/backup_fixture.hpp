/*
 * Gives backup tests a registry of four collections whose stores can be made to fail on demand.
 * The fixture loads each store under the test key and joins it to the registry by a callback
 * returning that store, so code working through `collections` changes the same stores a test
 * inspects with `store` and `titles`. All four hold the same record type, so only the key tells
 * the collections apart.
 */
#pragma once
// Backup tests: real stores of a small record type under four collection
// keys, joined to a registry, over a real database and settings store.
#include <gtest/gtest.h>

#include <memory>

#include "core/settings/settings_store.hpp"
#include "core/stores/collection_store.hpp"
#include "core/stores/test_chore.hpp"
#include "core/testing/temp_database.hpp"
#include "exchange/backup/collections.hpp"

namespace quorbit::backup::testing {

using stores::testing::Chore;
using stores::testing::choreSchema;

// A store whose clear or next imports can be told to fail.
class FlakyStore : public stores::CollectionStore<Chore> {
 public:
  FlakyStore(db::Database& database, std::string_view table)
      : CollectionStore(database, table, choreSchema(), stores::testing::choreOrder()) {}
  void clearAll() override {
    // Throws before the real clear, so the records are still there after the failure.
    if (failClear) throw UserError("Could not save your changes.");
    CollectionStore::clearAll();
  }
  void importJson(std::string_view table, const nlohmann::json& records) override {
    failIfTold();
    CollectionStore::importJson(table, records);
  }
  void importTexts(std::string_view table, const std::vector<std::string_view>& texts) override {
    failIfTold();
    CollectionStore::importTexts(table, texts);
  }
  bool failClear = false;
  // Set to 1, the first import throws and the next succeeds, as when old data is put back after a
  // failed import.
  int failImports = 0;  // this many imports fail, then they work again

 private:
  // Both import forms use up the same count, which drops before the throw so that failures run
  // out.
  void failIfTold() {
    if (failImports > 0) {
      --failImports;
      throw UserError("Could not save your changes.");
    }
  }
};

inline Chore chore(std::string id, std::string title, std::string createdAt = "2026-01-01T10:00:00.000Z",
                   std::string updatedAt = "") {
  Chore c;
  c.id = std::move(id);
  c.title = std::move(title);
  c.createdAt = std::move(createdAt);
  c.updatedAt = std::move(updatedAt);
  return c;
}

inline nlohmann::json choreJson(std::string id = "h1", std::string title = "Walk") {
  return choreSchema().toJson(chore(std::move(id), std::move(title)));
}

// Shares its defaults with `choreJson`, so the two describe the same record in different forms.
inline RecordText choreRecord(std::string id = "h1", std::string title = "Walk") {
  return recordOf(choreSchema(), chore(std::move(id), std::move(title)));
}

class BackupTest : public ::testing::Test, protected quorbit::testing::TempDatabase {
 protected:
  BackupTest() : settings(*db) {
    settings.load();
    for (const char* key : {"lists", "tasks", "categories", "habits"}) {
      // Held by pointer so that a store stays put when the vector grows; the callback below keeps
      // its raw address.
      auto& store = stores_.emplace_back(std::make_unique<FlakyStore>(*db, key));
      // `key_` is needed here because the loop's own `key` hides the data key inherited from
      // `TempDatabase`.
      store->load(key_);
      FlakyStore* raw = store.get();
      collections.join(key, choreSchema(), std::function<stores::StoreBase*()>([raw] { return raw; }));
    }
  }
  // "lists", "tasks", "categories", "habits" in that order.
  FlakyStore& store(std::size_t index) { return *stores_[index]; }
  std::vector<std::string> titles(std::size_t index) {
    std::vector<std::string> out;
    for (const auto& item : store(index).items()) out.push_back(item.title);
    return out;
  }

  crypto::DataKeyPtr key_ = key;
  SettingsStore settings;
  Collections collections;

 private:
  std::vector<std::unique_ptr<FlakyStore>> stores_;
};

}  // namespace quorbit::backup::testing
