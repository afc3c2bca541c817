/*
 * Turns request bodies and parameters into calls on the stores and answers with a status and JSON
 * text. Input is checked before a store is called, and the handlers do their work inside guarded,
 * which maps exceptions to answers; health only reports and needs no guard. The mirror is
 * optional, and a null pointer means there is none.
 */
#include "server/sync_api.hpp"

#include <charconv>
#include <stdexcept>

#include "core/text/json_depth.hpp"

namespace quorbit::server {
namespace {

// Counted in bytes, so names outside ASCII reach it with fewer characters.
constexpr std::size_t kMaxNameLength = 200;

// Malformed input from a client: answered with 400 and the sentence.
class BadRequest : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

SyncJson parseBody(const std::string& body) {
  try {
    return parseJsonWithin<SyncJson>(body);
  } catch (const SyncJson::exception&) {  // not JSON, or a number beyond a double (1e400)
    throw BadRequest("The request body is not valid JSON.");
  } catch (const JsonTooDeep&) {
    throw BadRequest("The request body is nested too deeply.");
  }
}

// A missing parameter stays empty so that the caller can apply its default. The whole text must be
// a number: "12x", an empty text, a leading plus sign and a value beyond 64 bits are all refused.
std::optional<std::int64_t> wholeNumber(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
  if (ec != std::errc() || end != text->data() + text->size())
    throw BadRequest("since and limit must be whole numbers.");
  return value;
}

void checkItem(const SyncItem& item) {
  if (item.table.size() > kMaxNameLength || item.id.size() > kMaxNameLength || item.device.size() > kMaxNameLength) {
    throw BadRequest("A sync item's table, id or device is too long.");
  }
}

ApiAnswer ok() { return {200, R"({"ok":true})"}; }

// Exceptions of other types pass through to the caller.
template <typename Work>
ApiAnswer guarded(Work work) {
  try {
    return work();
  } catch (const std::invalid_argument& e) {  // BadRequest and item parsing
    return errorAnswer(400, e.what());
  } catch (const StoreUnavailable&) {  // the next request tries a fresh connection
    return errorAnswer(503, "The sync server cannot reach its database right now; try again in a moment.");
  }
}

}  // namespace

ApiAnswer errorAnswer(int status, const std::string& message) { return {status, SyncJson{{"error", message}}.dump()}; }

SyncApi::SyncApi(ItemStore& items, MirrorStore* mirror, ServerLimits limits)
    : items_(items), mirror_(mirror), limits_(limits) {}

// Tells whether a mirror is set up, not whether it can be reached.
ApiAnswer SyncApi::health() const {
  return {200, SyncJson{{"app", "quorbit-sync"}, {"mirror", mirror_ != nullptr}}.dump()};
}

ApiAnswer SyncApi::getVault() {
  return guarded([&] {
    const auto vault = items_.vault();
    if (!vault) return errorAnswer(404, "The sync server holds no vault yet.");
    // The stored text goes back untouched so that its field order survives.
    return ApiAnswer{200, R"({"data":)" + vault->body + R"(,"updatedAt":)" + SyncJson(vault->updatedAt).dump() + "}"};
  });
}

ApiAnswer SyncApi::putVault(const std::string& body) {
  return guarded([&] {
    // Checked before parsing, so an oversized body costs no parse.
    if (body.size() > limits_.maxVaultBytes) throw BadRequest("The vault is too large.");
    // The parsed value is only a check; the original text is stored. getVault puts that text
    // unquoted into its answer, so anything but valid JSON would break it.
    if (!parseBody(body).is_object()) throw BadRequest("The vault must be a JSON object.");
    return ApiAnswer{200, SyncJson{{"updatedAt", items_.putVault(body)}}.dump()};
  });
}

ApiAnswer SyncApi::push(const std::string& body) {
  return guarded([&] {
    const SyncJson request = parseBody(body);
    if (!request.is_object() || !request.contains("items")) throw BadRequest("The push needs a list of `items`.");
    const SyncJson& list = request.at("items");
    // Only an array has a count to compare here; other kinds go on to syncItemsFromJson.
    if (list.is_array() && list.size() > limits_.maxItemsPerPush) {
      throw BadRequest("A push holds at most " + std::to_string(limits_.maxItemsPerPush) + " items.");
    }
    const std::vector<SyncItem> items = syncItemsFromJson(list, "items");
    // All items are checked before the push, so one name that is too long refuses the whole batch
    // and nothing is stored.
    for (const SyncItem& item : items) checkItem(item);
    SyncJson current = SyncJson::array();
    // Holds the stored versions of records where a sent item lost; it is an empty array when none
    // did.
    for (const SyncItem& item : items_.push(items)) current.push_back(syncItemToJson(item));
    return ApiAnswer{200, SyncJson{{"current", std::move(current)}}.dump()};
  });
}

ApiAnswer SyncApi::pull(const std::optional<std::string>& since, const std::optional<std::string>& limit) {
  return guarded([&] {
    const std::int64_t from = wholeNumber(since).value_or(0);
    const std::int64_t count = wholeNumber(limit).value_or(500);
    if (from < 0 || count < 1) throw BadRequest("since cannot be negative and limit must be at least 1.");
    // A large limit is cut down, not refused: with the default maximum, 5000 becomes 1000. Cutting
    // before the cast also keeps a 64-bit value from overflowing int.
    const PullPage page = items_.pull(from, static_cast<int>(std::min<std::int64_t>(count, limits_.maxPullLimit)));
    SyncJson list = SyncJson::array();
    for (const SyncItem& item : page.items) list.push_back(syncItemToJson(item));
    SyncJson answer = SyncJson::object();
    answer["items"] = std::move(list);
    answer["cursor"] = page.cursor;
    answer["more"] = page.more;
    return ApiAnswer{200, answer.dump()};
  });
}

ApiAnswer SyncApi::mirror(const std::string& body) {
  return guarded([&] {
    if (mirror_ == nullptr) {
      return errorAnswer(409, "This sync server has no readable copy set up. Add MIRROR_DATABASE_URL to its settings.");
    }
    const MirrorBatch batch = mirrorBatchFromJson(parseBody(body));
    // Both kinds count together, so 600 upserts and 500 deletes exceed a maximum of 1000.
    if (batch.upserts.size() + batch.deletes.size() > limits_.maxItemsPerPush) {
      throw BadRequest("A mirror batch holds at most " + std::to_string(limits_.maxItemsPerPush) + " entries.");
    }
    try {
      mirror_->apply(batch);
    } catch (const std::runtime_error& e) {
      return errorAnswer(503, e.what());
    }
    return ok();
  });
}

ApiAnswer SyncApi::eraseEverything(const std::optional<std::string>& confirm) {
  return guarded([&] {
    // A missing parameter compares unequal to the text and is refused as well.
    if (confirm != "erase") return errorAnswer(400, "Add confirm=erase to erase everything.");
    items_.eraseEverything();
    // The main store is already empty at this point, so a 503 from here means that only the
    // mirror's erase failed. Repeating the request runs both erases again.
    if (mirror_ != nullptr) {
      try {
        mirror_->eraseEverything();
      } catch (const std::runtime_error& e) {
        return errorAnswer(503, e.what());
      }
    }
    return ok();
  });
}

}  // namespace quorbit::server
