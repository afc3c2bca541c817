#pragma once
// Pulls page after page until the server has no more, as a device's sync does.
#include <cstdint>
#include <vector>

#include "exchange/sync/sync_client.hpp"

namespace quorbit::server::testing {

// From `cursor`, which is left after the last item pulled.
inline std::vector<SyncItem> pullAll(SyncClient& client, std::int64_t& cursor) {
  std::vector<SyncItem> all;
  for (bool more = true; more;) {
    PullPage page = client.pull(cursor);
    all.insert(all.end(), page.items.begin(), page.items.end());
    cursor = page.cursor;
    more = page.more;
  }
  return all;
}

inline std::vector<SyncItem> pullAll(SyncClient& client) {
  std::int64_t cursor = 0;
  return pullAll(client, cursor);
}

}  // namespace quorbit::server::testing
