/*
 * Carries out the changes to deadlines, nearly all along one path: require an unlocked store, copy
 * the record, alter the copy, stamp it and commit it whole. Nothing in the collection changes
 * before commit, so an error on the way leaves the old record in place. Create and update also
 * normalise and validate; marking done only validates, to keep the anchor day. The two Undo
 * operations skip this path and put a full record in as given.
 */
#include "planning/deadlines/deadlines_store.hpp"

#include <algorithm>

#include "core/errors.hpp"
#include "core/stores/record_conventions.hpp"
#include "planning/deadlines/deadline_rules.hpp"
#include "planning/deadlines/lead_days.hpp"

namespace quorbit::deadlines {
namespace {

// Open deadlines come before done ones, then the earliest date, then the title.
stores::SortOrder<Deadline> deadlineOrder() {
  return {stores::falseFirst(&Deadline::done), stores::asc(&Deadline::date), stores::collated(&Deadline::title)};
}

// Normalised, then checked: create and update refuse what cannot be stored.
void settle(Deadline& deadline) {
  normalize(deadline);
  deadlineSchema().validate(deadline);
}

}  // namespace

std::vector<int> leadDaysFromJson(const nlohmann::json& values) {
  // Read as doubles so that 2.5 is still a fraction when it is normalised and gets dropped; read
  // as an int it would pass for 2. Anything but an array gives an empty list, which means no
  // reminders.
  std::vector<double> numbers;
  if (values.is_array())
    for (const auto& value : values)
      if (value.is_number()) numbers.push_back(value.get<double>());
  return normalizeLeadDays(numbers);
}

DeadlinesStore::DeadlinesStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier)
    : CollectionStore(database, "deadlines", deadlineSchema(), deadlineOrder(), notifier), clock_(clock) {}

Deadline DeadlinesStore::createDeadline(DeadlineInput input) {
  requireUnlocked();
  Deadline d;
  d.id = stores::newId();
  d.title = std::move(input.title);
  d.notes = std::move(input.notes);
  d.category = std::move(input.category);
  d.date = std::move(input.date);
  d.repeatUnit = std::move(input.repeatUnit);
  d.repeatInterval = input.repeatInterval;
  d.reminderDays = std::move(input.reminderDays);
  d.noteIds = std::move(input.noteIds);
  d.taskIds = std::move(input.taskIds);
  // The id and the stamps are set before settle, so validation sees the complete record.
  stores::stampCreated(d, clock_);
  settle(d);
  commit({d}, {});
  return d;
}

Deadline DeadlinesStore::updateDeadline(const std::string& id, const nlohmann::json& changes) {
  requireUnlocked();
  // A reference into the collection, so it has to be read before the commit replaces the record.
  const Deadline& before = get(id);
  nlohmann::json input = changes;
  // Cleaned before the merge, because the schema does not accept a list beyond the limits. {30, 7,
  // 7, 400, 2.5, -1} becomes {30, 7} and the update goes through instead of failing.
  if (input.is_object() && input.contains("reminderDays"))
    input["reminderDays"] = leadDaysFromJson(input["reminderDays"]);
  Deadline d = deadlineSchema().merge(before, input, deadlineInputKeys());
  // Compares values, so sending the same date again leaves a done deadline done.
  if (d.date != before.date) d.done = false;
  stores::stampUpdated(d, clock_);
  settle(d);
  commit({d}, {});
  return d;
}

DoneChange DeadlinesStore::markDone(const std::string& id) { return markDone(id, stores::nowIso(clock_)); }

DoneChange DeadlinesStore::markDone(const std::string& id, const std::string& doneAt) {
  requireUnlocked();
  // Two separate copies: only the second is changed, and the first stays as it was for Undo.
  DoneChange change{get(id), get(id)};
  Deadline& d = change.after;
  if (d.done) throw UserError("This deadline is already done.");
  // Logged before the date moves, so the entry holds the date that was due and not the next one.
  d.history.push_back({d.date, doneAt});
  // One step from the due date, not from today: a monthly deadline of 10 December marked done in
  // March moves to 10 January and is still overdue.
  if (const auto next = nextDate(d, d.date))
    d.date = *next;
  else
    d.done = true;
  stores::stampUpdated(d, clock_);
  // Validated without normalize, which sets the anchor day from the date. A deadline on 29
  // February has to keep its 29 after stepping to 28 February, or it could never return to the
  // 29th.
  deadlineSchema().validate(d);
  commit({d}, {});
  return change;
}

Deadline DeadlinesStore::reopen(const std::string& id) {
  requireUnlocked();
  Deadline d = get(id);
  d.done = false;
  // A one-off keeps its date when done, so its entry matches here. After a repeating deadline has
  // moved on, the entry carries the earlier date and stays.
  std::erase_if(d.history, [&](const DoneEntry& entry) { return entry.dueDate == d.date; });
  stores::stampUpdated(d, clock_);
  commit({d}, {});
  return d;
}

void DeadlinesStore::putBack(Deadline deadline) { put(std::move(deadline)); }

Deadline DeadlinesStore::link(const std::string& id, LinkKind kind, const std::string& linkedId) {
  requireUnlocked();
  Deadline d = get(id);
  auto& ids = kind == LinkKind::Note ? d.noteIds : d.taskIds;
  // Linking the same id twice adds nothing to the list, though the record is still stamped and
  // written.
  if (std::find(ids.begin(), ids.end(), linkedId) == ids.end()) ids.push_back(linkedId);
  stores::stampUpdated(d, clock_);
  commit({d}, {});
  return d;
}

Deadline DeadlinesStore::deleteDeadline(const std::string& id) {
  requireUnlocked();
  // Copied before the commit removes the record, so the caller still has it to restore.
  Deadline d = get(id);
  commit({}, {id});
  return d;
}

void DeadlinesStore::restoreDeadline(Deadline deadline) { put(std::move(deadline)); }

}  // namespace quorbit::deadlines
