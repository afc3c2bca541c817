#include "server/item_store.hpp"

#include <ctime>

namespace quorbit::server {
namespace {

constexpr const char* kSchema = R"sql(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  PRAGMA cache_size = -65536;
  -- Each push rewrites scattered index pages; checkpointing less often copies
  -- each of them back once instead of many times.
  PRAGMA wal_autocheckpoint = 10000;
  PRAGMA journal_size_limit = 67108864;
  PRAGMA mmap_size = 268435456;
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
)sql";

constexpr const char* kItemColumns = "tbl, id, iv, data, deleted, modified_at, device";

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

std::string isoTime(std::int64_t ms) {
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  char withMs[40];
  std::snprintf(withMs, sizeof withMs, "%s.%03dZ", text, static_cast<int>(ms % 1000));
  return withMs;
}

Database& prepared(Database& db) {
  db.exec(kSchema);
  return db;
}

}  // namespace

bool pushWins(const SyncItem& incoming, const SyncItem& stored) {
  if (incoming.modifiedAt != stored.modifiedAt) return incoming.modifiedAt > stored.modifiedAt;
  return incoming.device == stored.device;
}

ItemStore::ItemStore(const std::filesystem::path& file, const Clock& clock)
    : clock_(clock),
      db_(file),
      findItem_(prepared(db_).handle(), std::string("SELECT ") + kItemColumns + " FROM items WHERE tbl = ? AND id = ?"),
      // REPLACE drops the old row, so the new version takes the next sequence number.
      storeItem_(db_.handle(),
                 std::string("INSERT OR REPLACE INTO items (") + kItemColumns + ") VALUES (?, ?, ?, ?, ?, ?, ?)"),
      pullItems_(db_.handle(),
                 std::string("SELECT seq, ") + kItemColumns + " FROM items WHERE seq > ? ORDER BY seq LIMIT ?") {}

std::vector<SyncItem> ItemStore::push(const std::vector<SyncItem>& items) {
  std::lock_guard lock(mutex_);
  std::vector<SyncItem> current;
  Transaction tx(db_);
  for (const SyncItem& item : items) {
    findItem_.bind(1, std::string_view(item.table)).bind(2, std::string_view(item.id));
    std::optional<SyncItem> stored;
    if (findItem_.step()) stored = readItem(findItem_, 0);
    findItem_.reset();
    if (stored && !pushWins(item, *stored)) {
      current.push_back(std::move(*stored));
      continue;
    }
    const bool deleted = item.deleted || !item.iv || !item.data;
    storeItem_.bind(1, std::string_view(item.table)).bind(2, std::string_view(item.id));
    if (deleted) {
      storeItem_.bindNull(3).bindNull(4);
    } else {
      storeItem_.bind(3, item.iv).bind(4, item.data);
    }
    storeItem_.bind(5, std::int64_t{deleted ? 1 : 0}).bind(6, item.modifiedAt).bind(7, std::string_view(item.device));
    storeItem_.run();
  }
  tx.commit();
  return current;
}

PullPage ItemStore::pull(std::int64_t since, int limit) {
  std::lock_guard lock(mutex_);
  // A position beyond every number ever handed out means this store was put
  // back from a backup after the device last pulled: start over rather than
  // wait for numbers the device has already passed.
  Statement last(db_.handle(), "SELECT seq FROM sqlite_sequence WHERE name = 'items'");
  if (since > (last.step() ? last.integer(0) : 0)) since = 0;
  PullPage page;
  page.cursor = since;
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

std::optional<StoredVault> ItemStore::vault() {
  std::lock_guard lock(mutex_);
  Statement s(db_.handle(), "SELECT body, updated_at FROM vault WHERE one = 1");
  if (!s.step()) return std::nullopt;
  return StoredVault{s.text(0), s.text(1)};
}

std::string ItemStore::putVault(const std::string& body) {
  std::lock_guard lock(mutex_);
  Transaction tx(db_);
  const std::string stamp = nextVaultStamp();
  Statement(db_.handle(), "INSERT OR REPLACE INTO vault (one, body, updated_at) VALUES (1, ?, ?)")
      .bind(1, std::string_view(body))
      .bind(2, std::string_view(stamp))
      .run();
  tx.commit();
  return stamp;
}

// Kept across erases: a device that saw the vault before an erase must see a
// different stamp on the vault put after it.
std::string ItemStore::nextVaultStamp() {
  Statement last(db_.handle(), "SELECT value FROM meta WHERE key = 'lastVaultStampMs'");
  std::int64_t ms = clock_.nowMs();
  if (last.step() && last.integer(0) >= ms) ms = last.integer(0) + 1;
  Statement(db_.handle(), "INSERT OR REPLACE INTO meta (key, value) VALUES ('lastVaultStampMs', ?)").bind(1, ms).run();
  return isoTime(ms);
}

void ItemStore::eraseEverything() {
  std::lock_guard lock(mutex_);
  Transaction tx(db_);
  db_.exec("DELETE FROM items; DELETE FROM vault;");
  tx.commit();
}

}  // namespace quorbit::server
