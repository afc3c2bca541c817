#pragma once
// The attachment record (table `attachments`): one file kept whole inside
// the encrypted database as a data URL. It has no link back to its owner: a
// record's `attachmentIds` list owns it.
#include <cstdint>
#include <string>

#include "core/stores/schema.hpp"
#include "core/stores/sort_order.hpp"

namespace quorbit::files {

struct Attachment {
  std::string id;
  std::string name = "file";
  std::string type = "application/octet-stream";
  std::int64_t size = 0;
  std::string dataUrl;
  std::string createdAt;
  friend bool operator==(const Attachment&, const Attachment&) = default;
};

// The name and type are cleaned on every path (a record from a backup or
// another device included), so neither ever reaches a screen unchecked.
const stores::Schema<Attachment>& attachmentSchema();
stores::SortOrder<Attachment> attachmentOrder();

}  // namespace quorbit::files
