#pragma once
// The tables of the PostgreSQL store, created and upgraded by the server.
#include <cstdint>

#include "server/pg_connection.hpp"

namespace quorbit::server {

// In one transaction: brings the schema to `kPgSchemaVersion`, or refuses
// (std::runtime_error) a database set up by a newer server without changing it.
void upgradePgSchema(PgConnection& conn);

inline constexpr std::int64_t kPgSchemaVersion = 1;

}  // namespace quorbit::server
