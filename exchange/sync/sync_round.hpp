#pragma once
// One sync round: vault check, push, pull. Network calls run on the calling
// thread; every database step goes through `core`, which runs it on the
// thread that owns the database (directly in tests) and may throw to stop a
// round that is no longer wanted (the app locked meanwhile).
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/crypto/data_key.hpp"
#include "core/crypto/key_vault.hpp"
#include "core/db/database.hpp"
#include "exchange/sync/sync_client.hpp"
#include "exchange/sync/sync_item.hpp"

namespace quorbit::sync {

inline constexpr std::size_t kPushBatch = 200;
inline constexpr int kPullPage = 500;
inline constexpr std::size_t kMirrorBatch = 200;

struct RoundResult {
  int pushed = 0;
  int pulled = 0;
  std::set<std::string> changedTables;
  std::set<std::string> changedKeys;
  bool vaultChanged = false;
  // Items from the server that would have replaced a readable row with one
  // that does not open under the data key at its own address.
  int skipped = 0;
};

using OnCore = std::function<void(const std::function<void()>&)>;

struct RoundContext {
  db::Database& db;  // only touched inside `core`
  const crypto::DataKey& key;
  SyncClient& client;
  OnCore core;
  const Clock& clock;
};

RoundResult runRound(RoundContext& context);

// The conflict rule for incoming items, in one transaction: a local change
// newer than the item keeps its row (it is pushed later); otherwise the item
// replaces the row and the local entry. Writes no change-log entry and calls
// no change listener. Items of `ownDevice` are skipped. A server cannot be
// trusted with the rows: an item that would replace a row that opens under
// `key` with one that does not is skipped and counted in `result.skipped`
// (a forged deletion cannot be told from a real one). Returns how many items
// were taken over.
int applyItems(db::Transaction& tx, db::Database& db, const crypto::DataKey& key, const std::vector<SyncItem>& items,
               RoundResult& result, const std::string& ownDevice = {});

// Gives every row without a change-log entry one, so the server gets what it
// lacks. The entries carry time 0: they never overrule a version an edit
// wrote elsewhere.
void markAllForUpload(db::Database& db);

// The text form of the local wrapped key; "No password has been set yet."
crypto::WrappedKey localVault(db::Database& db);
bool sameVault(const SyncJson& serverBody, const crypto::WrappedKey& local);

// Uploads records to the server's readable copy: all of them (the first
// batch replaces the whole copy) or the given record addresses.
void uploadMirror(RoundContext& context, const crypto::DataKey& key, const std::set<std::string>* addresses);

// Seals every row again under `newKey` and makes `wrapped` the vault, in one
// transaction; rows that do not open under `oldKey` are not carried over.
// The sealed configuration goes too (it was sealed under the old key).
void reencrypt(db::Database& db, const crypto::DataKey& oldKey, const crypto::DataKey& newKey,
               const crypto::WrappedKey& wrapped);

}  // namespace quorbit::sync
