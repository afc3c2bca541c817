/*
 * Builds up the example records of one load in memory, table by table. Held records and field
 * lists come from the callbacks in the inputs and are cached on first use, while additions and
 * changes collect in one TableDraft per table. Steps share this state, so a step that links
 * through idOf must run after the step that added the target. Lookups among held records do not
 * see additions; nextOrder is the one that combines both.
 */
#include "shell/sample/sample_draft.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/dates/calendar_date.hpp"
#include "core/stores/record_conventions.hpp"
#include "core/text/unicode.hpp"
#include "shell/sample/sample_record.hpp"

namespace quorbit::sample {

// inputs_ is declared before now_, so it is already filled when now_ reads nowMs from it; swapping
// the two members would break this.
SampleDraft::SampleDraft(SampleInputs inputs) : inputs_(std::move(inputs)), now_(stores::isoTimestamp(inputs_.nowMs)) {
  // month() and year() dereference the parsed date without a check and rely on this one.
  if (!parseIsoDate(inputs_.today)) throw std::invalid_argument("Sample data needs today as a date.");
}

std::string SampleDraft::day(std::int64_t n) const { return addDays(inputs_.today, n); }

std::string SampleDraft::month(std::int64_t n) const { return toIsoDate(addMonths(*parseIsoDate(inputs_.today), n)); }

std::string SampleDraft::at(std::int64_t dayOffset, std::string_view hhmm) const {
  return day(dayOffset) + "T" + std::string(hhmm) + ":00.000Z";
}

// A positive count goes back in time: 90 subtracts 5,400,000 ms.
std::string SampleDraft::minutesAgo(std::int64_t minutes) const {
  return stores::isoTimestamp(inputs_.nowMs - minutes * 60000);
}

int SampleDraft::year() const { return parseIsoDate(inputs_.today)->year; }

const json& SampleDraft::current(std::string_view table) {
  auto found = current_.find(table);
  if (found == current_.end()) found = current_.emplace(std::string(table), inputs_.current(table)).first;
  return found->second;
}

const json* SampleDraft::currentById(std::string_view table, std::string_view id) {
  for (const json& record : current(table))
    if (textOf(record, "id") == id) return &record;
  return nullptr;
}

const json* SampleDraft::currentNamed(std::string_view table, std::string_view field, std::string_view name) {
  const std::string key = texts::lowerCase(name);
  for (const json& record : current(table))
    if (texts::lowerCase(textOf(record, field)) == key) return &record;
  return nullptr;
}

// Reserves nothing: two calls without an add between them return the same number, so callers
// adding several records count on from it themselves.
double SampleDraft::nextOrder(std::string_view table) {
  double highest = 0;
  for (const json* records : {&current(table), &added(table)})
    for (const json& record : *records)
      if (auto order = record.find("order"); order != record.end() && order->is_number())
        highest = std::max(highest, order->get<double>());
  return highest + 1;
}

bool SampleDraft::hasField(std::string_view table, std::string_view field) {
  auto found = fields_.find(table);
  if (found == fields_.end()) found = fields_.emplace(std::string(table), inputs_.fields(table)).first;
  return std::find(found->second.begin(), found->second.end(), field) != found->second.end();
}

// The reference holds only until another table is first touched, since growing the vector can move
// its elements.
TableDraft& SampleDraft::tableOf(std::string_view table) {
  auto found = std::find_if(tables_.begin(), tables_.end(), [&](const TableDraft& t) { return t.table == table; });
  if (found != tables_.end()) return *found;
  return tables_.emplace_back(TableDraft{std::string(table)});
}

std::string SampleDraft::add(std::string_view table, json record) {
  if (!record.contains("id")) record["id"] = stores::newId();
  for (const char* stamp : {"createdAt", "updatedAt"})
    if (!record.contains(stamp) && hasField(table, stamp)) record[stamp] = now_;
  // Copied out before the record is moved away below.
  std::string id = record["id"];
  tableOf(table).added.push_back(std::move(record));
  return id;
}

// Compares with held records only, so the same id added twice within one load is not caught here.
bool SampleDraft::addUnlessPresent(std::string_view table, json record) {
  if (currentById(table, record.at("id").get<std::string>())) return false;
  add(table, std::move(record));
  return true;
}

void SampleDraft::change(std::string_view table, json record) { tableOf(table).changed.push_back(std::move(record)); }

void SampleDraft::guard(std::string_view table, std::string_view id) { guarded_[std::string(table)].emplace(id); }

// The first match wins, and a missing one throws, so a wrong step order or a renamed title stops
// the load.
std::string SampleDraft::idOf(std::string_view table, std::string_view field, std::string_view value) const {
  for (const json& record : added(table))
    if (record.contains(field) && record[field] == value) return record["id"];
  throw std::logic_error("No sample " + std::string(table) + " record named " + std::string(value));
}

// Asking for an untouched table creates no entry in tables_.
const json& SampleDraft::added(std::string_view table) const {
  static const json none = json::array();
  for (const TableDraft& t : tables_)
    if (t.table == table) return t.added;
  return none;
}

}  // namespace quorbit::sample
