#pragma once
// The records an export reads: the collections as they are now, each read
// once while one file is made, with the lookups exports share (the name of
// a linked record, a field's value as a cell).
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "exchange/backup/collections.hpp"
#include "exchange/export/csv_writer.hpp"

namespace quorbit::exports {

// What one file is made from: the collections as they are now, each read
// once while the file is made.
class RecordSource {
 public:
  explicit RecordSource(const backup::Collections& collections) : collections_(collections) {}

  // The records of a collection as their schema wrote them (none when no
  // module joined it).
  const backup::Records& texts(std::string_view collection) const;
  // The records read back into their record type.
  template <class T>
  std::vector<T> typed(std::string_view collection, const stores::Schema<T>& schema) const {
    std::vector<T> out;
    simdjson::ondemand::parser parser;
    for (const backup::RecordText& text : texts(collection)) {
      T record{};
      stores::Problem problem;
      if (schema.parse(parser, text.text, record, problem)) out.push_back(std::move(record));
    }
    return out;
  }
  // The records as JSON values.
  const nlohmann::json& records(std::string_view collection) const;
  // id → the text of `field` over a collection's records ("name" of lists).
  const std::unordered_map<std::string, std::string>& names(std::string_view collection,
                                                            std::string_view field = "name") const;
  // The named record's text, or empty when the id is none or gone.
  std::string nameOf(std::string_view collection, const std::optional<std::string>& id,
                     std::string_view field = "name") const;

 private:
  const backup::Collections& collections_;
  mutable std::map<std::string, backup::Records, std::less<>> texts_;
  mutable std::map<std::string, nlohmann::json, std::less<>> records_;
  mutable std::map<std::string, std::unordered_map<std::string, std::string>, std::less<>> names_;
};

// The typed records as the modules' pure rules take them.
template <class T>
std::vector<const T*> pointersTo(const std::vector<T>& records) {
  std::vector<const T*> out;
  out.reserve(records.size());
  for (const T& record : records) out.push_back(&record);
  return out;
}

// Cells from a JSON record: the field's value as it is (nothing when absent
// or null), its text ("" when none), and the count of a list.
CsvValue valueOf(const nlohmann::json& record, std::string_view field);
std::string textOf(const nlohmann::json& record, std::string_view field);
std::int64_t countOf(const nlohmann::json& record, std::string_view field);
std::optional<std::string> idOf(const nlohmann::json& record, std::string_view field);

}  // namespace quorbit::exports
