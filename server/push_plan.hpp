#pragma once
// What a push does to the store, decided the same way by every store: items
// are taken in order, each against the version stored (or written earlier in
// the same push) for its record.
#include <functional>
#include <optional>
#include <vector>

#include "exchange/sync/sync_item.hpp"

namespace quorbit::server {

// An incoming item wins when it is newer than the stored one; on equal times
// only a newer write of the same device replaces it, so one device's re-sent
// batch is harmless and two devices tied on time keep the server's version.
bool pushWins(const SyncItem& incoming, const SyncItem& stored);

struct PushPlan {
  // The final version of every record the push changes, in the order they
  // take their numbers: the order of each record's last winning item.
  std::vector<SyncItem> writes;
  // For each record with a losing item (once, in order of its first loss):
  // the version stored after the push.
  std::vector<SyncItem> current;
};

// `stored` is asked once per record of the batch for its stored version.
using StoredLookup = std::function<std::optional<SyncItem>(const SyncItem& record)>;

PushPlan planPush(const std::vector<SyncItem>& items, const StoredLookup& stored);

}  // namespace quorbit::server
