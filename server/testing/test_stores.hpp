#pragma once
// The two stores the server can run on, for tests that run the same cases
// against both.
#include <ostream>
#include <string>

#include "server/server_config.hpp"

namespace quorbit::server::testing {

enum class StoreKind { sqlite, postgres };

inline const char* storeName(StoreKind kind) { return kind == StoreKind::sqlite ? "sqlite" : "postgres"; }

inline std::ostream& operator<<(std::ostream& out, StoreKind kind) { return out << storeName(kind); }

// Points `config` at a new, empty store of that kind: the SQLite file in its
// data folder, or a fresh database in this program's PostgreSQL. Throws
// std::runtime_error with the reason when PostgreSQL cannot run here.
void useFreshStore(ServerConfig& config, StoreKind kind);

// For INSTANTIATE_TEST_SUITE_P: names the cases after the store.
struct StoreName {
  template <typename Info>
  std::string operator()(const Info& info) const {
    return storeName(info.param);
  }
};

}  // namespace quorbit::server::testing
