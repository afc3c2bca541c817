#pragma once
// The records that travel between a device and its sync server. Sealed rows
// stay sealed: `iv` and `data` are Base64 texts nobody here opens.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace quorbit {

// Field order matters for vault bodies, so the protocol keeps objects in the
// order they were written.
using SyncJson = nlohmann::ordered_json;

struct SyncItem {
  std::string table;
  std::string id;
  std::optional<std::string> iv;    // null for a deletion
  std::optional<std::string> data;  // null for a deletion
  bool deleted = false;
  std::int64_t modifiedAt = 0;  // ms since 1970-01-01 UTC
  std::string device;

  bool operator==(const SyncItem&) const = default;
};

SyncJson syncItemToJson(const SyncItem& item);
// Throws std::invalid_argument with a sentence naming the broken field.
SyncItem syncItemFromJson(const SyncJson& value);
// `field` names the list in the sentences ("items", "current").
std::vector<SyncItem> syncItemsFromJson(const SyncJson& list, const char* field);

struct PullPage {
  std::vector<SyncItem> items;
  std::int64_t cursor = 0;  // send as `since` next time
  bool more = false;
};

struct MirrorEntry {
  std::string table;
  std::string id;
  nlohmann::json data;  // the record itself, in clear
};

struct MirrorDeletion {
  std::string table;
  std::string id;
};

struct MirrorBatch {
  std::vector<MirrorEntry> upserts;
  std::vector<MirrorDeletion> deletes;
  bool replaceAll = false;
};

SyncJson mirrorBatchToJson(const MirrorBatch& batch);
// Throws std::invalid_argument with a sentence naming the broken field.
MirrorBatch mirrorBatchFromJson(const SyncJson& value);

}  // namespace quorbit
