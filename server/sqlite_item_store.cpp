#include "server/sqlite_item_store.hpp"

#include "server/push_plan.hpp"

namespace quorbit::server {
namespace {

// Must match the user_version set in kSchema.
constexpr std::int64_t kSchemaVersion = 1;

// Run outside a transaction, because the journal mode cannot change inside one. A negative
// cache_size counts KiB, so this is 64 MiB.
constexpr const char* kSettings = R"sql(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  PRAGMA cache_size = -65536;
  -- Each push rewrites scattered index pages; checkpointing less often copies
  -- each of them back once instead of many times.
  PRAGMA wal_autocheckpoint = 10000;
  PRAGMA journal_size_limit = 67108864;
  PRAGMA mmap_size = 268435456;
)sql";

constexpr const char* kItemSchema = R"sql(
  BEGIN IMMEDIATE;
  CREATE TABLE IF NOT EXISTS items (
    seq INTEGER PRIMARY KEY AUTOINCREMENT,
    tbl TEXT NOT NULL,
    id TEXT NOT NULL,
    iv TEXT,
    data TEXT,
    deleted INTEGER NOT NULL,
    modified_at INTEGER NOT NULL,
    device TEXT NOT NULL,
    UNIQUE (tbl, id)
  );
  CREATE TABLE IF NOT EXISTS vault (
    one INTEGER PRIMARY KEY CHECK (one = 1),
    body TEXT NOT NULL,
    updated_at TEXT NOT NULL
  );
  CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value INTEGER NOT NULL);
  PRAGMA user_version = 1;
  COMMIT;
)sql";

// readItem's offsets and the bind numbers in push follow this order.
constexpr const char* kItemColumns = "tbl, id, iv, data, deleted, modified_at, device";

// The column where tbl sits: 0 for the single lookup, 1 for a pull, where seq comes first.
SyncItem readItem(const Statement& s, int first) {
  SyncItem item;
  item.table = s.text(first);
  item.id = s.text(first + 1);
  if (!s.isNull(first + 2)) item.iv = s.text(first + 2);
  if (!s.isNull(first + 3)) item.data = s.text(first + 3);
  item.deleted = s.integer(first + 4) != 0;
  item.modifiedAt = s.integer(first + 5);
  item.device = s.text(first + 6);
  return item;
}

std::int64_t schemaVersion(Database& db) {
  Statement version(db.handle(), "PRAGMA user_version");
  return version.step() ? version.integer(0) : 0;
}

Database& prepared(Database& db) {
  const std::int64_t found = schemaVersion(db);
  if (found > kSchemaVersion) refuseNewerSchema("sync.sqlite", found, kSchemaVersion);
  db.exec(kSettings);
  db.exec(kItemSchema);
  return db;
}

}  // namespace

// The member order matters: db_ opens first, and preparing findItem_ creates the tables that all
// three statements need in order to compile.
SqliteItemStore::SqliteItemStore(const std::filesystem::path& file, const Clock& clock)
    : clock_(clock),
      db_(file),
      findItem_(prepared(db_).handle(), std::string("SELECT ") + kItemColumns + " FROM items WHERE tbl = ? AND id = ?"),
      // REPLACE drops the old row, so the new version takes the next sequence number.
      storeItem_(db_.handle(),
                 std::string("INSERT OR REPLACE INTO items (") + kItemColumns + ") VALUES (?, ?, ?, ?, ?, ?, ?)"),
      pullItems_(db_.handle(),
                 std::string("SELECT seq, ") + kItemColumns + " FROM items WHERE seq > ? ORDER BY seq LIMIT ?") {}

std::vector<SyncItem> SqliteItemStore::push(const std::vector<SyncItem>& items) {
  std::lock_guard lock(mutex_);
  // Begins before the lookups, so each decision still holds when its write happens.
  Transaction tx(db_);
  const PushPlan plan = planPush(items, [this](const SyncItem& record) {
    findItem_.bind(1, std::string_view(record.table)).bind(2, std::string_view(record.id));
    std::optional<SyncItem> stored;
    if (findItem_.step()) stored = readItem(findItem_, 0);
    // readItem has already copied the texts, which a reset makes invalid.
    findItem_.reset();
    return stored;
  });
  // The plan's order decides the sequence numbers. If a has 1 and b has 2, rewriting a moves it to
  // 3, and a device at cursor 2 receives it again.
  for (const SyncItem& item : plan.writes) {
    storeItem_.bind(1, std::string_view(item.table)).bind(2, std::string_view(item.id));
    storeItem_.bind(3, item.iv).bind(4, item.data);
    storeItem_.bind(5, std::int64_t{item.deleted ? 1 : 0})
        .bind(6, item.modifiedAt)
        .bind(7, std::string_view(item.device));
    storeItem_.run();
  }
  tx.commit();
  return plan.current;
}

PullPage SqliteItemStore::pull(std::int64_t since, int limit) {
  std::lock_guard lock(mutex_);
  Statement last(db_.handle(), "SELECT seq FROM sqlite_sequence WHERE name = 'items'");
  // A cursor above the highest number given out would match nothing, so the pull starts over from
  // 0. Before the first insert there is no row here, which counts as 0.
  if (since > (last.step() ? last.integer(0) : 0)) since = 0;
  PullPage page;
  page.cursor = since;
  // One extra row is requested to learn whether more follow. With limit 2 and rows 4, 5 and 6, the
  // page holds 4 and 5, the cursor is 5 and more is true. Widening before the addition avoids int
  // overflow.
  pullItems_.bind(1, since).bind(2, std::int64_t{limit} + 1);
  while (pullItems_.step()) {
    if (static_cast<int>(page.items.size()) == limit) {
      page.more = true;
      break;
    }
    page.cursor = pullItems_.integer(0);
    page.items.push_back(readItem(pullItems_, 1));
  }
  pullItems_.reset();
  return page;
}

std::optional<StoredVault> SqliteItemStore::vault() {
  std::lock_guard lock(mutex_);
  Statement s(db_.handle(), "SELECT body, updated_at FROM vault WHERE one = 1");
  if (!s.step()) return std::nullopt;
  return StoredVault{s.text(0), s.text(1)};
}

// The last stamp is kept across erases: a device that saw the vault before an
// erase must see a different stamp on the vault put after it.
std::string SqliteItemStore::putVault(const std::string& body) {
  std::lock_guard lock(mutex_);
  Transaction tx(db_);
  Statement last(db_.handle(), "SELECT value FROM meta WHERE key = 'lastVaultStampMs'");
  const std::int64_t ms = nextVaultStampMs(clock_.nowMs(), last.step() ? std::optional(last.integer(0)) : std::nullopt);
  Statement(db_.handle(), "INSERT OR REPLACE INTO meta (key, value) VALUES ('lastVaultStampMs', ?)").bind(1, ms).run();
  const std::string stamp = isoTime(ms);
  Statement(db_.handle(), "INSERT OR REPLACE INTO vault (one, body, updated_at) VALUES (1, ?, ?)")
      .bind(1, std::string_view(body))
      .bind(2, std::string_view(stamp))
      .run();
  tx.commit();
  return stamp;
}

void SqliteItemStore::eraseEverything() {
  std::lock_guard lock(mutex_);
  Transaction tx(db_);
  // The sequence counter stays, so after number 7 the next item takes 8 and devices with old
  // cursors still receive it.
  db_.exec("DELETE FROM items; DELETE FROM vault;");
  tx.commit();
}

}  // namespace quorbit::server
