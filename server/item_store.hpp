#pragma once
// The server's own storage: the sealed sync items of every device, in the order
// they were stored, and the one vault body. One SQLite file; every change gets
// the next number of one increasing sequence, which is the pull position.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/clock.hpp"
#include "exchange/sync/sync_item.hpp"
#include "server/sqlite_db.hpp"

namespace quorbit::server {

struct StoredVault {
  std::string body;       // the JSON text exactly as it was put
  std::string updatedAt;  // ISO 8601 UTC, strictly increasing across puts
};

class ItemStore {
 public:
  ItemStore(const std::filesystem::path& file, const Clock& clock);

  // Stores each item that wins against the stored one and returns the stored
  // version of every item that did not win.
  std::vector<SyncItem> push(const std::vector<SyncItem>& items);
  PullPage pull(std::int64_t since, int limit);
  std::optional<StoredVault> vault();
  std::string putVault(const std::string& body);
  void eraseEverything();

 private:
  std::string nextVaultStamp();

  const Clock& clock_;
  std::mutex mutex_;
  Database db_;
  Statement findItem_;
  Statement storeItem_;
  Statement pullItems_;
};

// An incoming item wins when it is newer than the stored one; on equal times
// only a newer write of the same device replaces it, so one device's re-sent
// batch is harmless and two devices tied on time keep the server's version.
bool pushWins(const SyncItem& incoming, const SyncItem& stored);

}  // namespace quorbit::server
