/*
 * Every endpoint goes through call(), which builds the request, sends it and turns transport
 * failures into SyncError, then leaves status and parsing to readSyncAnswer. The public methods
 * check the shape of the JSON that comes back and report a wrong one as notQuorbit, so callers
 * handle one exception type for failed requests. The constructor settles the address and fills in
 * missing options, which call() relies on.
 */
#include "exchange/sync/sync_client.hpp"

#include <stdexcept>

#include "core/errors.hpp"
#include "core/text/unicode.hpp"
#include "exchange/sync/base_url.hpp"
#include "exchange/sync/sync_answer.hpp"
#include "exchange/sync/sync_error.hpp"

namespace quorbit {
namespace {

// An answer of the right status but the wrong shape is not our server.
[[noreturn]] void notOurServer() { throw SyncError(SyncErrorKind::notQuorbit, sync_messages::notQuorbit); }

// The result refers into `answer`, which must outlive it. putVault passes a temporary, which works
// because its return value is copied out before the temporary ends.
const SyncJson& field(const SyncJson& answer, const char* name) {
  if (!answer.is_object() || !answer.contains(name)) notOurServer();
  return answer.at(name);
}

}  // namespace

// A null transport or an empty isOnline passed explicitly is replaced here, so call() can use both
// without checking.
SyncClient::SyncClient(std::string_view baseUrl, std::string token, SyncClientOptions options)
    : token_(texts::trim(token)), options_(std::move(options)) {
  auto normalised = normaliseBaseUrl(baseUrl);
  if (!normalised) throw UserError("That doesn't look like a web address.", "url");
  baseUrl_ = std::move(*normalised);
  if (!options_.transport) options_.transport = makeHttpTransport();
  if (!options_.isOnline) options_.isOnline = [] { return true; };
}

SyncJson SyncClient::call(const char* method, const std::string& path, const std::optional<SyncJson>& body,
                          bool authorised) {
  // Checked before anything is built, so a device known to be offline does not sit through the
  // time-out.
  if (!options_.isOnline()) throw SyncError(SyncErrorKind::offline, sync_messages::deviceOffline);
  HttpRequest request;
  request.method = method;
  request.url = baseUrl_ + "/api" + path;
  request.timeout = options_.timeout;
  request.maxAnswerBytes = options_.maxAnswerBytes;
  request.headers = {{"Accept", "application/json"}, {"Cache-Control", "no-cache"}, {"Pragma", "no-cache"}};
  if (authorised) request.headers.emplace_back("Authorization", "Bearer " + token_);
  if (body) {
    request.headers.emplace_back("Content-Type", "application/json");
    request.body = body->dump();
  }
  HttpResponse response;
  try {
    response = options_.transport->send(request);
  } catch (const HttpRefusedByBrowser&) {
    // Not offline: retrying changes nothing until the server's set-up does.
    throw SyncError(SyncErrorKind::server, sync_messages::refusedByBrowser);
  } catch (const HttpUnreachable&) {
    throw SyncError(SyncErrorKind::offline, sync_messages::unreachable);
  } catch (const HttpAnswerTooLarge&) {
    notOurServer();
  }
  return readSyncAnswer(response);
}

HealthInfo SyncClient::health() {
  const SyncJson answer = call("GET", "/health", std::nullopt, false);
  // The object check comes first because value() throws the JSON library's own exception on
  // anything else. A missing "app" yields null, which differs from the name and is refused too.
  if (!answer.is_object() || answer.value("app", SyncJson()) != "quorbit-sync") notOurServer();
  const auto mirror = answer.find("mirror");
  return {true, mirror != answer.end() && mirror->is_boolean() && mirror->get<bool>()};
}

std::optional<VaultAnswer> SyncClient::getVault() {
  SyncJson answer;
  try {
    answer = call("GET", "/vault", std::nullopt, true);
  } catch (const SyncError& e) {
    if (e.errorKind() == SyncErrorKind::notFound) return std::nullopt;
    throw;
  }
  // A vault without data would send every later sync round back here.
  if (!field(answer, "data").is_object()) notOurServer();
  // Called only for its check that the field exists; its value may be of any type, as it is passed
  // on untouched.
  field(answer, "updatedAt");
  return VaultAnswer{std::move(answer.at("data")), std::move(answer.at("updatedAt"))};
}

SyncJson SyncClient::putVault(const SyncJson& vaultBody) {
  return field(call("PUT", "/vault", vaultBody, true), "updatedAt");
}

std::vector<SyncItem> SyncClient::push(const std::vector<SyncItem>& items) {
  SyncJson list = SyncJson::array();
  for (const SyncItem& item : items) list.push_back(syncItemToJson(item));
  SyncJson body = SyncJson::object();
  body["items"] = std::move(list);
  const SyncJson answer = call("POST", "/push", body, true);
  try {
    // A malformed item raises invalid_argument, which is translated below so that callers see only
    // a SyncError.
    return syncItemsFromJson(field(answer, "current"), "current");
  } catch (const std::invalid_argument&) {
    notOurServer();
  }
}

PullPage SyncClient::pull(std::int64_t since, int limit) {
  const SyncJson answer =
      call("GET", "/pull?since=" + std::to_string(since) + "&limit=" + std::to_string(limit), std::nullopt, true);
  const SyncJson& cursor = field(answer, "cursor");
  const SyncJson& more = field(answer, "more");
  // Types are settled before the conversions below: a cursor of "6" in quotes or one written as
  // 1.5 stops here.
  if (!cursor.is_number_integer() || !more.is_boolean()) notOurServer();
  PullPage page;
  // An unsigned number of 2^63 or more turns negative in this conversion, so the range check below
  // refuses it as well.
  page.cursor = cursor.get<std::int64_t>();
  page.more = more.get<bool>();
  // A cursor that goes back or stays put while more remains would pull forever.
  if (page.cursor < 0 || (page.more && page.cursor <= since)) notOurServer();
  try {
    page.items = syncItemsFromJson(field(answer, "items"), "items");
  } catch (const std::invalid_argument&) {
    notOurServer();
  }
  return page;
}

// The answer's content is ignored, but a failing status or a body that is not JSON still throws.
void SyncClient::mirror(const MirrorBatch& batch) { call("POST", "/mirror", mirrorBatchToJson(batch), true); }

void SyncClient::eraseEverything() { call("DELETE", "/everything?confirm=erase", std::nullopt, true); }

}  // namespace quorbit
