/*
 * Exchanges a device's logged changes with the server and merges what comes back. runRound settles
 * the wrapped key first, because checkVault may log every row and reset the cursor, which push and
 * pull read afterwards. The server's answers to a push and the pulled pages both go through
 * applyItems, which decides whether a version wins. Push and pull record their progress in the
 * transaction that writes the rows, so a round that throws partway can simply be run again.
 * uploadMirror and reencrypt are not part of the round, but use the same "table:id" addresses.
 */
#include "exchange/sync/sync_round.hpp"

#include <algorithm>

#include "core/crypto/base64.hpp"
#include "core/crypto/envelope.hpp"
#include "core/db/parallel_for.hpp"
#include "core/db/synced_tables.hpp"
#include "core/errors.hpp"
#include "core/session/session.hpp"
#include "core/stores/record_conventions.hpp"
#include "exchange/sync/sync_meta.hpp"

namespace quorbit::sync {
namespace {

// Table "tasks" and id "t1" give "tasks:t1". The same text is the change-log key and the label a
// row is sealed with, so changing its form would make stored rows unreadable.
std::string addressOf(std::string_view table, std::string_view id) {
  std::string address(table);
  address.append(":").append(id);
  return address;
}

std::optional<crypto::WrappedKey> readVault(db::Database& db, const char* metaKey) {
  auto value = db.metaGet(metaKey);
  if (!value || value->is_null()) return std::nullopt;
  return crypto::fromTextForm(*value);
}

std::string vaultText(const crypto::WrappedKey& record) { return crypto::toTextForm(record).dump(); }

// Step 3 and 4 of the round: the server's copy of the wrapped key.
void checkVault(RoundContext& c, RoundResult& result) {
  crypto::WrappedKey local;
  SyncState state;
  c.core([&] {
    local = localVault(c.db);
    state = readState(c.db);
  });
  // A password changed here goes out before the server's copy is fetched. If the request throws,
  // the flag stays set and the next round tries again.
  if (state.vaultDirty) {
    const SyncJson updatedAt = c.client.putVault(crypto::toTextForm(local));
    c.core([&] { updateState(c.db, {{"vaultUpdatedAt", updatedAt}, {"vaultDirty", false}}); });
    // The copy in memory must follow, or the fetch below would see our own upload as an unfamiliar
    // stamp.
    state.vaultUpdatedAt = updatedAt;
  }
  auto vault = c.client.getVault();
  if (!vault) {
    // A new or erased server: it gets our vault and everything we hold.
    c.client.putVault(crypto::toTextForm(local));
    // Has to happen before push and pull: push then finds an entry for every row, and pull starts
    // again from 0. The upload's stamp is not kept, so the next round meets an unknown one, finds
    // the same vault and just records it.
    c.core([&] {
      markAllForUpload(c.db);
      updateState(c.db, {{"cursor", 0}});
    });
    return;
  }
  if (vault->updatedAt == state.vaultUpdatedAt) return;
  std::optional<crypto::WrappedKey> received;
  // A new stamp on an identical vault is no change; only the stamp gets stored.
  if (!sameVault(vault->data, local)) {
    try {
      received = crypto::fromTextForm(vault->data);
    } catch (const UserError&) {
      // Damaged or made up: kept as pending, it would only stand in the way of an unlock.
    }
  }
  const bool changed = received.has_value();
  // Pending key and stamp are stored together. With the stamp alone, the next round would return
  // early and the new vault would never be picked up. An undecodable vault also has its stamp
  // recorded, so it is not examined every round.
  c.core([&] {
    c.db.transaction([&](db::Transaction& tx) {
      if (changed) tx.metaPut(session::kPendingVaultKeyMetaKey, nlohmann::json(crypto::toTextForm(*received)));
      updateState(tx, c.db, {{"vaultUpdatedAt", vault->updatedAt}});
    });
  });
  result.vaultChanged = changed;
}

// Starts out as a deletion and becomes an edit only if the row is found, so an entry whose row has
// vanished is sent as a deletion.
SyncItem itemFor(db::Database& db, const db::ChangeEntry& entry, const std::string& device) {
  SyncItem item{entry.table, entry.id, std::nullopt, std::nullopt, true, entry.at, device};
  if (entry.deleted || !db::isSyncedTable(entry.table)) return item;
  if (auto row = db.readRow(entry.table, entry.id)) {
    item.iv = crypto::toBase64(row->iv);
    item.data = crypto::toBase64(row->data);
    item.deleted = false;
  }
  return item;
}

void push(RoundContext& c, const std::string& device, RoundResult& result) {
  std::vector<db::ChangeEntry> log;
  c.core([&] {
    // Stamps are corrected before the log is copied; done later, they would no longer match the
    // copy and sent entries would stay in the log.
    c.db.transaction([](db::Transaction& tx) { tx.pullBackFutureStamps(); });
    log = c.db.changesByKey();
  });
  // 650 entries go out as 200, 200, 200 and 50; an empty log sends no request.
  for (std::size_t start = 0; start < log.size(); start += kPushBatch) {
    const std::size_t end = std::min(log.size(), start + kPushBatch);
    std::vector<SyncItem> batch;
    // Rows are read as the batch is built, so the newest content goes.
    c.core([&] {
      for (std::size_t i = start; i < end; ++i) batch.push_back(itemFor(c.db, log[i], device));
    });
    const std::vector<SyncItem> current = c.client.push(batch);
    c.core([&] {
      c.db.transaction([&](db::Transaction& tx) {
        // Only entries still as sent are done; an edit made meanwhile goes next round.
        std::vector<std::string> done;
        std::int64_t sent = 0;
        for (std::size_t i = start; i < end; ++i) {
          auto now = c.db.getChange(log[i].key);
          // An entry sent with time 100 and edited during the request now has, say, 105: it stays
          // in the log and is sent again.
          if (now && now->at == log[i].at) done.push_back(log[i].key);
          sent = std::max(sent, log[i].at);
        }
        // Once the entries are removed, only the floor remembers these times; it keeps later edits
        // here from being stamped below what was sent.
        tx.raiseFloor(sent);
        tx.removeChanges(done);
        // No own device is passed, so a returned version counts even if this device wrote it.
        applyItems(tx, c.db, c.key, current, result);
      });
    });
    for (std::size_t i = start; i < end; ++i) result.changedKeys.insert(log[i].key);
    result.pushed += static_cast<int>(end - start);
  }
}

void pull(RoundContext& c, const std::string& device, RoundResult& result) {
  std::int64_t cursor = 0;
  c.core([&] { cursor = readState(c.db).cursor; });
  for (bool more = true; more;) {
    PullPage page = c.client.pull(cursor, kPullPage);
    c.core([&] {
      c.db.transaction([&](db::Transaction& tx) {
        // Items this device pushed come back here and are passed over by its id, while the cursor
        // still moves past them.
        result.pulled += applyItems(tx, c.db, c.key, page.items, result, device);
        // Stored with the page it belongs to: an interrupted pull resumes here.
        updateState(tx, c.db, {{"cursor", page.cursor}});
      });
    });
    cursor = page.cursor;
    more = page.more;
  }
}

}  // namespace

crypto::WrappedKey localVault(db::Database& db) {
  auto local = readVault(db, session::kVaultKeyMetaKey);
  if (!local) throw UserError("No password has been set yet.");
  return *local;
}

// Compares text, so a body with the same fields in another order counts as different.
bool sameVault(const SyncJson& serverBody, const crypto::WrappedKey& local) {
  return serverBody.dump() == vaultText(local);
}

namespace {

bool opens(const crypto::DataKey& key, const db::StoredRow& row, const std::string& address) {
  std::string text;
  return crypto::tryOpenText(key, row.iv, row.data, address, text);
}

// Nothing means "delete the row": an item not marked deleted but lacking iv or data ends up here
// too.
std::optional<db::StoredRow> rowOf(const SyncItem& item) {
  if (item.deleted || !item.iv || !item.data) return std::nullopt;
  try {
    return db::StoredRow{item.id, crypto::fromBase64(*item.iv), crypto::fromBase64(*item.data)};
  } catch (const std::invalid_argument&) {
    return std::nullopt;  // damaged Base64 counts as a missing body
  }
}

}  // namespace

int applyItems(db::Transaction& tx, db::Database& db, const crypto::DataKey& key, const std::vector<SyncItem>& items,
               RoundResult& result, const std::string& ownDevice) {
  int applied = 0;
  std::int64_t seen = 0;
  for (const SyncItem& item : items) {
    if (!db::isSyncedTable(item.table) || (!ownDevice.empty() && item.device == ownDevice)) continue;
    const std::string address = addressOf(item.table, item.id);
    const auto local = db.getChange(address);
    // Strictly newer: local 1010 against item 1000 keeps the row, while 1010 against 1010 takes
    // the item, so devices settle ties on the server's version.
    if (local && local->at > item.modifiedAt) {
      seen = std::max(seen, item.modifiedAt);
      continue;
    }
    const std::optional<db::StoredRow> row = rowOf(item);
    if (row && !opens(key, *row, address)) {
      // Garbage, or a genuine row moved onto another id: the readable row stays.
      const auto current = db.readRow(item.table, item.id);
      // Without a readable row at this address nothing is lost, so the item is stored even though
      // it does not open.
      if (current && opens(key, *current, address)) {
        ++result.skipped;
        continue;
      }
    }
    // Placed after the check above so that a skipped item's time does not raise the floor.
    seen = std::max(seen, item.modifiedAt);
    // The local version has lost; its entry must go, or the next push would send the received row
    // as a local edit.
    if (local) {
      const std::string keys[] = {address};
      tx.removeChanges(keys);
    }
    const std::string ids[] = {item.id};
    if (row)
      tx.putRows(item.table, std::span<const db::StoredRow>(&*row, 1));
    else
      tx.deleteRows(item.table, ids);
    result.changedTables.insert(item.table);
    result.changedKeys.insert(address);
    ++applied;
  }
  // Items with time 0, as markAllForUpload makes them, leave the floor alone.
  if (seen > 0) tx.raiseFloor(seen);
  return applied;
}

void markAllForUpload(db::Database& db) {
  db.transaction([](db::Transaction& tx) {
    for (std::string_view table : db::kSyncedTables) tx.logEveryRow(table, 0);
  });
}

RoundResult runRound(RoundContext& c) {
  RoundResult result;
  std::string device;
  c.core([&] { device = deviceId(c.db); });
  checkVault(c, result);
  push(c, device, result);
  pull(c, device, result);
  c.core([&] { updateState(c.db, {{"lastSyncAt", stores::isoTimestamp(c.clock.nowMs())}}); });
  return result;
}

void uploadMirror(RoundContext& c, const crypto::DataKey& key, const std::set<std::string>* addresses) {
  std::vector<std::pair<std::string, std::string>> list;  // table, id
  if (addresses) {
    for (const auto& address : *addresses) {
      // Splits at the first colon, so an id may contain colons but a table name may not.
      const auto colon = address.find(':');
      if (colon != std::string::npos) list.emplace_back(address.substr(0, colon), address.substr(colon + 1));
    }
  } else {
    c.core([&] {
      for (std::string_view table : db::kSyncedTables)
        for (auto& id : c.db.listIds(table)) list.emplace_back(std::string(table), std::move(id));
    });
  }
  bool first = true;
  // The first pass runs even for an empty list: a full upload from an empty database must still
  // clear the server's copy.
  for (std::size_t start = 0; first || start < list.size(); start += kMirrorBatch) {
    const std::size_t end = std::min(list.size(), start + kMirrorBatch);
    MirrorBatch batch;
    batch.replaceAll = first && !addresses;
    c.core([&] {
      for (std::size_t i = start; i < end; ++i) {
        const auto& [table, id] = list[i];
        if (!db::isSyncedTable(table)) continue;
        auto row = c.db.readRow(table, id);
        // A row that is gone becomes a deletion in the copy; one that does not open or parse is
        // left out of the batch.
        if (!row) {
          batch.deletes.push_back({table, id});
          continue;
        }
        std::string text;
        if (!crypto::tryOpenText(key, row->iv, row->data, addressOf(table, id), text)) continue;
        auto value = nlohmann::json::parse(text, nullptr, false);
        if (!value.is_discarded()) batch.upserts.push_back({table, id, std::move(value)});
      }
    });
    if (batch.upserts.empty() && batch.deletes.empty() && !batch.replaceAll) {
      // Needed on this path too, as the loop would not end while first is true.
      first = false;
      continue;
    }
    c.client.mirror(batch);
    first = false;
  }
}

void reencrypt(db::Database& db, const crypto::DataKey& oldKey, const crypto::DataKey& newKey,
               const crypto::WrappedKey& wrapped) {
  std::vector<std::vector<db::StoredRow>> tables(db::kSyncedTables.size());
  for (std::size_t t = 0; t < db::kSyncedTables.size(); ++t) {
    const std::string_view table = db::kSyncedTables[t];
    db::ReadResult read = db.readAll(oldKey, table);
    auto& rows = tables[t];
    // Sized beforehand so that each worker writes only its own slots and the vector never moves
    // while they run.
    rows.resize(read.records.size());
    db::parallelFor(read.records.size(), [&](std::size_t begin, std::size_t end) {
      for (std::size_t i = begin; i < end; ++i) {
        const auto& record = read.records[i];
        auto envelope = crypto::sealText(newKey, record.json, addressOf(table, record.id));
        rows[i] = db::StoredRow{record.id, std::move(envelope.iv), std::move(envelope.data)};
      }
    });
  }
  // All sealing is finished by now. Rows and vault must change together, or the rows would be
  // sealed under a key the vault does not hold.
  db.transaction([&](db::Transaction& tx) {
    for (std::size_t t = 0; t < db::kSyncedTables.size(); ++t) {
      tx.clearTable(db::kSyncedTables[t]);
      tx.putRows(db::kSyncedTables[t], tables[t]);
    }
    tx.metaPut(session::kVaultKeyMetaKey, nlohmann::json(crypto::toTextForm(wrapped)));
    tx.metaDelete(kConfigMetaKey);
  });
}

}  // namespace quorbit::sync
