#pragma once
// The store in a PostgreSQL database that several server processes share.
// Nothing a request needs lives in one process's memory. Every value the
// devices send is kept as bytea: exactly its bytes, NUL included, whatever
// the database's encoding.
#include <cstddef>
#include <string>

#include "core/clock.hpp"
#include "server/item_store.hpp"
#include "server/pg_pool.hpp"

namespace quorbit::server {

class PgItemStore final : public ItemStore {
 public:
  // Creates or upgrades the tables; throws std::runtime_error with a sentence
  // when the database cannot be reached or was set up by a newer server.
  PgItemStore(const std::string& url, std::size_t poolSize, const Clock& clock);

  std::vector<SyncItem> push(const std::vector<SyncItem>& items) override;
  PullPage pull(std::int64_t since, int limit) override;
  std::optional<StoredVault> vault() override;
  std::string putVault(const std::string& body) override;
  void eraseEverything() override;

 private:
  const Clock& clock_;
  PgPool pool_;
};

}  // namespace quorbit::server
