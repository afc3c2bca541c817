/*
 * Decides in memory what a batch changes and which versions go back to the sender. Each item meets
 * the running version of its record, which starts as the lookup's answer and is replaced by each
 * winner. The touched records are then sorted by batch position into the plan's two lists.
 */
#include "server/push_plan.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

namespace quorbit::server {
namespace {

// A deletion is stored without content, whatever the device sent with it.
SyncItem asStored(const SyncItem& item) {
  SyncItem stored = item;
  // An item that lacks iv or data counts as a deletion even when its flag is false.
  stored.deleted = item.deleted || !item.iv || !item.data;
  if (stored.deleted) stored.iv = stored.data = std::nullopt;
  return stored;
}

struct Record {
  std::optional<SyncItem> version;
  std::ptrdiff_t lastWin = -1;  // position in the batch; -1: unchanged
  std::ptrdiff_t firstLoss = -1;
};

}  // namespace

bool pushWins(const SyncItem& incoming, const SyncItem& stored) {
  if (incoming.modifiedAt != stored.modifiedAt) return incoming.modifiedAt > stored.modifiedAt;
  return incoming.device == stored.device;
}

PushPlan planPush(const std::vector<SyncItem>& items, const StoredLookup& stored) {
  std::map<std::pair<std::string, std::string>, Record> records;
  for (std::ptrdiff_t i = 0; i < static_cast<std::ptrdiff_t>(items.size()); ++i) {
    const SyncItem& item = items[static_cast<std::size_t>(i)];
    auto [it, fresh] = records.try_emplace({item.table, item.id});
    Record& record = it->second;
    // Later items of the same record meet the batch's own winner instead of asking the store
    // again.
    if (fresh) record.version = stored(item);
    if (record.version && !pushWins(item, *record.version)) {
      if (record.firstLoss < 0) record.firstLoss = i;
    } else {
      record.version = asStored(item);
      record.lastWin = i;
    }
  }

  std::vector<const Record*> written;
  std::vector<const Record*> lost;
  for (const auto& [key, record] : records) {
    if (record.lastWin >= 0) written.push_back(&record);
    if (record.firstLoss >= 0) lost.push_back(&record);
  }
  // The map iterates by table and id, so batch order has to be restored here.
  std::sort(written.begin(), written.end(), [](auto* a, auto* b) { return a->lastWin < b->lastWin; });
  std::sort(lost.begin(), lost.end(), [](auto* a, auto* b) { return a->firstLoss < b->firstLoss; });
  PushPlan plan;
  for (const Record* r : written) plan.writes.push_back(*r->version);
  // A loss needs a version to lose to, so the optional is set.
  for (const Record* r : lost) plan.current.push_back(*r->version);
  return plan;
}

}  // namespace quorbit::server
