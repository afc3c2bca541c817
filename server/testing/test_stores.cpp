/*
 * Gives each test server an empty store: sqlite leaves the config as it is, while postgres gets a
 * newly created database on the instance shared by the whole program.
 */
#include "server/testing/test_stores.hpp"

#include <stdexcept>

#include "server/testing/postgres_instance.hpp"

namespace quorbit::server::testing {

void useFreshStore(ServerConfig& config, StoreKind kind) {
  if (kind == StoreKind::sqlite) return;  // the data folder is new for each server
  std::string whyNot;
  PostgresInstance* postgres = sharedPostgres(whyNot);
  if (postgres == nullptr) throw std::runtime_error("No PostgreSQL for the server's store: " + whyNot);
  config.databaseUrl = postgres->createDatabase();
}

}  // namespace quorbit::server::testing
