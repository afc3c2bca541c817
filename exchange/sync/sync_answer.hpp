#pragma once
// Turns an HTTP answer of the sync server into its JSON body or a SyncError,
// following the protocol's fixed order of checks.
#include "exchange/sync/http_transport.hpp"
#include "exchange/sync/sync_item.hpp"

namespace quorbit {

SyncJson readSyncAnswer(const HttpResponse& response);

}  // namespace quorbit
