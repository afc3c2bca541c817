/*
 * Answers lookups through three caches, each built from the one before: record texts, the same
 * records as JSON, then maps from id to a field's text. A call fills just the layers it needs, and
 * later calls return the stored result, so a collection's current() is asked once per
 * RecordSource. The free functions turn one field of a JSON record into a cell, text, count or id,
 * and treat an absent field as empty instead of failing.
 */
#include "exchange/export/record_source.hpp"

namespace quorbit::exports {

const backup::Records& RecordSource::texts(std::string_view collection) const {
  auto found = texts_.find(collection);
  if (found != texts_.end()) return found->second;
  const backup::Collection* joined = collections_.find(collection);
  // An unjoined collection is stored as empty too, so it is looked up once. The returned reference
  // stays good while other collections are added, as a std::map doesn't move its entries.
  return texts_.emplace(std::string(collection), joined ? joined->current() : backup::Records{}).first->second;
}

const nlohmann::json& RecordSource::records(std::string_view collection) const {
  auto found = records_.find(collection);
  if (found != records_.end()) return found->second;
  return records_.emplace(std::string(collection), backup::toJson(texts(collection))).first->second;
}

const std::unordered_map<std::string, std::string>& RecordSource::names(std::string_view collection,
                                                                        std::string_view field) const {
  // One cache serves all pairs, under keys such as "lists.name".
  const std::string key = std::string(collection) + "." + std::string(field);
  auto found = names_.find(key);
  if (found != names_.end()) return found->second;
  std::unordered_map<std::string, std::string> names;
  for (const auto& record : records(collection)) {
    const auto id = record.find("id");
    const auto text = record.find(field);
    // A record without a text id or a text field is left out, and nameOf then gives "" for it.
    // When an id repeats, emplace keeps the first.
    if (id != record.end() && id->is_string() && text != record.end() && text->is_string())
      names.emplace(id->get<std::string>(), text->get<std::string>());
  }
  return names_.emplace(key, std::move(names)).first->second;
}

std::string RecordSource::nameOf(std::string_view collection, const std::optional<std::string>& id,
                                 std::string_view field) const {
  if (!id) return {};
  const auto& all = names(collection, field);
  const auto found = all.find(*id);
  return found == all.end() ? std::string() : found->second;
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
    // Lists and objects become their JSON text, so ["a","b"] fits in one cell.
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
  // An empty string counts as no id, so a link stored as "" gives nullopt.
  if (found == record.end() || !found->is_string() || found->get_ref<const std::string&>().empty()) return std::nullopt;
  return found->get<std::string>();
}

}  // namespace quorbit::exports
