/*
 * Gives each kind of sync failure the fixed name that SyncError passes on to UserError.
 */
#include "exchange/sync/sync_error.hpp"

namespace quorbit {

std::string_view syncErrorKindName(SyncErrorKind kind) {
  switch (kind) {
    case SyncErrorKind::offline: return "offline";
    case SyncErrorKind::notQuorbit: return "notQuorbit";
    case SyncErrorKind::auth: return "auth";
    case SyncErrorKind::tooMany: return "tooMany";
    case SyncErrorKind::notFound: return "notFound";
    case SyncErrorKind::server: return "server";
  }
  // Only a value outside the enum gets here.
  return "server";
}

}  // namespace quorbit
