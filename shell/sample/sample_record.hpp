#pragma once
// What one load did, kept in memory for its Undo: per table the ids it
// added and the earlier form of every existing record it changed.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace quorbit::sample {

using nlohmann::json;

// A text field of a record, "" when missing or null.
inline std::string textOf(const json& record, std::string_view key) {
  auto found = record.find(key);
  return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

struct SampleRecord {
  struct Added {
    std::string table;
    std::vector<std::string> ids;
  };
  struct Change {
    std::string table;
    json before;   // as the store held it
    json written;  // as the load wrote it
  };
  std::vector<Added> added;  // in load order
  std::vector<Change> changed;
  // Added records undo removes only while they are still as written.
  std::map<std::string, std::map<std::string, json>, std::less<>> guarded;

  const std::vector<std::string>& addedTo(std::string_view table) const;
  bool wasAdded(std::string_view table, std::string_view id) const;
  std::size_t count(std::string_view table) const { return addedTo(table).size(); }
};

// What an undo writes, gathered before one transaction: a step adjusts it
// where removing every added id would touch the user's own records.
class UndoDraft {
 public:
  UndoDraft(const SampleRecord& record, std::function<json(std::string_view table)> current)
      : record_(record), current_(std::move(current)) {}

  const SampleRecord& record() const { return record_; }
  const json& current(std::string_view table);
  // An added record that stays (the user's records use it now).
  void keep(std::string_view table, std::string_view id) { kept_[std::string(table)].emplace(id); }
  bool kept(std::string_view table, std::string_view id) const;
  // A record of the user's written in a new form (moved out of a removed list).
  void put(std::string_view table, json record) { puts_[std::string(table)].push_back(std::move(record)); }
  const std::map<std::string, std::vector<json>, std::less<>>& puts() const { return puts_; }

 private:
  const SampleRecord& record_;
  std::function<json(std::string_view)> current_;
  std::map<std::string, json, std::less<>> cache_;
  std::map<std::string, std::set<std::string>, std::less<>> kept_;
  std::map<std::string, std::vector<json>, std::less<>> puts_;
};

}  // namespace quorbit::sample
