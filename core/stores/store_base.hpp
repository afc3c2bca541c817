#pragma once
// What every store (generic or hand-written) offers to the session, backup
// and sync, whatever its record type: load with the data key, reset, status,
// and JSON import/export of its records.
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/crypto/data_key.hpp"
#include "core/stores/store_write.hpp"

namespace quorbit::stores {

enum class StoreStatus { Idle, Loading, Ready, Error };
inline const char* toString(StoreStatus status) {
  switch (status) {
    case StoreStatus::Idle: return "idle";
    case StoreStatus::Loading: return "loading";
    case StoreStatus::Ready: return "ready";
    case StoreStatus::Error: return "error";
  }
  return "idle";
}

class StoreBase {
 public:
  virtual ~StoreBase() = default;
  // The tables this store owns (one for the generic store).
  virtual std::vector<std::string_view> tables() const = 0;
  // Reads, opens, validates and sorts; throws (after setting status error) on failure.
  virtual void load(crypto::DataKeyPtr key) = 0;
  // Back to idle: no key, no items, unreadable 0.
  virtual void reset() = 0;
  virtual StoreStatus status() const = 0;
  virtual const std::string& error() const = 0;  // empty when none
  virtual int unreadable() const = 0;
  virtual bool locked() const = 0;
  // All records of `table` as JSON (backups, exports).
  virtual nlohmann::json exportJson(std::string_view table) const = 0;
  // Whether `table` holds a record with this id.
  virtual bool contains(std::string_view table, std::string_view id) const {
    for (const auto& record : exportJson(table))
      if (record.value("id", "") == id) return true;
    return false;
  }
  // How many records `table` holds.
  virtual std::size_t count(std::string_view table) const { return exportJson(table).size(); }
  // The same as JSON text, fields in declaration order (backup files).
  virtual std::string exportText(std::string_view table) const { return exportJson(table).dump(); }
  // The smallest non-empty value of a text field over `table` (the oldest
  // "createdAt"), without building every record's JSON.
  virtual std::optional<std::string> smallestText(std::string_view table, std::string_view field) const {
    std::optional<std::string> smallest;
    for (const auto& record : exportJson(table)) {
      auto value = record.find(field);
      if (value == record.end() || !value->is_string()) continue;
      const auto& text = value->get_ref<const std::string&>();
      if (!text.empty() && (!smallest || text < *smallest)) smallest = text;
    }
    return smallest;
  }
  // Imports JSON records into `table` (restore, sample data); UserError when one is invalid.
  virtual void importJson(std::string_view table, const nlohmann::json& records) = 0;
  // The same for records given as the JSON text of each (a backup's, already
  // read once), read without building a JSON tree of them all.
  virtual void importTexts(std::string_view table, const std::vector<std::string_view>& texts) {
    nlohmann::json records = nlohmann::json::array();
    for (std::string_view text : texts) records.push_back(nlohmann::json::parse(text));
    importJson(table, records);
  }
  // Empties every table of the store (each removal enters the change log).
  virtual void clearAll() = 0;
  // Puts JSON records into `table` (validated; the first invalid one throws
  // its UserError) and removes `removedIds`, in memory only, and hands back
  // the write for a Batch across stores (sample data loads and undoes in one
  // transaction). A store that cannot take part throws std::logic_error.
  virtual StagedWrite stageJson(std::string_view table, const nlohmann::json& records,
                                std::vector<std::string> removedIds) {
    (void)records;
    (void)removedIds;
    throw std::logic_error("No staged writes for " + std::string(table));
  }
};

}  // namespace quorbit::stores
