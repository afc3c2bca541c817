#pragma once
// Reads one table with the data key: every row opened and parsed on the
// worker that opened it, validated with the schema. Rows that do not open,
// do not parse, fail the schema or carry another id than their row are
// counted, never changed. Used by the store's load and by anything that needs
// a table's records without keeping a store (a restore preview, a check).
#include <simdjson.h>

#include <memory>
#include <string_view>
#include <vector>

#include "core/db/database.hpp"
#include "core/stores/schema.hpp"

namespace quorbit::stores {

template <class T>
struct TableRead {
  std::vector<std::unique_ptr<T>> records;  // in row order
  int unreadable = 0;
};

// The calling thread's parser, reused across rows. Its buffers keep the
// strings of the last record it read, so a read replaces the calling thread's
// parser when done; the workers' go with their threads.
inline simdjson::ondemand::parser& threadRecordParser() {
  thread_local simdjson::ondemand::parser parser;
  return parser;
}

template <class T>
TableRead<T> readTable(db::Database& database, std::string_view table, const Schema<T>& schema,
                       const crypto::DataKey& key) {
  std::vector<std::unique_ptr<T>> parsed;
  database.visitAll(
      key, table, [&](std::size_t rowCount) { parsed.resize(rowCount); },
      [&](std::size_t row, const std::string& id, const std::string& text) {
        Problem problem;
        auto record = std::make_unique<T>();
        if (schema.parse(threadRecordParser(), text, *record, problem) && schema.idOf(*record) == id)
          parsed[row] = std::move(record);
      });
  threadRecordParser() = simdjson::ondemand::parser();
  TableRead<T> out;
  out.records.reserve(parsed.size());
  for (auto& record : parsed)
    if (record) out.records.push_back(std::move(record));
  out.unreadable = static_cast<int>(parsed.size() - out.records.size());
  return out;
}

}  // namespace quorbit::stores
