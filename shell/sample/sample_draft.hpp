#pragma once
// What a sample step writes into. A step reads today, the week start and the
// records the stores hold now, and adds its module's example records (or
// the new form of an existing record it changes); later steps link to the
// records of earlier ones by title or name, always within this one load.
// Nothing here touches a store: the loader writes the draft.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace quorbit::sample {

using nlohmann::json;

struct SampleInputs {
  std::string today;  // yyyy-MM-dd in the user's time zone
  int weekStartsOn = 1;
  std::int64_t nowMs = 0;
  // The records a table holds now, as its store exports them.
  std::function<json(std::string_view table)> current;
  // The fields a table's records have (createdAt and updatedAt are stamped
  // only where they exist).
  std::function<std::vector<std::string>(std::string_view table)> fields;
};

// One table's part of the draft, in the order the steps first touched it.
struct TableDraft {
  std::string table;
  json added = json::array();
  json changed = json::array();  // existing records in their new form
};

class SampleDraft {
 public:
  explicit SampleDraft(SampleInputs inputs);

  const std::string& today() const { return inputs_.today; }
  int weekStartsOn() const { return inputs_.weekStartsOn; }
  // The moment of loading, as a record timestamp.
  const std::string& now() const { return now_; }
  // Today plus n days.
  std::string day(std::int64_t n) const;
  // The same day of the month n months on, or that month's last day.
  std::string month(std::int64_t n) const;
  // `yyyy-MM-ddTHH:mm:00.000Z` on today plus n days.
  std::string at(std::int64_t dayOffset, std::string_view hhmm) const;
  // The moment of loading moved by `minutes` (negative: earlier).
  std::string minutesAgo(std::int64_t minutes) const;
  int year() const;

  // Records the table holds now (read once per load).
  const json& current(std::string_view table);
  const json* currentById(std::string_view table, std::string_view id);
  // The record of the table whose `field` equals `name` ignoring case (the
  // user's category or folder a sample record goes into), or null.
  const json* currentNamed(std::string_view table, std::string_view field, std::string_view name);
  // One past the highest `order` the table holds now or this load added (1
  // when empty): sample records go after the user's own.
  double nextOrder(std::string_view table);

  // Adds a record with a fresh id (unless it brings one) stamped with the
  // moment of loading (unless it brings its own); returns its id.
  std::string add(std::string_view table, json record);
  // A record with a meaningful id (a day, a month, a year): added only when
  // the table has none with that id, so the user's own is never replaced.
  bool addUnlessPresent(std::string_view table, json record);
  // The new form of an existing record; undo puts back the fields it changed.
  void change(std::string_view table, json record);
  // An added record that undo removes only while it is still as written.
  void guard(std::string_view table, std::string_view id);

  // The id of the record this load added whose `field` is `value`.
  std::string idOf(std::string_view table, std::string_view field, std::string_view value) const;
  const json& added(std::string_view table) const;

  const std::vector<TableDraft>& tables() const { return tables_; }
  const std::map<std::string, std::set<std::string>, std::less<>>& guarded() const { return guarded_; }

 private:
  TableDraft& tableOf(std::string_view table);
  bool hasField(std::string_view table, std::string_view field);

  SampleInputs inputs_;
  std::string now_;
  std::vector<TableDraft> tables_;
  std::map<std::string, json, std::less<>> current_;
  std::map<std::string, std::vector<std::string>, std::less<>> fields_;
  std::map<std::string, std::set<std::string>, std::less<>> guarded_;
};

}  // namespace quorbit::sample
