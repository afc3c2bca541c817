#pragma once
// The collections a backup holds, as a registry each module joins when it
// lands, with one line in its bridge file:
//
//   context.collections.join("habits", habits::habitSchema(), store);
//
// An entry knows its key and label (from the collection list), how to
// validate one record from a file (the module's own schema, defaults
// included) and the store that holds it. Collections no module has joined
// are empty in a backup and ignored when reading one.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <simdjson.h>
#include <nlohmann/json.hpp>

#include "core/session/store_registry.hpp"
#include "core/stores/schema.hpp"
#include "core/stores/store_base.hpp"

namespace quorbit::backup {

// One record on the backup path: its id and edit stamp (updatedAt, else
// createdAt, else empty) for matching, and its JSON text as its schema writes
// it, so two records are the same when their texts are equal. Plain text
// keeps reading and planning a 100000-record file cheap: no JSON tree per record.
struct RecordText {
  std::string id;
  std::string stamp;
  std::string text;
  bool operator==(const RecordText&) const = default;
};
using Records = std::vector<RecordText>;
using CollectionData = std::map<std::string, Records, std::less<>>;

// updatedAt, else createdAt, else empty.
template <class T>
std::string editStampOf(const stores::Schema<T>& schema, const T& record) {
  for (std::string_view name : {"updatedAt", "createdAt"})
    for (const auto& field : schema.fields()) {
      if (field->name() != name) continue;
      const stores::Cell cell = field->cell(record);
      if (const auto* text = std::get_if<std::string>(&cell); text && !text->empty()) return *text;
    }
  return {};
}

// The record as its schema writes it.
template <class T>
RecordText recordOf(const stores::Schema<T>& schema, const T& record) {
  return RecordText{schema.idOf(record), editStampOf(schema, record), schema.toJsonText(record)};
}

// The records as one JSON list (a store's import takes them so).
nlohmann::json toJson(const Records& records);
// The records' texts, for a store's importTexts (views into `records`).
std::vector<std::string_view> textsOf(const Records& records);

struct Collection {
  std::string_view key;
  std::string_view label;
  std::string singular;
  // Reads one record from a file straight into the module's schema,
  // validated and normalised as the store does it. True with the record, or
  // false with the problem (its field names the first failing one).
  std::function<bool(simdjson::ondemand::value& in, RecordText& out, stores::Problem& problem)> read;
  // The store holding the collection (null before the database is open).
  std::function<stores::StoreBase*()> store;
  // Export columns from the schema: field names and kinds in field order.
  std::vector<std::string> columns;
  std::vector<stores::ColumnKind> kinds;
  // Calls `row` with the cells of each record, in order (the records are
  // texts its own schema wrote, so each reads back).
  using RowVisitor = std::function<void(const std::vector<stores::Cell>&)>;
  std::function<void(const Records& records, const RowVisitor& row)> cells;

  // Every record the store holds now.
  Records current() const;
};

class Collections {
 public:
  template <class T>
  void join(std::string_view key, const stores::Schema<T>& schema, std::function<stores::StoreBase*()> store) {
    add(
        key,
        [&schema](simdjson::ondemand::value& in, RecordText& out, stores::Problem& problem) {
          T record{};
          if (!schema.readObject(in, record, problem) || !schema.normalize(record, problem)) return false;
          out = recordOf(schema, record);
          return true;
        },
        std::move(store), schema.columns(), schema.columnKinds(),
        [&schema](const Records& records, const Collection::RowVisitor& row) {
          simdjson::ondemand::parser parser;
          for (const RecordText& text : records) {
            T record{};
            stores::Problem problem;
            if (!schema.parse(parser, text.text, record, problem))
              throw std::runtime_error("A stored record could not be read back.");
            row(schema.cells(record));
          }
        });
  }
  template <class T, class S>
  void join(std::string_view key, const stores::Schema<T>& schema, session::StoreRef<S> store) {
    join(key, schema, std::function<stores::StoreBase*()>([store] { return store.get(); }));
  }

  const Collection* find(std::string_view key) const;
  // Joined collections in the collection list's order, or in import order.
  std::vector<const Collection*> inListOrder() const;
  std::vector<const Collection*> inImportOrder() const;
  // Each store holding a joined collection, once.
  std::vector<stores::StoreBase*> stores() const;

 private:
  void add(std::string_view key, decltype(Collection::read) read, std::function<stores::StoreBase*()> store,
           std::vector<std::string> columns, std::vector<stores::ColumnKind> kinds, decltype(Collection::cells) cells);

  std::map<std::string, Collection, std::less<>> joined_;
};

}  // namespace quorbit::backup
