#include "exchange/export/csv_exports.hpp"

#include <array>
#include <stdexcept>

namespace quorbit::exports {
namespace {

// The order the exports are offered in, landed or not.
constexpr std::array<std::string_view, 34> kCsvExportOrder = {
    "tasks",           "bills",           "payments",          "habits",         "goals",
    "dreams",          "goalCheckins",    "journal",           "notes",          "deadlines",
    "media",           "checklistRuns",   "checklistTemplates", "vehicles",      "vehicleLogs",
    "recipes",         "mealPlan",        "groceryItems",      "vehicleReminders", "vaultItems",
    "homeMaintenance", "homeAppliances",  "meterReadings",     "homeContracts",  "trips",
    "tripBookings",    "wishItems",       "bizClients",        "bizTimeEntries", "bizInvoices",
    "bizExpenses",     "careerApplications", "peActivities",   "courses",
};

std::size_t csvPositionOf(std::string_view key) {
  const auto found = std::find(kCsvExportOrder.begin(), kCsvExportOrder.end(), key);
  return static_cast<std::size_t>(found - kCsvExportOrder.begin());
}

}  // namespace

const backup::Records& CsvSource::texts(std::string_view collection) const {
  auto found = texts_.find(collection);
  if (found != texts_.end()) return found->second;
  const backup::Collection* joined = collections_.find(collection);
  return texts_.emplace(std::string(collection), joined ? joined->current() : backup::Records{}).first->second;
}

const nlohmann::json& CsvSource::records(std::string_view collection) const {
  auto found = records_.find(collection);
  if (found != records_.end()) return found->second;
  return records_.emplace(std::string(collection), backup::toJson(texts(collection))).first->second;
}

const std::unordered_map<std::string, std::string>& CsvSource::names(std::string_view collection,
                                                                     std::string_view field) const {
  const std::string key = std::string(collection) + "." + std::string(field);
  auto found = names_.find(key);
  if (found != names_.end()) return found->second;
  std::unordered_map<std::string, std::string> names;
  for (const auto& record : records(collection)) {
    const auto id = record.find("id");
    const auto text = record.find(field);
    if (id != record.end() && id->is_string() && text != record.end() && text->is_string())
      names.emplace(id->get<std::string>(), text->get<std::string>());
  }
  return names_.emplace(key, std::move(names)).first->second;
}

std::string CsvSource::nameOf(std::string_view collection, const std::optional<std::string>& id,
                              std::string_view field) const {
  if (!id) return {};
  const auto& all = names(collection, field);
  const auto found = all.find(*id);
  return found == all.end() ? std::string() : found->second;
}

void CsvExports::addRecords(std::string key, std::string label, std::string collection,
                            std::vector<CsvColumn> columns,
                            std::function<CsvRow(const nlohmann::json&, const CsvSource&)> row,
                            std::function<bool(const nlohmann::json&, const nlohmann::json&)> before) {
  std::string table = collection;
  add(CsvExport{std::move(key), std::move(label), std::move(collection), std::move(columns),
                [table, row = std::move(row), before = std::move(before)](const CsvSource& source) {
                  const nlohmann::json& records = source.records(table);
                  std::vector<const nlohmann::json*> ordered;
                  for (const auto& record : records) ordered.push_back(&record);
                  if (before)
                    std::stable_sort(ordered.begin(), ordered.end(),
                                     [&before](const nlohmann::json* a, const nlohmann::json* b) { return before(*a, *b); });
                  std::vector<CsvRow> rows;
                  rows.reserve(ordered.size());
                  for (const nlohmann::json* record : ordered) rows.push_back(row(*record, source));
                  return rows;
                }});
}

void CsvExports::add(CsvExport csv) {
  if (csvPositionOf(csv.key) == kCsvExportOrder.size()) throw std::logic_error("Not a CSV export: " + csv.key);
  if (find(csv.key)) throw std::logic_error("CSV export added twice: " + csv.key);
  exports_.push_back(std::make_unique<CsvExport>(std::move(csv)));
}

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

CsvValue valueOf(const nlohmann::json& record, std::string_view field) {
  const auto found = record.find(field);
  if (found == record.end()) return {};
  switch (found->type()) {
    case nlohmann::json::value_t::string: return found->get<std::string>();
    case nlohmann::json::value_t::boolean: return found->get<bool>();
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return found->get<std::int64_t>();
    case nlohmann::json::value_t::number_float: return found->get<double>();
    case nlohmann::json::value_t::null: return {};
    default: return found->dump();
  }
}

std::string textOf(const nlohmann::json& record, std::string_view field) {
  const auto found = record.find(field);
  return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::int64_t countOf(const nlohmann::json& record, std::string_view field) {
  const auto found = record.find(field);
  return found != record.end() && found->is_array() ? static_cast<std::int64_t>(found->size()) : 0;
}

std::optional<std::string> idOf(const nlohmann::json& record, std::string_view field) {
  const auto found = record.find(field);
  if (found == record.end() || !found->is_string() || found->get_ref<const std::string&>().empty()) return std::nullopt;
  return found->get<std::string>();
}

std::string joined(const std::vector<std::string>& texts, std::string_view separator) {
  std::string out;
  for (const std::string& text : texts) {
    if (text.empty()) continue;
    if (!out.empty()) out += separator;
    out += text;
  }
  return out;
}

}  // namespace quorbit::exports
