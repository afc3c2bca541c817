/*
 * Converts sync items and mirror batches to JSON and back, checking everything on the way in.
 * Writing trusts the C++ types, while reading checks each field and throws std::invalid_argument
 * with a sentence that names the broken rule. The small helpers treat a missing field and a null
 * one alike, so each reader decides only whether null is allowed.
 */
#include "exchange/sync/sync_item.hpp"

#include <stdexcept>

namespace quorbit {
namespace {

// Devices compare times as JavaScript numbers do: beyond 2^53 - 1 they lose
// precision, and an item stamped there could never be overwritten.
constexpr std::int64_t kLatestModifiedAt = (std::int64_t{1} << 53) - 1;

const SyncJson& member(const SyncJson& object, const char* name) {
  // Static because a reference to it is returned; a local would be gone by then.
  static const SyncJson missing;
  const auto it = object.find(name);
  return it == object.end() ? missing : *it;
}

std::string requireText(const SyncJson& object, const char* name, const char* what) {
  const SyncJson& v = member(object, name);
  // The type is checked first, since get_ref throws a JSON exception of its own on anything but a
  // text.
  if (!v.is_string() || v.get_ref<const std::string&>().empty()) {
    throw std::invalid_argument(std::string("Each ") + what + " needs a non-empty text `" + name + "`.");
  }
  return v.get<std::string>();
}

std::optional<std::string> optionalText(const SyncJson& object, const char* name) {
  const SyncJson& v = member(object, name);
  if (v.is_null()) return std::nullopt;
  if (!v.is_string()) {
    throw std::invalid_argument(std::string("The `") + name + "` of a sync item must be a text or null.");
  }
  return v.get<std::string>();
}

}  // namespace

SyncJson syncItemToJson(const SyncItem& item) {
  SyncJson out = SyncJson::object();
  out["table"] = item.table;
  out["id"] = item.id;
  // A missing value is written as an explicit null, so each item carries all seven fields.
  out["iv"] = item.iv ? SyncJson(*item.iv) : SyncJson(nullptr);
  out["data"] = item.data ? SyncJson(*item.data) : SyncJson(nullptr);
  out["deleted"] = item.deleted;
  out["modifiedAt"] = item.modifiedAt;
  out["device"] = item.device;
  return out;
}

// Expects JSON parsed from text. The parser stores whole numbers from zero up as unsigned, but a
// number put in from a signed C++ integer stays signed, so the direct output of syncItemToJson
// would fail the modifiedAt check.
SyncItem syncItemFromJson(const SyncJson& value) {
  if (!value.is_object()) throw std::invalid_argument("Each sync item must be a JSON object.");
  SyncItem item;
  item.table = requireText(value, "table", "sync item");
  item.id = requireText(value, "id", "sync item");
  item.iv = optionalText(value, "iv");
  item.data = optionalText(value, "data");
  const SyncJson& deleted = member(value, "deleted");
  if (!deleted.is_null() && !deleted.is_boolean()) {
    throw std::invalid_argument("The `deleted` of a sync item must be true or false.");
  }
  // Missing or null counts as not deleted.
  item.deleted = deleted.is_boolean() && deleted.get<bool>();
  const SyncJson& modifiedAt = member(value, "modifiedAt");
  // Also refuses 1000.0 and 1e3, which the parser reads as floating point.
  if (!modifiedAt.is_number_integer()) {
    throw std::invalid_argument("The `modifiedAt` of a sync item must be a whole number of milliseconds.");
  }
  if (!modifiedAt.is_number_unsigned()) {  // parsed as signed only when negative
    throw std::invalid_argument("The `modifiedAt` of a sync item cannot be negative.");
  }
  // Compared as unsigned, because 2^63 and above would turn negative as a signed number and slip
  // under the limit. The largest time accepted is 9007199254740991, and after this check the
  // signed read below is exact.
  if (modifiedAt.get<std::uint64_t>() > kLatestModifiedAt) {
    throw std::invalid_argument("The `modifiedAt` of a sync item cannot be later than 2^53 - 1 milliseconds.");
  }
  item.modifiedAt = modifiedAt.get<std::int64_t>();
  const SyncJson& device = member(value, "device");
  if (!device.is_string()) throw std::invalid_argument("The `device` of a sync item must be a text.");
  item.device = device.get<std::string>();
  return item;
}

// One bad item refuses the whole list, so callers never get part of it. `field` only serves the
// error message.
std::vector<SyncItem> syncItemsFromJson(const SyncJson& list, const char* field) {
  if (!list.is_array()) throw std::invalid_argument(std::string("`") + field + "` must be a list of sync items.");
  std::vector<SyncItem> items;
  items.reserve(list.size());
  for (const SyncJson& value : list) items.push_back(syncItemFromJson(value));
  return items;
}

SyncJson mirrorBatchToJson(const MirrorBatch& batch) {
  SyncJson upserts = SyncJson::array();
  for (const MirrorEntry& e : batch.upserts) {
    // The entry's data and SyncJson are different JSON types, so the value crosses over as text.
    upserts.push_back({{"table", e.table}, {"id", e.id}, {"data", SyncJson::parse(e.data.dump())}});
  }
  SyncJson deletes = SyncJson::array();
  for (const MirrorDeletion& d : batch.deletes) deletes.push_back({{"table", d.table}, {"id", d.id}});
  SyncJson out = SyncJson::object();
  out["upserts"] = std::move(upserts);
  out["deletes"] = std::move(deletes);
  out["replaceAll"] = batch.replaceAll;
  return out;
}

// Each of the three fields may be missing or null, which gives an empty list or false.
MirrorBatch mirrorBatchFromJson(const SyncJson& value) {
  if (!value.is_object()) throw std::invalid_argument("The body must be a JSON object.");
  MirrorBatch batch;
  const SyncJson& upserts = member(value, "upserts");
  const SyncJson& deletes = member(value, "deletes");
  const SyncJson& replaceAll = member(value, "replaceAll");
  if (!upserts.is_null() && !upserts.is_array()) throw std::invalid_argument("`upserts` must be a list.");
  if (!deletes.is_null() && !deletes.is_array()) throw std::invalid_argument("`deletes` must be a list.");
  if (!replaceAll.is_null() && !replaceAll.is_boolean()) {
    throw std::invalid_argument("`replaceAll` must be true or false.");
  }
  batch.replaceAll = replaceAll.is_boolean() && replaceAll.get<bool>();
  // Looping over null runs zero times, which covers a missing list. The type checks above matter
  // here, as looping over an object would visit its values.
  for (const SyncJson& e : upserts) {
    if (!e.is_object()) throw std::invalid_argument("Each mirror entry must be a JSON object.");
    // Uses contains() because a null `data` is allowed and only a missing one is refused; member()
    // could not tell the two apart.
    if (!e.contains("data")) throw std::invalid_argument("Each mirror entry needs its `data`.");
    batch.upserts.push_back({requireText(e, "table", "mirror entry"), requireText(e, "id", "mirror entry"),
                             nlohmann::json::parse(e.at("data").dump())});
  }
  for (const SyncJson& d : deletes) {
    if (!d.is_object()) throw std::invalid_argument("Each mirror deletion must be a JSON object.");
    batch.deletes.push_back({requireText(d, "table", "mirror deletion"), requireText(d, "id", "mirror deletion")});
  }
  return batch;
}

}  // namespace quorbit
