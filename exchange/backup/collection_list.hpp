#pragma once
// The backup's vocabulary: every collection a backup can hold, with the label
// people read in previews and summaries. Its order is the order of
// validation, previews, summaries and the SQLite export.
#include <array>
#include <string>
#include <string_view>

namespace quorbit::backup {

struct CollectionName {
  std::string_view key;
  std::string_view label;
};

extern const std::array<CollectionName, 49> kCollectionList;

// The order an import writes in: lists before the tasks in them, owners
// before what they own.
extern const std::array<std::string_view, 49> kImportOrder;

// The label for a count of one ("journal entries" -> "journal entry").
std::string singularOf(std::string_view label);
// First letter in capitals ("task lists" -> "Task lists").
std::string capitalised(std::string_view label);

}  // namespace quorbit::backup
