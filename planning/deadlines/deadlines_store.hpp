#pragma once
// The deadlines store: the `deadlines` collection and the operations over it.
// Every change shows in memory first and is then written; a failed write
// puts back what it touched. Runs on the core thread.
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/clock.hpp"
#include "core/stores/collection_store.hpp"
#include "planning/deadlines/deadline.hpp"

namespace quorbit::deadlines {

// What a caller sets on a new deadline; the store fills in the rest.
struct DeadlineInput {
  std::string title;
  std::string notes;
  std::string category = "other";
  std::string date;
  std::string repeatUnit = "none";
  std::int64_t repeatInterval = 1;
  std::vector<int> reminderDays = {14, 1};
  std::vector<std::string> noteIds;
  std::vector<std::string> taskIds;
};

struct DoneChange {
  Deadline before, after;
};

class DeadlinesStore : public stores::CollectionStore<Deadline> {
 public:
  DeadlinesStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier = nullptr);

  Deadline createDeadline(DeadlineInput input);
  // Only the fields present change; a new date reopens a done one-off, and
  // a deadline that now repeats is open (its history kept).
  Deadline updateDeadline(const std::string& id, const nlohmann::json& changes);
  // Logs the current date as done at `doneAt`: a repeating deadline moves one
  // step on, a one-off keeps its date and is done.
  DoneChange markDone(const std::string& id, const std::string& doneAt);
  DoneChange markDone(const std::string& id);
  // Open again; only the history entries of the current date are dropped.
  Deadline reopen(const std::string& id);
  // Stores the record as given (the Undo of Mark done).
  void putBack(Deadline deadline);
  enum class LinkKind { Note, Task };
  Deadline link(const std::string& id, LinkKind kind, const std::string& linkedId);
  Deadline deleteDeadline(const std::string& id);
  void restoreDeadline(Deadline deadline);

 private:
  const Clock& clock_;
};

// Bridge and form input for the lead days: numbers as typed, normalised
// (whole days 0 to 365, largest first, at most eight); anything else dropped.
std::vector<int> leadDaysFromJson(const nlohmann::json& values);

}  // namespace quorbit::deadlines
