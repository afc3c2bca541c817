/*
 * Checks the label helpers on sample labels and holds both fixed key lists to the set of synced
 * tables, so a table added in one place and forgotten in another fails here.
 */
#include "exchange/backup/collection_list.hpp"

#include <gtest/gtest.h>

#include <set>

#include "core/db/synced_tables.hpp"

namespace quorbit::backup {
namespace {

TEST(CollectionList, SingularOfEachKindOfLabel) {
  // The irregular rows matter most: two labels stay as they are, and "fuel and charging entries"
  // also turns its "and" into "or".
  const std::pair<const char*, const char*> rows[] = {
      {"education activities", "education activity"},
      {"career settings", "career settings"},
      {"fuel and charging entries", "fuel or charging entry"},
      {"journal entries", "journal entry"},
      {"time entries", "time entry"},
      {"categories", "category"},
      {"tasks", "task"},
      {"reading & media items", "reading & media item"},
      {"Wheel of Life months", "Wheel of Life month"},
      {"letters to your future self", "letters to your future self"},
  };
  for (const auto& [label, singular] : rows) EXPECT_EQ(singularOf(label), singular) << label;
}

TEST(CollectionList, CapitalisesTheFirstLetterOnly) {
  EXPECT_EQ(capitalised("task lists"), "Task lists");
  EXPECT_EQ(capitalised("Wheel of Life months"), "Wheel of Life months");
}

TEST(CollectionList, ListAndImportOrderEachNameEverySyncedTableOnce) {
  // Sets compare by content, so this checks which keys are present and not their sequence.
  const std::set<std::string_view> synced(db::kSyncedTables.begin(), db::kSyncedTables.end());
  std::set<std::string_view> listed, imported(kImportOrder.begin(), kImportOrder.end());
  for (const auto& name : kCollectionList) listed.insert(name.key);
  EXPECT_EQ(listed, synced);
  EXPECT_EQ(imported, synced);
}

}  // namespace
}  // namespace quorbit::backup
