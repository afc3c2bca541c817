/*
 * Lends connections as leases and gets them back from the Lease destructor, with open_ and idle_
 * guarded by mutex_.
 */
#include "server/pg_pool.hpp"

#include "server/item_store.hpp"

namespace quorbit::server {

PgPool::PgPool(std::string url, std::size_t maxSize, std::chrono::milliseconds maxWait)
    : url_(std::move(url)), maxSize_(maxSize), maxWait_(maxWait) {}

PgPool::Lease PgPool::acquire() {
  std::unique_lock lock(mutex_);
  if (!freed_.wait_for(lock, maxWait_, [this] { return !idle_.empty() || open_ < maxSize_; })) {
    throw StoreUnavailable("Every connection of the sync server to its database is busy.");
  }
  if (!idle_.empty()) {
    std::unique_ptr<PgConnection> conn = std::move(idle_.back());
    idle_.pop_back();
    return Lease(*this, std::move(conn));
  }
  // The slot is claimed before unlocking, so other threads can neither exceed maxSize_ nor wait on
  // the mutex while this one connects. A failed connect returns it.
  ++open_;
  lock.unlock();
  try {
    return Lease(*this, std::make_unique<PgConnection>(url_));
  } catch (...) {
    lock.lock();
    --open_;
    freed_.notify_one();
    throw;
  }
}

void PgPool::giveBack(std::unique_ptr<PgConnection> conn) {
  std::lock_guard lock(mutex_);
  if (conn->broken()) {
    // With three idle connections, open_ falls by four; those still leased stay counted until they
    // come back.
    open_ -= 1 + idle_.size();
    idle_.clear();
  } else {
    idle_.push_back(std::move(conn));
  }
  freed_.notify_all();
}

}  // namespace quorbit::server
