/*
 * Keeps the CSV exports by key and hands them out in one fixed order. Both addRecords and the
 * typed template end in the plain add, which refuses a key outside kCsvExportOrder or one already
 * held, so each export has its own position to sort by. Rows are made when an export's rows
 * function is called with a source, not when it is registered. A new export therefore needs its
 * key in that list as well as its call.
 */
#include "exchange/export/csv_exports.hpp"

#include <array>
#include <stdexcept>

namespace quorbit::exports {
namespace {

// The order the exports are offered in, landed or not.
constexpr std::array<std::string_view, 34> kCsvExportOrder = {
    "tasks",
    "bills",
    "payments",
    "habits",
    "goals",
    "dreams",
    "goalCheckins",
    "journal",
    "notes",
    "deadlines",
    "media",
    "checklistRuns",
    "checklistTemplates",
    "vehicles",
    "vehicleLogs",
    "recipes",
    "mealPlan",
    "groceryItems",
    "vehicleReminders",
    "vaultItems",
    "homeMaintenance",
    "homeAppliances",
    "meterReadings",
    "homeContracts",
    "trips",
    "tripBookings",
    "wishItems",
    "bizClients",
    "bizTimeEntries",
    "bizInvoices",
    "bizExpenses",
    "careerApplications",
    "peActivities",
    "courses",
};

// An unknown key gives the size of the list, one past the last position, which add takes as the
// sign to refuse it.
std::size_t csvPositionOf(std::string_view key) {
  const auto found = std::find(kCsvExportOrder.begin(), kCsvExportOrder.end(), key);
  return static_cast<std::size_t>(found - kCsvExportOrder.begin());
}

}  // namespace

void CsvExports::addRecords(std::string key, std::string label, std::string collection, std::vector<CsvColumn> columns,
                            std::function<CsvRow(const nlohmann::json&, const RecordSource&)> row,
                            std::function<bool(const nlohmann::json&, const nlohmann::json&)> before) {
  // A copy for the rows function, made before collection is moved into the export.
  std::string table = collection;
  add(CsvExport{std::move(key), std::move(label), std::move(collection), std::move(columns),
                [table, row = std::move(row), before = std::move(before)](const RecordSource& source) {
                  const nlohmann::json& records = source.records(table);
                  // Sorts pointers, so the source's records are neither copied nor reordered.
                  std::vector<const nlohmann::json*> ordered;
                  for (const auto& record : records) ordered.push_back(&record);
                  if (before)
                    std::stable_sort(
                        ordered.begin(), ordered.end(),
                        [&before](const nlohmann::json* a, const nlohmann::json* b) { return before(*a, *b); });
                  std::vector<CsvRow> rows;
                  rows.reserve(ordered.size());
                  for (const nlohmann::json* record : ordered) rows.push_back(row(*record, source));
                  return rows;
                }});
}

void CsvExports::add(CsvExport csv) {
  // Both errors point to a mistake in a register function, so they are thrown at registration and
  // not when a user asks for the file.
  if (csvPositionOf(csv.key) == kCsvExportOrder.size()) throw std::logic_error("Not a CSV export: " + csv.key);
  if (find(csv.key)) throw std::logic_error("CSV export added twice: " + csv.key);
  // Held by pointer so that an export stays at its address when the vector grows; what find and
  // inOrder return stays valid after later additions.
  exports_.push_back(std::make_unique<CsvExport>(std::move(csv)));
}

// Null for a key without an export, which includes a key from the order list that no module has
// added.
const CsvExport* CsvExports::find(std::string_view key) const {
  for (const auto& csv : exports_)
    if (csv->key == key) return csv.get();
  return nullptr;
}

std::vector<const CsvExport*> CsvExports::inOrder() const {
  std::vector<const CsvExport*> out;
  for (const auto& csv : exports_) out.push_back(csv.get());
  std::sort(out.begin(), out.end(),
            [](const CsvExport* a, const CsvExport* b) { return csvPositionOf(a->key) < csvPositionOf(b->key); });
  return out;
}

std::string csvFileName(std::string_view key, std::string_view today) {
  std::string name = "quorbit-";
  name += key;
  name += '-';
  name += today;
  return name + ".csv";
}

std::string joined(const std::vector<std::string>& texts, std::string_view separator) {
  std::string out;
  for (const std::string& text : texts) {
    // Skipped before the separator is added: "a", "" and "b" with ", " give "a, b".
    if (text.empty()) continue;
    if (!out.empty()) out += separator;
    out += text;
  }
  return out;
}

}  // namespace quorbit::exports
