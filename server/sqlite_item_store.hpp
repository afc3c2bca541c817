#pragma once
// The default store: one SQLite file in the data folder, used by one server
// process.
#include <filesystem>
#include <mutex>

#include "core/clock.hpp"
#include "server/item_store.hpp"
#include "server/sqlite_db.hpp"

namespace quorbit::server {

class SqliteItemStore final : public ItemStore {
 public:
  // Throws std::runtime_error with a sentence when the file cannot be opened
  // or was written by a newer server.
  SqliteItemStore(const std::filesystem::path& file, const Clock& clock);

  std::vector<SyncItem> push(const std::vector<SyncItem>& items) override;
  PullPage pull(std::int64_t since, int limit) override;
  std::optional<StoredVault> vault() override;
  std::string putVault(const std::string& body) override;
  void eraseEverything() override;

 private:
  const Clock& clock_;
  std::mutex mutex_;
  Database db_;
  Statement findItem_;
  Statement storeItem_;
  Statement pullItems_;
};

}  // namespace quorbit::server
