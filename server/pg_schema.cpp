#include "server/pg_schema.hpp"

#include <iterator>

#include "server/item_store.hpp"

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

}  // namespace

void upgradePgSchema(PgConnection& conn) {
  PgTransaction tx(conn);
  const std::vector<PgResult> found = tx.run({
      {"SELECT pg_advisory_xact_lock($1)", PgParams().int8(kSchemaLockKey)},
      {"SELECT to_regclass('quorbit_sync_meta') IS NOT NULL"},
  });
  std::int64_t version = 0;
  if (found[1].boolean(0, 0)) {
    version = tx.run({{"SELECT value FROM quorbit_sync_meta WHERE key = 'schemaVersion'"}})[0].int8(0, 0);
  }
  if (version > kPgSchemaVersion) refuseNewerSchema("The database of DATABASE_URL", version, kPgSchemaVersion);
  for (std::int64_t v = version; v < kPgSchemaVersion; ++v) tx.script(kUpgrades[v]);
  tx.commit(
      {{"UPDATE quorbit_sync_meta SET value = $1 WHERE key = 'schemaVersion'", PgParams().int8(kPgSchemaVersion)}});
}

}  // namespace quorbit::server
