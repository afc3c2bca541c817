#pragma once
// The CSV exports a user can download, one per module's table, in a fixed
// order whatever order the modules register in. A module adds its own with
// one call in its register function (docs/new-module.md, "Exports"):
//
//   context.exports.csv.add<Vehicle>("vehicles", "Vehicles", "vehicles", vehicleSchema(),
//       {textColumn("Name"), booleanColumn("Archived")},
//       [](const Vehicle& v, const exports::RecordSource&) { return exports::CsvRow{v.name, v.archived}; });
//
// Rows come in the store's order unless the export gives its own (a
// `before` comparison, applied as a stable sort). Linked records are named
// through the source (`source.nameOf("lists", task.listId)`); a link to a
// record that no longer exists gives an empty cell.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "exchange/backup/collections.hpp"
#include "exchange/export/csv_writer.hpp"
#include "exchange/export/record_source.hpp"

namespace quorbit::exports {

struct CsvExport {
  std::string key;
  std::string label;
  std::string collection;  // one row per record of it
  std::vector<CsvColumn> columns;
  std::function<std::vector<CsvRow>(const RecordSource&)> rows;
};

class CsvExports {
 public:
  template <class T>
  void add(std::string key, std::string label, std::string collection, const stores::Schema<T>& schema,
           std::vector<CsvColumn> columns, std::function<CsvRow(const T&, const RecordSource&)> row,
           std::function<bool(const T&, const T&)> before = {}) {
    std::string table = collection;
    add(CsvExport{std::move(key), std::move(label), std::move(collection), std::move(columns),
                  [&schema, table, row = std::move(row), before = std::move(before)](const RecordSource& source) {
                    std::vector<T> records = source.typed(table, schema);
                    if (before) std::stable_sort(records.begin(), records.end(), before);
                    std::vector<CsvRow> rows;
                    rows.reserve(records.size());
                    for (const T& record : records) rows.push_back(row(record, source));
                    return rows;
                  }});
  }
  // The same over the records as JSON values, for an export that needs only
  // their fields.
  void addRecords(std::string key, std::string label, std::string collection, std::vector<CsvColumn> columns,
                  std::function<CsvRow(const nlohmann::json&, const RecordSource&)> row,
                  std::function<bool(const nlohmann::json&, const nlohmann::json&)> before = {});
  void add(CsvExport csv);

  const CsvExport* find(std::string_view key) const;
  // In the order they are offered.
  std::vector<const CsvExport*> inOrder() const;

 private:
  std::vector<std::unique_ptr<CsvExport>> exports_;
};

// "quorbit-tasks-2026-03-10.csv"
std::string csvFileName(std::string_view key, std::string_view today);
inline constexpr std::string_view kCsvMediaType = "text/csv;charset=utf-8";

// An empty cell for a value that is not set.
template <class T>
CsvValue optionalCell(const std::optional<T>& value) {
  return value ? CsvValue(*value) : CsvValue();
}

// Texts joined with a separator, empty ones left out.
std::string joined(const std::vector<std::string>& texts, std::string_view separator);

}  // namespace quorbit::exports
