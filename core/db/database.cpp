/*
 * Stores sealed records, JSON settings and a change log in one SQLite file. A write seals its
 * records first, then puts rows and log entries in one transaction under one stamp, and tells the
 * listeners after the commit. Bulk reads copy the sealed rows out of SQLite, open them in batches
 * and return the ids that would not open instead of stopping. Prepared statements are cached by
 * their SQL text for the life of the connection, and Bound resets them after use. Transactions do
 * not nest, and starting one drops rows that were read ahead.
 */
#include "core/db/database.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

#include "core/crypto/envelope.hpp"
#include "core/crypto/process_protection.hpp"
#include "core/db/parallel_for.hpp"
#include "core/errors.hpp"

namespace quorbit::db {
namespace {

// Table names reach SQL only through this check against the fixed list.
std::string quotedTable(std::string_view table) {
  // The throw is useful on its own: write, seed and logChange call this and drop the result just
  // to reject a bad name.
  if (!isSyncedTable(table)) throw std::invalid_argument("Unknown table: " + std::string(table));
  std::string quoted;
  quoted.reserve(table.size() + 2);
  quoted.append("\"").append(table).append("\"");
  return quoted;
}

// The same text is the key in the change log and the label a record is sealed under. With another
// format, stored records would be opened under a different label than they were sealed with, and
// logEveryRow, which builds the key in SQL, would no longer match.
std::string recordAddress(std::string_view table, std::string_view id) {
  std::string address;
  address.reserve(table.size() + 1 + id.size());
  address.append(table).append(":").append(id);
  return address;
}

// A full disk is the one storage failure the user can do something about;
// every other one stays internal ("Something went wrong.").
[[noreturn]] void throwSqliteError(sqlite3* db, const std::string& message) {
  // The low byte of an extended code is the primary code. The code is that of the connection's
  // latest call, so this has to run before another call replaces it.
  if ((sqlite3_extended_errcode(db) & 0xff) == SQLITE_FULL) throw UserError(kDiskFullMessage);
  throw std::runtime_error(message);
}

// Binds, steps and resets a cached statement.
class Bound {
 public:
  // The statement usually comes from the cache, so two Bounds on the same SQL text must not be
  // alive at once: they would share position and bindings.
  Bound(sqlite3* db, sqlite3_stmt* stmt) : db_(db), stmt_(stmt) {}
  ~Bound() {
    // A statement left in the middle of its rows would hold its read open, and the next user could
    // not bind to it. Clearing the bindings drops the pointers to the caller's data.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  Bound& text(int i, std::string_view v) {
    // SQLITE_STATIC means SQLite keeps the pointer and makes no copy, so the text must live until
    // the last step. A temporary in the same full expression as run() lives long enough, as in
    // logChange.
    check(sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_STATIC));
    return *this;
  }
  Bound& blob(int i, const crypto::Bytes& v) {
    check(sqlite3_bind_blob(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_STATIC));
    return *this;
  }
  Bound& integer(int i, std::int64_t v) {
    check(sqlite3_bind_int64(stmt_, i, v));
    return *this;
  }
  // True while there is a row.
  bool step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throwSqliteError(db_, sqlite3_errmsg(db_));
  }
  void run() {
    while (step()) {
    }
  }
  std::string columnText(int i) const {
    // The length comes from SQLite rather than from a terminator, so zero bytes inside a text
    // survive. A NULL column gives an empty string.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, i))) : std::string();
  }
  crypto::Bytes columnBlob(int i) const {
    const auto* p = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt_, i));
    return p ? crypto::Bytes(p, p + sqlite3_column_bytes(stmt_, i)) : crypto::Bytes();
  }
  std::int64_t columnInt(int i) const { return sqlite3_column_int64(stmt_, i); }
  sqlite3_stmt* stmt() const { return stmt_; }

 private:
  void check(int rc) {
    if (rc != SQLITE_OK) throwSqliteError(db_, sqlite3_errmsg(db_));
  }
  sqlite3* db_;
  sqlite3_stmt* stmt_;
};

// The id stays readable in the file; iv and data hold the sealed record.
std::string recordTableDdl(std::string_view table) {
  return "CREATE TABLE IF NOT EXISTS \"" + std::string(table) +
         "\" (id TEXT PRIMARY KEY NOT NULL, iv BLOB NOT NULL, data BLOB NOT NULL)";
}

// Reads by position, so each query passed here has to select key, table, id, deleted, at in that
// order.
ChangeEntry readChange(const Bound& row) {
  return ChangeEntry{row.columnText(0), row.columnText(1), row.columnText(2), row.columnInt(3) != 0, row.columnInt(4)};
}

}  // namespace

std::unique_ptr<Database> Database::open(const std::filesystem::path& file, const Clock& clock) {
  sqlite3* handle = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    std::string message = handle ? sqlite3_errmsg(handle) : "out of memory";
    // A failed open can still hand back a handle that must be closed. The message is copied first
    // because it belongs to the handle; closing null does nothing.
    sqlite3_close(handle);
    throw std::runtime_error("Could not open the local database: " + message);
  }
  std::unique_ptr<Database> db(new Database(handle, clock));
#ifdef __EMSCRIPTEN__
  // The browser's files have no shared memory for the WAL index. The worker
  // is the origin's only connection (a Web Lock), so SQLite may keep that
  // index in its own memory: without this, a database the desktop build wrote
  // (in WAL mode) would not open, and this build could not use WAL itself.
  db->exec("PRAGMA locking_mode=EXCLUSIVE");
#endif
  db->exec("PRAGMA journal_mode=WAL");
  // FULL syncs the log at each commit, so a committed write outlasts a power cut.
  db->exec("PRAGMA synchronous=FULL");
  // Waits up to 5 seconds for another connection's lock before reporting busy.
  sqlite3_busy_timeout(handle, 5000);
  db->migrate();
  // Comes after the migration, when the file has been used and companions made along the way can
  // be narrowed with it. An in-memory database has no file to narrow.
  if (file != ":memory:") crypto::restrictDatabaseFiles(file);
  return db;
}

Database::Database(sqlite3* handle, const Clock& clock)
    : db_(handle), clock_(clock), listeners_(std::make_shared<std::map<std::uint64_t, ChangeListener>>()) {}

Database::~Database() {
  // Statements go first: sqlite3_close refuses to close a connection that still has unfinalized
  // ones.
  for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
  sqlite3_close(db_);
}

void Database::exec(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    // SQLite allocated this text, so it is copied and freed before the throw leaves the function.
    std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throwSqliteError(db_, message);
  }
}

// The cache owns what it returns: callers reset a statement but must not finalize it. Since the
// whole SQL text is the key, values belong in bindings; spliced into the text, each new value
// would add another statement for good.
sqlite3_stmt* Database::statement(const std::string& sql) {
  if (auto it = statements_.find(sql); it != statements_.end()) return it->second;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
    throwSqliteError(db_, sqlite3_errmsg(db_));
  statements_.emplace(sql, stmt);
  return stmt;
}

// Empty for an in-memory database.
std::filesystem::path Database::file() const {
  const char* name = sqlite3_db_filename(db_, "main");
  return name ? std::filesystem::path(name) : std::filesystem::path();
}

namespace {

bool reportsWhole(sqlite3* handle) {
  sqlite3_stmt* stmt = nullptr;
  // A check that cannot be prepared leaves this true and so counts as no finding.
  bool whole = true;
  if (sqlite3_prepare_v2(handle, "PRAGMA quick_check", -1, &stmt, nullptr) == SQLITE_OK) {
    // One step is enough: a sound database answers with the single row "ok", and otherwise the
    // first row already names a problem.
    const int rc = sqlite3_step(stmt);
    const auto* first = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    // Busy (a write in progress) is no finding; anything else but "ok" is.
    whole = rc == SQLITE_BUSY || (rc == SQLITE_ROW && first && std::string_view(first) == "ok");
  }
  sqlite3_finalize(stmt);
  return whole;
}

}  // namespace

// Read-only, so a missing file is not created. A file that cannot be opened gives true: the answer
// is about damage found, not about whether the file can be used.
bool Database::quickCheck(const std::filesystem::path& file) {
  sqlite3* handle = nullptr;
  if (sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(handle);
    return true;
  }
  const bool whole = reportsWhole(handle);
  sqlite3_close(handle);
  return whole;
}

bool Database::quickCheck() { return reportsWhole(db_); }

// A new file has version 0, which makes migrate start with the first version's tables.
int Database::schemaVersion() {
  Bound q(db_, statement("PRAGMA user_version"));
  return q.step() ? static_cast<int>(q.columnInt(0)) : 0;
}

void Database::migrate() {
  const int current = schemaVersion();
  // Refused before anything is written, so the newer data stays as it is.
  if (current > kSchemaVersion)
    throw UserError("This data was saved by a newer version of Quorbit. Update Quorbit to open it.");
  if (current == kSchemaVersion) return;
  // The version was read before this lock was taken. Should another connection migrate in between,
  // IF NOT EXISTS lets the same steps run again without harm.
  exec("BEGIN IMMEDIATE");
  try {
    const auto& versions = tablesByVersion();
    // Entry v - 1 lists the tables that version v added: a file at version 2 starts with v = 3 and
    // versions[2].
    for (int v = current + 1; v <= kSchemaVersion; ++v) {
      for (std::string_view table : versions[static_cast<std::size_t>(v - 1)]) {
        if (table == "meta")
          exec("CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
        else if (table == "changes")
          exec(
              "CREATE TABLE IF NOT EXISTS changes (key TEXT PRIMARY KEY NOT NULL, \"table\" TEXT NOT NULL, "
              "id TEXT NOT NULL, deleted INTEGER NOT NULL, at INTEGER NOT NULL)");
        else
          exec(recordTableDdl(table).c_str());
      }
    }
    exec(("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str());
    exec("COMMIT");
  } catch (...) {
    // Called directly because exec could throw here and replace the error that is on its way out.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// ---- meta ----

std::optional<nlohmann::json> Database::metaGet(std::string_view key) {
  // A missing key gives nothing, while a stored JSON null comes back as a null value. Text that is
  // not JSON throws. Inside a transaction this sees the writes made so far, which stamp() and
  // raiseFloor() depend on.
  Bound q(db_, statement("SELECT value FROM meta WHERE key = ?"));
  q.text(1, key);
  if (!q.step()) return std::nullopt;
  return nlohmann::json::parse(q.columnText(0));
}

// Opens a transaction of its own, so code already inside one has to use Transaction::metaPut
// instead.
void Database::metaPut(std::string_view key, const nlohmann::json& value) {
  transaction([&](Transaction& tx) { tx.metaPut(key, value); });
}

void Database::metaDelete(std::string_view key) {
  transaction([&](Transaction& tx) { tx.metaDelete(key); });
}

// ---- reads ----

std::vector<StoredRow> Database::readRows(std::string_view table) {
  std::vector<StoredRow> rows;
  Bound q(db_, statement("SELECT id, iv, data FROM " + quotedTable(table)));
  while (q.step()) rows.push_back(StoredRow{q.columnText(0), q.columnBlob(1), q.columnBlob(2)});
  return rows;
}

std::vector<std::string> Database::listIds(std::string_view table) {
  std::vector<std::string> ids;
  Bound q(db_, statement("SELECT id FROM " + quotedTable(table)));
  while (q.step()) ids.push_back(q.columnText(0));
  return ids;
}

std::int64_t Database::countRows(std::string_view table) {
  Bound q(db_, statement("SELECT count(*) FROM " + quotedTable(table)));
  return q.step() ? q.columnInt(0) : 0;
}

ReadResult Database::readAll(const crypto::DataKey& key, std::string_view table) {
  std::vector<StoredRow> rows = readRows(table);
  std::vector<std::string> texts(rows.size());
  // char and not bool: vector<bool> packs its flags into shared bytes, and batches running side by
  // side would overwrite each other's.
  std::vector<char> opened(rows.size(), 0);
  parallelFor(rows.size(), [&](std::size_t begin, std::size_t end) {
    std::string label;
    for (std::size_t i = begin; i < end; ++i) {
      label = recordAddress(table, rows[i].id);
      opened[i] = crypto::tryOpenText(key, rows[i].iv, rows[i].data, label, texts[i]);
    }
  });
  ReadResult result;
  result.records.reserve(rows.size());
  // Runs after all batches are done, so both lists keep the order of the rows. The ids and texts
  // are moved out; `rows` is not used again.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (opened[i])
      result.records.push_back(RecordText{std::move(rows[i].id), std::move(texts[i])});
    else
      result.unreadable.push_back(std::move(rows[i].id));
  }
  return result;
}

// Copies a whole table into one string instead of three allocations per row. Spans hold offsets,
// not pointers, because the arena moves as it grows. With a 3-byte id and a 12-byte iv, the first
// row has its id at 0, iv at 3 and data at 15.
Database::StoredRows Database::readStored(std::string_view table) {
  StoredRows rows;
  Bound q(db_, statement("SELECT id, iv, data FROM " + quotedTable(table)));
  while (q.step()) {
    StoredRows::Span span{};
    auto append = [&](const void* p, int n, std::size_t& at, std::size_t& length) {
      at = rows.arena.size();
      length = n > 0 ? static_cast<std::size_t>(n) : 0;
      if (p && length) rows.arena.append(static_cast<const char*>(p), length);
    };
    append(sqlite3_column_text(q.stmt(), 0), sqlite3_column_bytes(q.stmt(), 0), span.id, span.idLength);
    append(sqlite3_column_blob(q.stmt(), 1), sqlite3_column_bytes(q.stmt(), 1), span.iv, span.ivLength);
    append(sqlite3_column_blob(q.stmt(), 2), sqlite3_column_bytes(q.stmt(), 2), span.data, span.dataLength);
    rows.spans.push_back(span);
  }
  return rows;
}

// Copies the rows while they are still sealed, so no key is needed yet. Each table's copy serves
// one visitAll, which takes it out, and the start of a transaction discards them all.
void Database::readAhead(std::span<const std::string_view> tables) {
  for (std::string_view table : tables) readAhead_.insert_or_assign(std::string(table), readStored(table));
}

void Database::forgetReadAhead() { readAhead_.clear(); }

std::vector<std::string> Database::visitAll(
    const crypto::DataKey& key, std::string_view table, const std::function<void(std::size_t)>& sized,
    const std::function<void(std::size_t, const std::string&, const std::string&)>& visit) {
  StoredRows rows;
  if (auto ahead = readAhead_.find(table); ahead != readAhead_.end()) {
    rows = std::move(ahead->second);
    readAhead_.erase(ahead);
  } else {
    rows = readStored(table);
  }
  const std::string& arena = rows.arena;
  const auto& spans = rows.spans;
  // Called once before the first visit, with the number of stored rows including any that will not
  // open, so the caller can prepare one slot per index.
  sized(spans.size());
  auto bytes = [&](std::size_t at, std::size_t length) {
    return crypto::ByteView(reinterpret_cast<const std::uint8_t*>(arena.data()) + at, length);
  };
  std::vector<char> opened(spans.size(), 0);
  parallelFor(spans.size(), [&](std::size_t begin, std::size_t end) {
    // Reused from row to row within a batch, so the id and text given to `visit` hold only during
    // that call. Batches may overlap in time: `visit` should touch nothing shared except the slot
    // for its own index.
    std::string id, label, text;
    for (std::size_t i = begin; i < end; ++i) {
      const auto& s = spans[i];
      id.assign(arena, s.id, s.idLength);
      label = recordAddress(table, id);
      // A row that does not open is skipped and keeps its 0 flag, which puts its id in the
      // returned list. Its index is not visited, leaving a gap for the caller to handle.
      if (!crypto::tryOpenText(key, bytes(s.iv, s.ivLength), bytes(s.data, s.dataLength), label, text)) continue;
      opened[i] = 1;
      visit(i, id, text);
    }
  });
  std::vector<std::string> unreadable;
  for (std::size_t i = 0; i < spans.size(); ++i)
    if (!opened[i]) unreadable.push_back(arena.substr(spans[i].id, spans[i].idLength));
  return unreadable;
}

// Unreadable here covers two cases: records that do not open, and after them in the list, records
// that open but do not parse as JSON.
std::pair<std::vector<nlohmann::json>, std::vector<std::string>> Database::readAllJson(const crypto::DataKey& key,
                                                                                       std::string_view table) {
  ReadResult read = readAll(key, table);
  std::vector<nlohmann::json> values;
  values.reserve(read.records.size());
  for (auto& record : read.records) {
    // The false turns exceptions off, so bad text gives a discarded value instead of ending the
    // whole read.
    auto value = nlohmann::json::parse(record.json, nullptr, false);
    if (value.is_discarded())
      read.unreadable.push_back(std::move(record.id));
    else
      values.push_back(std::move(value));
  }
  return {std::move(values), std::move(read.unreadable)};
}

// ---- writes ----

void Database::checkpoint() {
  // Busy (a reader elsewhere) leaves the rest for the next try; nothing is lost.
  if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK)
    writesCheckpointed_ = writes_;
}

// Meant to be called repeatedly: it checkpoints when no commit happened since the last look. With
// 5 commits now and 3 at the last look, it just remembers 5; the next look finds 5 again and
// checkpoints; later ones do nothing until a new commit.
void Database::checkpointIfQuiet() {
  const bool quiet = writes_ == writesAtLastLook_;
  writesAtLastLook_ = writes_;
  if (quiet && writes_ != writesCheckpointed_) checkpoint();
}

// Past the limit SQLite reports SQLITE_FULL, the same code as for a full disk, so writes then fail
// with the disk-full message.
void Database::limitPages(int pages) { exec(("PRAGMA max_page_count=" + std::to_string(pages)).c_str()); }

void Database::transaction(const std::function<void(Transaction&)>& body) {
  // Thrown before anything changes, so the outer transaction is still intact if its body catches
  // this.
  if (inTransaction_) throw std::logic_error("Transactions do not nest.");
  readAhead_.clear();  // what it writes would not be in them
  // Takes the write lock at the start, so waiting for another writer happens here and not halfway
  // through the body. The flag is set afterwards: if this throws, no transaction is open.
  exec("BEGIN IMMEDIATE");
  inTransaction_ = true;
  try {
    Transaction tx(*this);
    body(tx);
    // The body has already run at this point, so a forced failure also goes through the rollback.
    // Each one uses up one of the count.
    if (failWrites_ > 0) {
      --failWrites_;
      throw std::runtime_error(failMessage_);
    }
    exec("COMMIT");
    inTransaction_ = false;
    // Counts commits, not rows; checkpointIfQuiet compares this number.
    ++writes_;
  } catch (...) {
    // SQLite may have rolled back by itself already, on a full disk for instance. The result is
    // ignored so that the first error reaches the caller.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    inTransaction_ = false;
    throw;
  }
}

void Database::failNextWrites(int count, std::string message) {
  failWrites_ = count;
  failMessage_ = std::move(message);
}

void Database::put(const crypto::DataKey& key, std::string_view table, std::span<const RecordText> records) {
  write(key, table, records, {});
}

void Database::write(const crypto::DataKey& key, std::string_view table, std::span<const RecordText> records,
                     std::span<const std::string> deleteIds) {
  const TableWrite one{table, records, deleteIds};
  write(key, std::span<const TableWrite>(&one, 1));
}

void Database::write(const crypto::DataKey& key, std::span<const TableWrite> writes) {
  std::vector<const TableWrite*> active;
  for (const auto& w : writes) {
    // Checks the name even when the entry has nothing to write, so a wrong table fails before any
    // sealing.
    quotedTable(w.table);
    if (!w.records.empty() || !w.deleteIds.empty()) active.push_back(&w);
  }
  if (active.empty()) return;
  // Seal before the transaction opens, so it never waits on cryptography.
  std::vector<std::vector<StoredRow>> rows(active.size());
  for (std::size_t t = 0; t < active.size(); ++t) rows[t] = seal(key, active[t]->table, active[t]->records);
  transaction([&](Transaction& tx) {
    // One stamp covers all tables of this write.
    const std::int64_t at = tx.stamp();
    for (std::size_t t = 0; t < active.size(); ++t) {
      const TableWrite& w = *active[t];
      // Puts come before deletes: an id in both lists ends up deleted, and its log entry says so
      // too, because the second logChange replaces the first.
      tx.putRows(w.table, rows[t]);
      for (const auto& row : rows[t]) tx.logChange(w.table, row.id, false, at);
      tx.deleteRows(w.table, w.deleteIds);
      for (const auto& id : w.deleteIds) tx.logChange(w.table, id, true, at);
    }
  });
  std::vector<std::string> tables;
  for (const auto* w : active) tables.emplace_back(w->table);
  // After the commit, so listeners see the stored state and may start transactions of their own. A
  // table listed twice in the writes is named twice.
  notify(tables);
}

std::vector<StoredRow> Database::seal(const crypto::DataKey& key, std::string_view table,
                                      std::span<const RecordText> records) {
  // Sized in advance, so each batch fills its own indexes and row i belongs to record i.
  std::vector<StoredRow> rows(records.size());
  parallelFor(
      records.size(),
      [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
          auto envelope = crypto::sealText(key, records[i].json, recordAddress(table, records[i].id));
          rows[i] = StoredRow{records[i].id, std::move(envelope.iv), std::move(envelope.data)};
        }
      },
      64);
  return rows;
}

// Stores rows without change log entries. `alongside` runs in the same transaction, so what it
// writes is kept or lost together with the rows; it runs even when there are no records, though
// listeners are then not told.
void Database::seed(const crypto::DataKey& key, std::string_view table, std::span<const RecordText> records,
                    const std::function<void(Transaction&)>& alongside) {
  quotedTable(table);
  const std::vector<StoredRow> rows = seal(key, table, records);
  transaction([&](Transaction& tx) {
    tx.putRows(table, rows);
    if (alongside) alongside(tx);
  });
  if (!rows.empty()) notify({std::string(table)});
}

void Database::put(const crypto::DataKey& key, std::string_view table, const std::vector<nlohmann::json>& records) {
  std::vector<RecordText> texts;
  texts.reserve(records.size());
  for (const auto& record : records) {
    // All records are checked before anything is written, so one bad record means none of them is
    // stored.
    if (!record.is_object() || !record.contains("id") || !record["id"].is_string())
      throw std::invalid_argument("A record needs a text id.");
    texts.push_back(
        {record["id"].get<std::string>(), record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)});
  }
  put(key, table, texts);
}

void Database::remove(std::string_view table, std::span<const std::string> ids) {
  if (ids.empty()) return;
  transaction([&](Transaction& tx) {
    const std::int64_t at = tx.stamp();
    tx.deleteRows(table, ids);
    // Logged for each id given, whether or not a row existed.
    for (const auto& id : ids) tx.logChange(table, id, true, at);
  });
  notify({std::string(table)});
}

void Database::clear(std::span<const std::string_view> tables) {
  transaction([&](Transaction& tx) {
    const std::int64_t at = tx.stamp();
    // Only ids that had a row are logged, since clearTable returns what it found. Listeners still
    // hear about tables that were already empty.
    for (std::string_view table : tables)
      for (const auto& id : tx.clearTable(table)) tx.logChange(table, id, true, at);
  });
  notify(std::vector<std::string>(tables.begin(), tables.end()));
}

std::function<void()> Database::addChangeListener(ChangeListener listener) {
  const std::uint64_t id = nextListenerId_++;
  listeners_->emplace(id, std::move(listener));
  // The returned function may outlive the database. It holds the list weakly, so calling it then
  // does nothing, and because ids are not reused a second call removes no one else.
  std::weak_ptr<std::map<std::uint64_t, ChangeListener>> weak = listeners_;
  return [weak, id] {
    if (auto listeners = weak.lock()) listeners->erase(id);
  };
}

void Database::notify(const std::vector<std::string>& tables) {
  // A copy: a listener may unregister itself (or another) while called.
  const auto listeners = *listeners_;
  // Looking each id up in the live map skips a listener that an earlier one removed during this
  // round. One added during the round is first called at the next.
  for (const auto& [id, listener] : listeners)
    if (listeners_->count(id)) listener(tables);
}

// ---- change log ----

std::int64_t Database::countChanges() {
  Bound q(db_, statement("SELECT count(*) FROM changes"));
  return q.step() ? q.columnInt(0) : 0;
}

std::vector<std::string> Database::changeKeysWithPrefix(std::string_view prefix) {
  // A key range keeps this an index scan: prefix <= key < prefix with its
  // last byte raised by one (bytes of 0xFF carry over).
  std::string upper(prefix);
  while (!upper.empty() && static_cast<unsigned char>(upper.back()) == 0xFF) upper.pop_back();
  std::vector<std::string> keys;
  // The prefix was empty or all 0xFF, so there is no upper end to the range.
  if (upper.empty()) {
    Bound q(db_, statement("SELECT key FROM changes WHERE key >= ? ORDER BY key"));
    q.text(1, prefix);
    while (q.step()) keys.push_back(q.columnText(0));
    return keys;
  }
  // ':' is 0x3A, so the prefix "notes:" gives the range from "notes:" up to but not including
  // "notes;".
  upper.back() = static_cast<char>(static_cast<unsigned char>(upper.back()) + 1);
  Bound q(db_, statement("SELECT key FROM changes WHERE key >= ? AND key < ? ORDER BY key"));
  q.text(1, prefix).text(2, upper);
  while (q.step()) keys.push_back(q.columnText(0));
  return keys;
}

std::vector<ChangeEntry> Database::listChanges(std::size_t limit) {
  std::vector<ChangeEntry> entries;
  // Entries of one write share a stamp, so the key settles their order and repeated calls with a
  // limit agree on it.
  Bound q(db_, statement("SELECT key, \"table\", id, deleted, at FROM changes ORDER BY at, key LIMIT ?"));
  // 0 means no limit, which SQLite writes as a negative number.
  q.integer(1, limit == 0 ? -1 : static_cast<std::int64_t>(limit));
  while (q.step()) entries.push_back(readChange(q));
  return entries;
}

std::optional<ChangeEntry> Database::getChange(std::string_view key) {
  Bound q(db_, statement("SELECT key, \"table\", id, deleted, at FROM changes WHERE key = ?"));
  q.text(1, key);
  if (!q.step()) return std::nullopt;
  return readChange(q);
}

std::vector<ChangeEntry> Database::changesByKey() {
  std::vector<ChangeEntry> entries;
  Bound q(db_, statement("SELECT key, \"table\", id, deleted, at FROM changes ORDER BY key"));
  while (q.step()) entries.push_back(readChange(q));
  return entries;
}

// Returns the row still sealed; no key is involved.
std::optional<StoredRow> Database::readRow(std::string_view table, std::string_view id) {
  Bound q(db_, statement("SELECT id, iv, data FROM " + quotedTable(table) + " WHERE id = ?"));
  q.text(1, id);
  if (!q.step()) return std::nullopt;
  return StoredRow{q.columnText(0), q.columnBlob(1), q.columnBlob(2)};
}

// ---- raw transaction operations ----

void Transaction::logEveryRow(std::string_view table, std::int64_t at) {
  // Adds a "not deleted" entry for each row of the table. OR IGNORE leaves records that already
  // have an entry with their own stamp. The key is put together as in recordAddress: table, colon,
  // id.
  Bound(db_.db_, db_.statement("INSERT OR IGNORE INTO changes (key, \"table\", id, deleted, at) SELECT ?1 || ':' || "
                               "id, ?1, id, 0, ?2 FROM " +
                               quotedTable(table)))
      .text(1, table)
      .integer(2, at)
      .run();
}

// The latest stamp accepted now: the clock plus a lead, capped at kLatestStamp. Comparing with the
// difference first keeps the sum from overflowing, and a clock before 1970 counts as 0.
std::int64_t Transaction::stampLimit() const {
  const std::int64_t now = db_.clock_.nowMs();
  return now >= kLatestStamp - kStampLeadMs ? kLatestStamp : std::max<std::int64_t>(now, 0) + kStampLeadMs;
}

// Without a stored whole-number floor this is just the clock, capped. With one, the stamp lands
// above the floor even if the clock is behind: at clock 1000 and floor 1500 it is 1501, given a
// lead that allows it, and 1501 becomes the new floor.
std::int64_t Transaction::stamp() {
  const std::int64_t now = std::min(db_.clock_.nowMs(), kLatestStamp);
  const auto floor = db_.metaGet(kChangeFloorMetaKey);
  if (!floor || !floor->is_number_integer()) return now;
  // Capped one below the limit so that below + 1 cannot pass it; a floor at or beyond the limit
  // yields the limit itself.
  const std::int64_t below = std::min(floor->get<std::int64_t>(), stampLimit() - 1);
  const std::int64_t at = std::max(now, below + 1);
  metaPut(kChangeFloorMetaKey, at);
  return at;
}

// Moves the floor up and not down, after cutting `at` to the limit. Where no floor exists this
// creates one, and from then on stamp() stays above it.
void Transaction::raiseFloor(std::int64_t at) {
  at = std::min(at, stampLimit());
  const auto floor = db_.metaGet(kChangeFloorMetaKey);
  if (floor && floor->is_number_integer() && floor->get<std::int64_t>() >= at) return;
  metaPut(kChangeFloorMetaKey, at);
}

// Brings log entries and the floor that lie beyond the limit back to it. Entries moved this way
// end up with equal stamps, so listChanges orders them by key.
void Transaction::pullBackFutureStamps() {
  const std::int64_t limit = stampLimit();
  Bound(db_.db_, db_.statement("UPDATE changes SET at = ?1 WHERE at > ?1")).integer(1, limit).run();
  const auto floor = db_.metaGet(kChangeFloorMetaKey);
  if (floor && floor->is_number_integer() && floor->get<std::int64_t>() > limit) metaPut(kChangeFloorMetaKey, limit);
}

// Rows come in already sealed, and nothing is logged here: callers add logChange where the write
// belongs in the change log. A row with the same id is replaced.
void Transaction::putRows(std::string_view table, std::span<const StoredRow> rows) {
  sqlite3_stmt* stmt =
      db_.statement("INSERT OR REPLACE INTO " + quotedTable(table) + " (id, iv, data) VALUES (?, ?, ?)");
  for (const auto& row : rows) Bound(db_.db_, stmt).text(1, row.id).blob(2, row.iv).blob(3, row.data).run();
}

void Transaction::deleteRows(std::string_view table, std::span<const std::string> ids) {
  sqlite3_stmt* stmt = db_.statement("DELETE FROM " + quotedTable(table) + " WHERE id = ?");
  for (const auto& id : ids) Bound(db_.db_, stmt).text(1, id).run();
}

std::vector<std::string> Transaction::clearTable(std::string_view table) {
  // Collected before the delete, since afterwards nothing tells which ids there were.
  std::vector<std::string> ids = db_.listIds(table);
  Bound(db_.db_, db_.statement("DELETE FROM " + quotedTable(table))).run();
  return ids;
}

// The key is the table's primary key, so the log keeps one entry per record, the latest. Deleting
// a record after changing it leaves just the deletion.
void Transaction::logChange(std::string_view table, std::string_view id, bool deleted, std::int64_t at) {
  // The name is bound as a value here and not built into the SQL, so the check has to be made
  // separately.
  quotedTable(table);
  Bound(db_.db_,
        db_.statement("INSERT OR REPLACE INTO changes (key, \"table\", id, deleted, at) VALUES (?, ?, ?, ?, ?)"))
      .text(1, recordAddress(table, id))
      .text(2, table)
      .text(3, id)
      .integer(4, deleted ? 1 : 0)
      .integer(5, at)
      .run();
}

// Matches by key alone, whatever the entry's stamp; keys without an entry are passed over.
void Transaction::removeChanges(std::span<const std::string> keys) {
  sqlite3_stmt* stmt = db_.statement("DELETE FROM changes WHERE key = ?");
  for (const auto& key : keys) Bound(db_.db_, stmt).text(1, key).run();
}

void Transaction::clearChanges() { Bound(db_.db_, db_.statement("DELETE FROM changes")).run(); }

void Transaction::metaPut(std::string_view key, const nlohmann::json& value) {
  // Invalid UTF-8 is replaced rather than thrown, so a bad text does not undo the whole
  // transaction.
  const std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  Bound(db_.db_, db_.statement("INSERT OR REPLACE INTO meta (key, value) VALUES (?, ?)"))
      .text(1, key)
      .text(2, text)
      .run();
}

void Transaction::metaDelete(std::string_view key) {
  Bound(db_.db_, db_.statement("DELETE FROM meta WHERE key = ?")).text(1, key).run();
}

// The change floor lives in this table as well, so afterwards stamp() returns plain clock time
// until raiseFloor sets a new one.
void Transaction::clearMeta() { Bound(db_.db_, db_.statement("DELETE FROM meta")).run(); }

}  // namespace quorbit::db
