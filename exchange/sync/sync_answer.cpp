/*
 * Sorts an answer by its status and by whether its body parses, giving parsed JSON for a 2xx and a
 * SyncError for the rest. Parsing comes first because an error answer may carry its own words in
 * "error"; a failed parse decides the outcome only for a 2xx. The shape of the returned JSON is
 * left to the caller.
 */
#include "exchange/sync/sync_answer.hpp"

#include <optional>

#include "core/text/json_depth.hpp"
#include "core/text/unicode.hpp"
#include "exchange/sync/sync_error.hpp"

namespace quorbit {
namespace {

// A server's own words reach the sync status and every event that carries
// it: a hostile server's megabytes must not.
constexpr std::size_t kMaxServerTextChars = 300;

std::optional<std::string> errorText(const std::optional<SyncJson>& body) {
  if (!body || !body->is_object()) return std::nullopt;
  const auto it = body->find("error");
  if (it == body->end() || !it->is_string() || it->get_ref<const std::string&>().empty()) {
    return std::nullopt;
  }
  const std::string& text = it->get_ref<const std::string&>();
  // A UTF-8 character takes at most 4 bytes, so 1200 bytes suffice for 300 characters; that cut
  // may split a character, hence the repair after it.
  return texts::shortened(texts::repairUtf8(std::string_view(text).substr(0, kMaxServerTextChars * 4)),
                          kMaxServerTextChars);
}

std::string withStatus(long status) {
  std::string message = sync_messages::serverError;
  message.replace(message.find("{status}"), 8, std::to_string(status));
  return message;
}

}  // namespace

SyncJson readSyncAnswer(const HttpResponse& response) {
  const bool success = response.status >= 200 && response.status < 300;
  std::optional<SyncJson> body;
  try {
    body = parseJsonWithin<SyncJson>(response.body);
  } catch (const std::exception&) {  // not JSON, or nested deep enough to overflow the stack
    if (success) throw SyncError(SyncErrorKind::notQuorbit, sync_messages::notQuorbit);
  }
  if (response.status == 401) throw SyncError(SyncErrorKind::auth, sync_messages::badToken);
  if (response.status == 429) {
    throw SyncError(SyncErrorKind::tooMany, errorText(body).value_or(sync_messages::tooMany));
  }
  if (response.status == 404) {
    throw SyncError(SyncErrorKind::notFound, errorText(body).value_or(sync_messages::notFound));
  }
  if (!success) {
    throw SyncError(SyncErrorKind::server, errorText(body).value_or(withStatus(response.status)));
  }
  // Holds a value here, since a 2xx whose parse failed has already thrown.
  return std::move(*body);
}

}  // namespace quorbit
