#pragma once
// The server's own storage: the sealed sync items of every device, in the order
// they were stored, and the one vault body. Every change gets the next number
// of one increasing sequence, which is the pull position. Two implementations:
// one SQLite file (the default) and a PostgreSQL database that several server
// processes can share.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "exchange/sync/sync_item.hpp"

namespace quorbit::server {

struct StoredVault {
  std::string body;       // the JSON text exactly as it was put
  std::string updatedAt;  // ISO 8601 UTC, strictly increasing across puts
};

// The store's database cannot be reached right now (connection lost, server
// restarting, every connection busy); the request may be tried again.
class StoreUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ItemStore {
 public:
  virtual ~ItemStore() = default;

  // One transaction: stores each item that wins against the stored one and
  // returns, for every record that had an item lose, its version as stored
  // after the push.
  virtual std::vector<SyncItem> push(const std::vector<SyncItem>& items) = 0;
  // A `since` beyond every number ever handed out means the store was put back
  // from a backup after the device last pulled: the page starts over from 0.
  virtual PullPage pull(std::int64_t since, int limit) = 0;
  virtual std::optional<StoredVault> vault() = 0;
  // Returns the new stamp.
  virtual std::string putVault(const std::string& body) = 0;
  // Items and vault go; the numbers and the last vault stamp stay, so no
  // device mistakes what comes after for what it has seen.
  virtual void eraseEverything() = 0;
};

// The next vault stamp: the clock's time, or one millisecond past the last
// stamp when the clock has not moved past it.
std::int64_t nextVaultStampMs(std::int64_t nowMs, std::optional<std::int64_t> lastMs);
std::string isoTime(std::int64_t ms);

// Throws std::runtime_error when a store's data was set up by a newer server,
// before anything is changed. `where` names it for the user ("sync.sqlite", "The database of DATABASE_URL").
[[noreturn]] void refuseNewerSchema(const std::string& where, std::int64_t found, std::int64_t known);

}  // namespace quorbit::server
