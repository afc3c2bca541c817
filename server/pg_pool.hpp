#pragma once
// A bounded set of connections to one PostgreSQL database, shared by the
// server's worker threads. Connections are opened when first needed; one that
// broke is dropped, with every idle one (a restarted database broke them all),
// and the next request opens fresh ones.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/pg_connection.hpp"

namespace quorbit::server {

class PgPool {
 public:
  PgPool(std::string url, std::size_t maxSize, std::chrono::milliseconds maxWait = std::chrono::seconds(30));

  class Lease {
   public:
    Lease(PgPool& pool, std::unique_ptr<PgConnection> conn) : pool_(pool), conn_(std::move(conn)) {}
    ~Lease() { pool_.giveBack(std::move(conn_)); }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    PgConnection& operator*() const { return *conn_; }
    PgConnection* operator->() const { return conn_.get(); }

   private:
    PgPool& pool_;
    std::unique_ptr<PgConnection> conn_;
  };

  // Throws StoreUnavailable when no connection frees up within the wait or the
  // database cannot be reached.
  Lease acquire();

 private:
  void giveBack(std::unique_ptr<PgConnection> conn);

  const std::string url_;
  const std::size_t maxSize_;
  const std::chrono::milliseconds maxWait_;
  std::mutex mutex_;
  std::condition_variable freed_;
  std::vector<std::unique_ptr<PgConnection>> idle_;
  std::size_t open_ = 0;  // idle and leased
};

}  // namespace quorbit::server
