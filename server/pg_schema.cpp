#include "server/pg_schema.hpp"

#include <iterator>

#include "server/item_store.hpp"
#include "server/pg_pool.hpp"

namespace quorbit::server {
namespace {

// Upgrade n takes the schema from version n to n + 1. Values the devices send
// are bytea: text cannot hold NUL and would be converted to the database's
// encoding. `seq` numbers every change; `lastSeq` is the last number handed
// out, kept across erases like the last vault stamp.
constexpr const char* kUpgrades[] = {
    R"sql(
  CREATE TABLE quorbit_sync_items (
    seq bigint PRIMARY KEY,
    tbl bytea NOT NULL,
    id bytea NOT NULL,
    iv bytea,
    data bytea,
    deleted boolean NOT NULL,
    modified_at bigint NOT NULL,
    device bytea NOT NULL,
    UNIQUE (tbl, id)
  );
  CREATE TABLE quorbit_sync_vault (
    one integer PRIMARY KEY CHECK (one = 1),
    body bytea NOT NULL,
    updated_at text NOT NULL
  );
  CREATE TABLE quorbit_sync_meta (key text PRIMARY KEY, value bigint NOT NULL);
  INSERT INTO quorbit_sync_meta (key, value) VALUES ('schemaVersion', 0), ('lastSeq', 0), ('lastVaultStampMs', 0);
)sql",
};
static_assert(std::size(kUpgrades) == kPgSchemaVersion);

// Instances started together take turns at the schema.
constexpr std::int64_t kSchemaLockKey = 0x71756f7262697401;

std::int64_t currentVersion(PgConnection& conn) {
  if (!conn.exec("SELECT to_regclass('quorbit_sync_meta') IS NOT NULL").boolean(0, 0)) return 0;
  const PgResult found = conn.exec("SELECT value FROM quorbit_sync_meta WHERE key = 'schemaVersion'");
  return found.rows() == 1 ? found.int8(0, 0) : 0;
}

}  // namespace

void upgradePgSchema(PgConnection& conn) {
  inTransaction(conn, [](PgConnection& c) {
    c.exec("SELECT pg_advisory_xact_lock($1)", PgParams().int8(kSchemaLockKey));
    const std::int64_t found = currentVersion(c);
    if (found > kPgSchemaVersion) refuseNewerSchema("The database of DATABASE_URL", found, kPgSchemaVersion);
    for (std::int64_t v = found; v < kPgSchemaVersion; ++v) c.script(kUpgrades[v]);
    c.exec("UPDATE quorbit_sync_meta SET value = $1 WHERE key = 'schemaVersion'", PgParams().int8(kPgSchemaVersion));
  });
}

}  // namespace quorbit::server
