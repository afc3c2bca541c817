/*
 * Saves, deletes and restores one day's journal entry on top of the shared collection store. A
 * save builds a complete new entry from the form's values and commits it over the stored one, and
 * a delete hands back the entry that a restore puts in again.
 */
#include "planning/journal/journal_store.hpp"

#include "core/errors.hpp"
#include "core/stores/record_conventions.hpp"
#include "core/text/formats.hpp"
#include "planning/journal/journal_rules.hpp"

namespace quorbit::journal {
namespace {

stores::SortOrder<JournalEntry> journalOrder() { return {stores::desc(&JournalEntry::id)}; }

}  // namespace

JournalStore::JournalStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier)
    : CollectionStore(database, "journal", journalSchema(), journalOrder(), notifier), clock_(clock) {}

std::optional<JournalEntry> JournalStore::saveEntry(std::string_view date, EntryValues values) {
  requireUnlocked();
  if (!texts::isIsoDate(date)) throw UserError("Pick a valid day.", "date");
  JournalEntry entry;
  entry.id = std::string(date);
  entry.mood = values.mood;
  entry.gratitude = cleanGratitude(values.gratitude);
  entry.text = std::move(values.text);
  entry.review = std::move(values.review);
  const JournalEntry* stored = find(date);
  // Emptiness is judged after cleaning, so a gratitude list of blank lines counts as nothing
  // written.
  if (!stored && isEntryEmpty(entry)) return std::nullopt;
  stores::stampCreated(entry, clock_);
  // Has to follow the stamping, which would otherwise replace the day's first creation time on
  // each save.
  if (stored) entry.createdAt = stored->createdAt;
  journalSchema().validate(entry);
  commit({entry}, {});
  return entry;
}

JournalEntry JournalStore::deleteEntry(std::string_view date) {
  requireUnlocked();
  // Copied out before the commit, because the caller needs the whole entry for Undo.
  JournalEntry entry = get(date);
  commit({}, {entry.id});
  return entry;
}

void JournalStore::restoreEntry(JournalEntry entry) { put(std::move(entry)); }

}  // namespace quorbit::journal
