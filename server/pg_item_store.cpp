/*
 * Keeps the items and a single vault body in PostgreSQL; each call leases a pooled connection
 * until it returns. A push or a vault write opens a transaction that locks a row of
 * quorbit_sync_meta, works out the new values from what it read under that lock, and writes and
 * commits in a second round trip. A pull takes no lock and pages by seq. A changed record moves to
 * a new seq, so a device resuming from its cursor gets the record's latest version, not each one
 * in between.
 */
#include "server/pg_item_store.hpp"

#include <map>
#include <utility>

#include "server/pg_schema.hpp"
#include "server/push_plan.hpp"

namespace quorbit::server {
namespace {

// Taking this row first makes writers take turns: a push numbers its rows
// only after the push before it has committed, so numbers become visible in
// the order they were handed out and a pull never passes one still in flight.
constexpr const char* kLockNumbering = "SELECT value FROM quorbit_sync_meta WHERE key = 'lastSeq' FOR UPDATE";

// The keys arrive as two parallel arrays paired up by position, so a batch of any size is one
// statement with two parameters. A record that is not stored yet yields no row.
constexpr const char* kFindStored = R"sql(
  SELECT i.tbl, i.id, i.iv, i.data, i.deleted, i.modified_at, i.device
  FROM quorbit_sync_items AS i
  JOIN unnest($1::bytea[], $2::bytea[]) AS k (tbl, id) ON i.tbl = k.tbl AND i.id = k.id)sql";

// The array order must match numberedWrites. A stored record keeps its one row and moves to the
// new seq. PostgreSQL refuses to update a row twice in one such statement, so a batch may name a
// record only once, which planPush ensures by giving one final version per record.
constexpr const char* kStore = R"sql(
  INSERT INTO quorbit_sync_items (seq, tbl, id, iv, data, deleted, modified_at, device)
  SELECT * FROM unnest($1::int8[], $2::bytea[], $3::bytea[], $4::bytea[], $5::bytea[], $6::bool[], $7::int8[], $8::bytea[])
  ON CONFLICT (tbl, id) DO UPDATE SET seq = EXCLUDED.seq, iv = EXCLUDED.iv, data = EXCLUDED.data,
    deleted = EXCLUDED.deleted, modified_at = EXCLUDED.modified_at, device = EXCLUDED.device)sql";

constexpr const char* kPull = R"sql(
  SELECT seq, tbl, id, iv, data, deleted, modified_at, device
  FROM quorbit_sync_items WHERE seq > $1 ORDER BY seq LIMIT $2)sql";

using RecordKey = std::pair<std::string, std::string>;

// `first` is the column holding tbl: 0 for kFindStored, 1 for kPull, where seq comes before it. A
// NULL iv or data stays unset, which differs from an empty value.
SyncItem readItem(const PgResult& r, int row, int first) {
  SyncItem item;
  item.table = r.bytes(row, first);
  item.id = r.bytes(row, first + 1);
  if (!r.isNull(row, first + 2)) item.iv = r.bytes(row, first + 2);
  if (!r.isNull(row, first + 3)) item.data = r.bytes(row, first + 3);
  item.deleted = r.boolean(row, first + 4);
  item.modifiedAt = r.int8(row, first + 5);
  item.device = r.bytes(row, first + 6);
  return item;
}

PgParams recordKeys(const std::vector<SyncItem>& items) {
  std::vector<std::optional<std::string_view>> tables, ids;
  for (const SyncItem& item : items) {
    tables.emplace_back(item.table);
    ids.emplace_back(item.id);
  }
  return PgParams().byteaArray(tables).byteaArray(ids);
}

std::map<RecordKey, SyncItem> byRecord(const PgResult& found) {
  std::map<RecordKey, SyncItem> stored;
  for (int row = 0; row < found.rows(); ++row) {
    SyncItem item = readItem(found, row, 0);
    // The key copies its strings before the item is moved from. A batch that names a record twice
    // makes the join return its row twice, and the map folds the copies into one.
    RecordKey key{item.table, item.id};
    stored.insert_or_assign(std::move(key), std::move(item));
  }
  return stored;
}

// The writes numbered from `lastSeq + 1` in their order, for kStore.
PgParams numberedWrites(const std::vector<SyncItem>& writes, std::int64_t lastSeq) {
  std::vector<std::int64_t> seqs, modifiedAts;
  std::vector<std::optional<std::string_view>> tables, ids, ivs, datas, devices;
  std::vector<bool> deleted;
  for (const SyncItem& item : writes) {
    // With lastSeq 41, three writes take 42, 43 and 44, which agrees with the 41 + 3 that push
    // stores as the new last number.
    seqs.push_back(++lastSeq);
    tables.emplace_back(item.table);
    ids.emplace_back(item.id);
    ivs.push_back(item.iv ? std::optional<std::string_view>(*item.iv) : std::nullopt);
    datas.push_back(item.data ? std::optional<std::string_view>(*item.data) : std::nullopt);
    deleted.push_back(item.deleted);
    modifiedAts.push_back(item.modifiedAt);
    devices.emplace_back(item.device);
  }
  return PgParams()
      .int8Array(seqs)
      .byteaArray(tables)
      .byteaArray(ids)
      .byteaArray(ivs)
      .byteaArray(datas)
      .boolArray(deleted)
      .int8Array(modifiedAts)
      .byteaArray(devices);
}

// Has to commit together with kStore: if the rows were kept without it, the next push would hand
// out the same numbers again and collide on the primary key.
constexpr const char* kSetLastSeq = "UPDATE quorbit_sync_meta SET value = $1 WHERE key = 'lastSeq'";

}  // namespace

PgItemStore::PgItemStore(const std::string& url, std::size_t poolSize, const Clock& clock)
    : clock_(clock), pool_(url, poolSize) {
  // Leasing here opens the first connection, so an unreachable database fails the construction and
  // not the first request.
  PgPool::Lease conn = pool_.acquire();
  upgradePgSchema(*conn);
}

// Two round trips: take the turn and read what is stored, then write and commit.
std::vector<SyncItem> PgItemStore::push(const std::vector<SyncItem>& items) {
  PgPool::Lease conn = pool_.acquire();
  // Declared after the lease, so on an exception the transaction rolls back before the connection
  // returns to the pool.
  PgTransaction tx(*conn);
  // The lock goes ahead of the read: the read's own snapshot is then taken once the previous push
  // has committed, and no version it wrote is missed.
  const std::vector<PgResult> read = tx.run({{kLockNumbering}, {kFindStored, recordKeys(items)}});
  const std::int64_t lastSeq = read[0].int8(0, 0);
  const std::map<RecordKey, SyncItem> stored = byRecord(read[1]);
  const PushPlan plan = planPush(items, [&](const SyncItem& record) -> std::optional<SyncItem> {
    const auto found = stored.find({record.table, record.id});
    return found == stored.end() ? std::nullopt : std::optional(found->second);
  });
  // When no item wins, the commit just ends the transaction and frees the lock; no number is used
  // up.
  if (plan.writes.empty()) {
    tx.commit();
  } else {
    const std::int64_t newLast = lastSeq + static_cast<std::int64_t>(plan.writes.size());
    tx.commit({{kStore, numberedWrites(plan.writes, lastSeq)}, {kSetLastSeq, PgParams().int8(newLast)}});
  }
  return plan.current;
}

// Asks for one row more than the limit to learn whether more follow. With limit 2 and rows 5, 8
// and 9, the page holds 5 and 8, the cursor is 8 and `more` is true; the next pull starts after 8.
// An empty page returns the cursor it started from.
PullPage PgItemStore::pull(std::int64_t since, int limit) {
  PgPool::Lease conn = pool_.acquire();
  // Both in one round trip; rows past `since` are read even when it is beyond
  // the last number, and only taken from 0 again in that rare case.
  std::vector<PgResult> read = conn->pipeline({
      {"SELECT value FROM quorbit_sync_meta WHERE key = 'lastSeq'"},
      {kPull, PgParams().int8(since).int8(std::int64_t{limit} + 1)},
  });
  if (since > read[0].int8(0, 0)) {
    since = 0;
    read[1] = conn->exec(kPull, PgParams().int8(since).int8(std::int64_t{limit} + 1));
  }
  const PgResult& rows = read[1];
  PullPage page;
  page.cursor = since;
  page.more = rows.rows() > limit;
  for (int row = 0; row < rows.rows() && row < limit; ++row) {
    page.cursor = rows.int8(row, 0);
    page.items.push_back(readItem(rows, row, 1));
  }
  return page;
}

std::optional<StoredVault> PgItemStore::vault() {
  PgPool::Lease conn = pool_.acquire();
  const PgResult found = conn->exec("SELECT body, updated_at FROM quorbit_sync_vault WHERE one = 1");
  if (found.rows() == 0) return std::nullopt;
  return StoredVault{found.bytes(0, 0), found.bytes(0, 1)};
}

std::string PgItemStore::putVault(const std::string& body) {
  PgPool::Lease conn = pool_.acquire();
  PgTransaction tx(*conn);
  // Vault writes take turns on this row, so each sees the stamp of the one before, and the clock
  // is read only once the turn is held.
  const std::int64_t last =
      tx.run({{"SELECT value FROM quorbit_sync_meta WHERE key = 'lastVaultStampMs' FOR UPDATE"}})[0].int8(0, 0);
  const std::int64_t ms = nextVaultStampMs(clock_.nowMs(), last);
  const std::string stamp = isoTime(ms);
  tx.commit({
      {"UPDATE quorbit_sync_meta SET value = $1 WHERE key = 'lastVaultStampMs'", PgParams().int8(ms)},
      {R"sql(
        INSERT INTO quorbit_sync_vault (one, body, updated_at) VALUES (1, $1, $2)
        ON CONFLICT (one) DO UPDATE SET body = EXCLUDED.body, updated_at = EXCLUDED.updated_at)sql",
       PgParams().bytea(body).text(stamp)},
  });
  return stamp;
}

// Waits its turn like a push, so a push in progress is either committed and erased or starts
// afterwards. The meta rows stay: later pushes are numbered above every cursor already handed out,
// and devices still see them as new.
void PgItemStore::eraseEverything() {
  PgPool::Lease conn = pool_.acquire();
  PgTransaction(*conn).commit(
      {{kLockNumbering}, {"DELETE FROM quorbit_sync_items"}, {"DELETE FROM quorbit_sync_vault"}});
}

}  // namespace quorbit::server
