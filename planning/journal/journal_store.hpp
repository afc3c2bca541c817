#pragma once
// The journal store: the `journal` collection, newest date first, and the
// save and delete of one day's entry. Runs on the core thread.
#include <optional>
#include <string>
#include <string_view>

#include "core/clock.hpp"
#include "core/stores/collection_store.hpp"
#include "planning/journal/journal_entry.hpp"

namespace quorbit::journal {

// What the page's form holds for a day.
struct EntryValues {
  std::optional<std::int64_t> mood;
  std::vector<std::string> gratitude;
  std::string text;
  std::optional<Review> review;
};

class JournalStore : public stores::CollectionStore<JournalEntry> {
 public:
  JournalStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier = nullptr);

  // Writes the day's entry (gratitude trimmed, blanks dropped, cut to 300;
  // `createdAt` kept from the stored entry). Nothing is written for a date
  // without an entry when the values are empty; an existing entry is saved
  // even when emptied. The stored entry, if any.
  std::optional<JournalEntry> saveEntry(std::string_view date, EntryValues values);
  // The removed entry, for Undo.
  JournalEntry deleteEntry(std::string_view date);
  void restoreEntry(JournalEntry entry);

 private:
  const Clock& clock_;
};

}  // namespace quorbit::journal
