#pragma once
// The readable copy in PostgreSQL: one table, quorbit_mirror, keyed by
// (tbl, id) with the record as JSONB. Table names from requests are only ever
// values, never SQL.
#include <memory>
#include <mutex>
#include <string>

#include "exchange/sync/sync_item.hpp"

namespace quorbit::server {

class MirrorStore {
 public:
  // Connects and creates the table when missing; throws std::runtime_error
  // with a sentence (never the connection text, which may hold a password).
  explicit MirrorStore(std::string connectionUrl);
  ~MirrorStore();
  MirrorStore(const MirrorStore&) = delete;
  MirrorStore& operator=(const MirrorStore&) = delete;

  // One transaction: optionally drop everything, then upserts, then deletes.
  void apply(const MirrorBatch& batch);
  void eraseEverything();

 private:
  void connect();
  void exec(const char* sql, const std::string* jsonParam = nullptr);
  template <typename Work>
  void withConnection(Work work);

  std::string url_;
  std::mutex mutex_;
  void* conn_ = nullptr;  // PGconn*
};

}  // namespace quorbit::server
