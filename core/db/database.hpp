#pragma once
// The local database quorapp.sqlite: sealed record rows, the meta values and
// the change log that sync pushes. Every write of rows and their change-log
// entries is one SQLite transaction. Runs on the core thread; it is not meant
// to be shared between threads (sealing and opening use workers inside).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/clock.hpp"
#include "core/crypto/bytes.hpp"
#include "core/crypto/data_key.hpp"
#include "core/db/schema.hpp"
#include "core/db/synced_tables.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace quorbit::db {

inline constexpr const char* kDatabaseFileName = "quorapp.sqlite";
// The highest change-log time written or seen through sync. Once present,
// every write stamps max(now, floor + 1): a clock that is behind or was set
// back cannot make a later edit lose to an earlier one.
inline constexpr const char* kChangeFloorMetaKey = "changeFloor";
// Change-log times stay within a day of this device's clock and never pass
// 2^53 - 1 (beyond it other devices cannot compare them exactly, and the
// server refuses them): one item stamped in the far future, by a hostile
// server or a broken clock, must not push every later edit there.
inline constexpr std::int64_t kStampLeadMs = 24LL * 3600 * 1000;
inline constexpr std::int64_t kLatestStamp = (std::int64_t{1} << 53) - 1;

// A row of a record table as stored: the id in clear, the record sealed with
// its record address "table:id" as additional data.
struct StoredRow {
  std::string id;
  crypto::Bytes iv;
  crypto::Bytes data;
};

// A record to write: its id and its JSON text.
struct RecordText {
  std::string id;
  std::string json;
};

// Result of readAll: the opened records' JSON texts (not yet parsed) and the
// ids of rows that did not open. Rows are left as they are either way.
struct ReadResult {
  std::vector<RecordText> records;
  std::vector<std::string> unreadable;
};

// The puts and deletes of one table within a multi-table write.
struct TableWrite {
  std::string_view table;
  std::span<const RecordText> records;
  std::span<const std::string> deleteIds;
};

struct ChangeEntry {
  std::string key;  // record address "table:id"
  std::string table;
  std::string id;
  bool deleted = false;
  std::int64_t at = 0;  // ms since 1970 UTC
};

// Tables touched by a committed put, remove or clear.
using ChangeListener = std::function<void(const std::vector<std::string>& tables)>;

class Database;

// Raw writes inside one atomic transaction (sync applying pulled rows,
// re-keying, erase). Calls no change listener. Table names must come from
// kSyncedTables; anything else throws std::invalid_argument.
class Transaction {
 public:
  void putRows(std::string_view table, std::span<const StoredRow> rows);
  void deleteRows(std::string_view table, std::span<const std::string> ids);
  // Empties the table and returns the ids it held.
  std::vector<std::string> clearTable(std::string_view table);
  void logChange(std::string_view table, std::string_view id, bool deleted, std::int64_t at);
  void removeChanges(std::span<const std::string> keys);
  void clearChanges();
  void metaPut(std::string_view key, const nlohmann::json& value);
  void metaDelete(std::string_view key);
  void clearMeta();
  // Adds an entry (not deleted, at the given time) for every row of the table
  // that has none yet; existing entries stay as they are.
  void logEveryRow(std::string_view table, std::int64_t at);
  // The change-log time for a write now: never below the floor (see
  // kChangeFloorMetaKey), which it then moves up to itself.
  std::int64_t stamp();
  // Sync saw a version made at `at` (sent or taken in): later local writes
  // stamp above it, so an edit made after seeing it always wins.
  // (Both stop at stampLimit().)
  void raiseFloor(std::int64_t at);
  // The latest change-log time a write now may carry.
  std::int64_t stampLimit() const;
  // Brings entries and the floor stamped beyond stampLimit() back to it, so a
  // device that took such a time in recovers by itself.
  void pullBackFutureStamps();

 private:
  friend class Database;
  explicit Transaction(Database& db) : db_(db) {}
  Database& db_;
};

inline constexpr const char* kDiskFullMessage = "The disk is full. Your change was not saved.";
inline constexpr const char* kDamagedFileMessage =
    "Quorbit found damage in its data file. Export what you can still read and restore a backup soon.";

class Database {
 public:
  // Opens or creates the file at schema version 16, upgrading an older one.
  // Throws UserError for a file written by a newer version, and
  // std::runtime_error when SQLite cannot open it.
  static std::unique_ptr<Database> open(const std::filesystem::path& file, const Clock& clock);
  static std::unique_ptr<Database> openInFolder(const std::filesystem::path& folder, const Clock& clock) {
    return open(folder / kDatabaseFileName, clock);
  }
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  int schemaVersion();
  // The file it keeps (empty for a database in memory).
  std::filesystem::path file() const;
  // SQLite's quick_check over its own read-only connection, so it can run on
  // another thread while this one works. False when it reports damage; a
  // file that cannot be opened counts as whole (opening it fails elsewhere).
  static bool quickCheck(const std::filesystem::path& file);
  // The same check on this connection, for the browser build: it has no
  // threads, and its exclusive lock refuses a second connection.
  bool quickCheck();

  // Meta values, stored in clear as JSON.
  std::optional<nlohmann::json> metaGet(std::string_view key);
  void metaPut(std::string_view key, const nlohmann::json& value);
  void metaDelete(std::string_view key);

  // Reads and opens every row of the table (in parallel).
  ReadResult readAll(const crypto::DataKey& key, std::string_view table);
  // Reads every row, tells sized(rowCount), then opens the rows on worker
  // threads and hands each opened JSON text to visit(row, id, text) on the
  // worker that opened it (text has spare capacity for in-place parsing; it
  // is reused after the call). visit must be safe to call concurrently for
  // different rows. Returns the ids of rows that did not open. Only the
  // table itself is read, so a damaged index cannot stop a load.
  std::vector<std::string> visitAll(
      const crypto::DataKey& key, std::string_view table, const std::function<void(std::size_t rowCount)>& sized,
      const std::function<void(std::size_t row, const std::string& id, const std::string& text)>& visit);
  // Reads the stored rows of the tables now, before the key is at hand; the
  // next visitAll of each opens them without reading again (an unlock reads
  // while the password's key is derived). Any write transaction drops them,
  // and so does forgetReadAhead.
  void readAhead(std::span<const std::string_view> tables);
  void forgetReadAhead();
  // Same, parsed with nlohmann; rows that are not JSON count as unreadable.
  std::pair<std::vector<nlohmann::json>, std::vector<std::string>> readAllJson(const crypto::DataKey& key,
                                                                               std::string_view table);
  std::vector<StoredRow> readRows(std::string_view table);
  std::vector<std::string> listIds(std::string_view table);
  std::int64_t countRows(std::string_view table);

  // Seals the records and writes them with one change-log entry each, in one
  // transaction; then tells the listeners. An empty list does nothing.
  void put(const crypto::DataKey& key, std::string_view table, std::span<const RecordText> records);
  // Records are JSON objects with a string "id".
  void put(const crypto::DataKey& key, std::string_view table, const std::vector<nlohmann::json>& records);
  // Deletes the rows (absent ids too get a deletion entry); empty does nothing.
  void remove(std::string_view table, std::span<const std::string> ids);
  // Puts and deletes of one table together in one transaction (what a store
  // commit writes); does nothing when both are empty.
  void write(const crypto::DataKey& key, std::string_view table, std::span<const RecordText> records,
             std::span<const std::string> deleteIds);
  // Several tables in one transaction (a store that owns more than one
  // table), so a failure leaves every one of them as it was.
  void write(const crypto::DataKey& key, std::span<const TableWrite> writes);
  // Empties the tables, one deletion entry per row they held; always notifies.
  void clear(std::span<const std::string_view> tables);
  // Records every device makes alike (defaults): sealed and put like put()
  // but with no change-log entries, so sync has nothing to push; `alongside`
  // (a meta flag saying they were made) runs in the same transaction. Then
  // tells the listeners.
  void seed(const crypto::DataKey& key, std::string_view table, std::span<const RecordText> records,
            const std::function<void(Transaction&)>& alongside);

  // Returns the function that unregisters the listener.
  std::function<void()> addChangeListener(ChangeListener listener);

  // The change log.
  std::int64_t countChanges();
  std::vector<std::string> changeKeysWithPrefix(std::string_view prefix);
  // Oldest first (by at, then key); limit 0 = all.
  std::vector<ChangeEntry> listChanges(std::size_t limit = 0);
  std::optional<ChangeEntry> getChange(std::string_view key);
  // The whole log in key (record address) order.
  std::vector<ChangeEntry> changesByKey();
  // One stored row, or nothing when the table holds no such id.
  std::optional<StoredRow> readRow(std::string_view table, std::string_view id);

  // Commits live in quorapp.sqlite-wal until a checkpoint moves them into the
  // main file; someone who copies only quorapp.sqlite, or loses the -wal, would
  // lose them without a word. checkpoint() moves everything and empties the
  // log (at lock; closing the last connection does the same).
  void checkpoint();
  // Called at a fixed interval: checkpoints once writes have come to rest
  // (some since the last checkpoint, none since the previous call), so the
  // main file is whole whenever the app is idle.
  void checkpointIfQuiet();

  // One atomic transaction of raw writes; rolled back when body throws.
  void transaction(const std::function<void(Transaction&)>& body);

  // Test seam: caps the file at `pages` pages, as a full disk would.
  void limitPages(int pages);

  // Test seam: the next `count` write transactions fail just before commit
  // (their writes are rolled back) with this message.
  void failNextWrites(int count, std::string message = "Could not save your changes.");

  const Clock& clock() const { return clock_; }

 private:
  friend class Transaction;
  Database(sqlite3* handle, const Clock& clock);
  void migrate();
  // A table's rows as stored, not yet opened: one arena for every row, since
  // a load reads 100000 rows and three allocations per row would cost more
  // than opening them.
  struct StoredRows {
    struct Span {
      std::size_t id, idLength, iv, ivLength, data, dataLength;
    };
    std::string arena;
    std::vector<Span> spans;
  };
  StoredRows readStored(std::string_view table);
  std::vector<StoredRow> seal(const crypto::DataKey& key, std::string_view table, std::span<const RecordText> records);
  sqlite3_stmt* statement(const std::string& sql);
  void exec(const char* sql);
  void notify(const std::vector<std::string>& tables);

  sqlite3* db_;
  const Clock& clock_;
  std::map<std::string, sqlite3_stmt*, std::less<>> statements_;
  std::map<std::string, StoredRows, std::less<>> readAhead_;
  // Shared so an unregister function outliving the database stays harmless.
  std::shared_ptr<std::map<std::uint64_t, ChangeListener>> listeners_;
  std::uint64_t nextListenerId_ = 1;
  bool inTransaction_ = false;
  int failWrites_ = 0;
  std::uint64_t writes_ = 0;            // committed write transactions
  std::uint64_t writesAtLastLook_ = 0;  // as seen by the previous checkpointIfQuiet
  std::uint64_t writesCheckpointed_ = 0;
  std::string failMessage_;
};

}  // namespace quorbit::db
