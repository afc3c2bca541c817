#pragma once
// The one failure type of the sync protocol: a kind the engine switches on and
// a sentence the screens show as it is.
#include <string>
#include <string_view>

#include "core/errors.hpp"

namespace quorbit {

enum class SyncErrorKind { offline, notQuorbit, auth, tooMany, notFound, server };

std::string_view syncErrorKindName(SyncErrorKind kind);

class SyncError : public UserError {
 public:
  SyncError(SyncErrorKind kind, const std::string& message)
      : UserError(message, {}, "SyncError", std::string(syncErrorKindName(kind))), errorKind_(kind) {}

  SyncErrorKind errorKind() const noexcept { return errorKind_; }

 private:
  SyncErrorKind errorKind_;
};

namespace sync_messages {
inline constexpr const char* deviceOffline = "You are offline. Changes are kept and will sync later.";
inline constexpr const char* unreachable =
    "Can't reach your sync server. Check the address and that the server is running.";
inline constexpr const char* refusedByBrowser =
    "This sync server doesn't allow this web app. Open the app from the server's own address, or add this address "
    "to the server's ALLOWED_ORIGINS.";
inline constexpr const char* notQuorbit = "That address doesn't look like a Quorbit sync server.";
inline constexpr const char* badToken = "The sync token is not correct.";
inline constexpr const char* tooMany = "Too many attempts. Wait a minute and try again.";
inline constexpr const char* notFound = "Not found on the sync server.";
// "{status}" is replaced by the numeric HTTP status.
inline constexpr const char* serverError = "The sync server answered with an error ({status}).";
}  // namespace sync_messages

}  // namespace quorbit
