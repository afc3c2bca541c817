/*
 * Tests the store over a real database with a frozen clock. The tests check what an operation
 * returns, what the store then holds and, where saving matters, what a second store reads back
 * from disk. The last part adds the notes and tasks stores for the linked records.
 */
#include "planning/deadlines/deadlines_store.hpp"

#include <gtest/gtest.h>

#include "core/testing/user_error.hpp"
#include "planning/deadlines/deadline_links.hpp"
#include "planning/deadlines/deadlines_fixture.hpp"

using namespace quorbit;
using quorbit::testing::userErrorOf;
using namespace quorbit::deadlines;
using namespace quorbit::deadlines::testing;
using nlohmann::json;
using Dates = std::vector<std::string>;

namespace {

// Reduces the history to its due dates, for tests where the time of marking done does not matter.
Dates dueDates(const Deadline& d) {
  Dates out;
  for (const DoneEntry& entry : d.history) out.push_back(entry.dueDate);
  return out;
}

}  // namespace

// The title loses its outer spaces, {7, 30, 7} becomes {30, 7} and the repeated n1 is kept once.
// The anchor is 31 for the monthly deadline, but a one-off on the same day has none, since it
// never steps.
TEST_F(DeadlinesStoreTest, CreateNormalisesLeadDaysLinksAndTheAnchor) {
  DeadlineInput input;
  input.title = "  Car insurance  ";
  input.date = "2026-01-31";
  input.repeatUnit = "month";
  input.reminderDays = {7, 30, 7};
  input.noteIds = {"n1", "n1", "n2"};
  const Deadline d = store->createDeadline(input);
  EXPECT_EQ(d.title, "Car insurance");
  EXPECT_EQ(d.reminderDays, (std::vector<int>{30, 7}));
  EXPECT_EQ(d.noteIds, (Dates{"n1", "n2"}));
  EXPECT_EQ(d.anchorDay, 31);
  EXPECT_EQ(create("Once", "2026-01-31").anchorDay, std::nullopt);
  // Equality with a freshly loaded record shows that the normalised form is what was written, not
  // only what memory holds.
  EXPECT_EQ(reloaded()->get(d.id), d);
  EXPECT_EQ(userErrorOf([&] { create(" ", today); }), "Give the deadline a name.");
  EXPECT_EQ(userErrorOf([&] { create("x", ""); }), "Choose a date.");
  EXPECT_EQ(userErrorOf([&] { store->markDone("gone"); }), "That deadline no longer exists.");
}

// The new date moves the anchor from 31 to 15, so later steps go by the 15th.
TEST_F(DeadlinesStoreTest, UpdateNormalisesLeadDaysAndRecomputesTheAnchor) {
  const Deadline d = create("Rent", "2026-01-31", "month");
  const Deadline after =
      store->updateDeadline(d.id, {{"reminderDays", {30, 7, 7, 400, 2.5, -1}}, {"date", "2026-03-15"}});
  EXPECT_EQ(after.reminderDays, (std::vector<int>{30, 7}));
  EXPECT_EQ(after.anchorDay, 15);
}

// Four yearly steps from 29 February 2028 give the 28th three times and then the 29th again in
// 2032. That works only if the anchor of 29 outlasts the short years, which is checked afterwards.
TEST_F(DeadlinesStoreTest, MarkDoneStepsOnceAndTheAnchorSurvivesUntilAnEdit) {
  const Deadline leap = create("Leap", "2028-02-29", "year");
  Dates dates;
  for (int i = 0; i < 4; ++i) dates.push_back(store->markDone(leap.id).after.date);
  EXPECT_EQ(dates, (Dates{"2029-02-28", "2030-02-28", "2031-02-28", "2032-02-29"}));
  EXPECT_EQ(store->get(leap.id).anchorDay, 29);

  const Deadline monthly = create("Late", "2025-12-10", "month");
  EXPECT_EQ(store->markDone(monthly.id).after.date, "2026-01-10");  // three months late: still overdue

  const Deadline once = create("Passport", "2026-03-01");
  // The time is passed in, so the history entry can be compared exactly.
  const DoneChange change = store->markDone(once.id, "2026-03-02T09:00:00.000Z");
  EXPECT_EQ(change.after.date, "2026-03-01");
  EXPECT_TRUE(change.after.done);
  EXPECT_EQ(change.after.history, (std::vector<DoneEntry>{{"2026-03-01", "2026-03-02T09:00:00.000Z"}}));
  EXPECT_EQ(userErrorOf([&] { store->markDone(once.id); }), "This deadline is already done.");
}

// The returned record from before is enough for Undo: the date goes back from 2027 to 2026 and the
// new history entry disappears, in memory and on disk.
TEST_F(DeadlinesStoreTest, UndoOfDonePutsTheRecordBack) {
  const Deadline d = create("Tax", "2026-03-01", "year");
  const DoneChange change = store->markDone(d.id);
  EXPECT_EQ(change.after.date, "2027-03-01");
  store->putBack(change.before);
  EXPECT_EQ(store->get(d.id), d);
  EXPECT_EQ(reloaded()->get(d.id), d);
}

// Each row starts from a one-off that is done. A new title leaves it done, and a new date opens
// it. A repeat opens it too, because a repeating deadline is never in the done state. The history
// stays in all three cases.
TEST_F(DeadlinesStoreTest, UpdateReopensOnANewDateOnlyAndARepeatIsSavedOpenWithItsHistory) {
  const struct {
    const char* name;
    json changes;
    bool done;
    Dates history;
  } rows[] = {
      {"title", {{"title", "Passport renewal"}}, true, {"2026-03-01"}},
      {"date", {{"date", "2026-04-01"}}, false, {"2026-03-01"}},
      {"repeat", {{"repeatUnit", "year"}}, false, {"2026-03-01"}},
  };
  for (const auto& row : rows) {
    const Deadline d = create("Passport", "2026-03-01");
    store->markDone(d.id);
    const Deadline after = store->updateDeadline(d.id, row.changes);
    EXPECT_EQ(after.done, row.done) << row.name;
    EXPECT_EQ(dueDates(after), row.history) << row.name;
    EXPECT_EQ(reloaded()->get(d.id).done, row.done) << row.name;
  }
  // The repeat fault: once repeating, Done moves it on instead of refusing.
  const Deadline d = create("Licence", "2026-03-01");
  store->markDone(d.id);
  store->updateDeadline(d.id, {{"repeatUnit", "year"}});
  const DoneChange change = store->markDone(d.id);
  EXPECT_EQ(change.after.date, "2027-03-01");
  // The date appears twice: the first Done closed the one-off without moving it, and the second
  // logged the same date before stepping to 2027.
  EXPECT_EQ(dueDates(change.after), (Dates{"2026-03-01", "2026-03-01"}));
}

TEST_F(DeadlinesStoreTest, ReopenDropsOnlyTheHistoryOfTheCurrentDate) {
  const Deadline d = create("Check", "2026-03-01");
  // An older entry is planted with putBack, since the input for a new deadline has no history.
  // Marking done then adds one for 2026-03-01, and reopening must remove that one alone.
  Deadline record = store->get(d.id);
  record.history = {{"2025-03-01", "2025-03-01T08:00:00.000Z"}};
  store->putBack(record);
  store->markDone(d.id);
  const Deadline open = store->reopen(d.id);
  EXPECT_FALSE(open.done);
  EXPECT_EQ(dueDates(open), (Dates{"2025-03-01"}));
}

// The change is shown in memory before it is written, so after the failed write the store has to
// put the old record back.
TEST_F(DeadlinesStoreTest, AFailedWriteLeavesMemoryAsItWas) {
  const Deadline d = create("Tax", "2026-03-01", "year");
  db->failNextWrites(1);
  EXPECT_ANY_THROW(store->markDone(d.id));
  EXPECT_EQ(store->get(d.id), d);
}

// The rows go straight into the database, past the normalising in create and update. A list with
// 400 or with nine values is then not trimmed on load: the record is counted as unreadable and
// left out, and the good one still loads.
TEST_F(DeadlinesStoreTest, AStoredLeadDayListBeyondTheLimitsIsUnreadable) {
  const auto row = [](const char* id, const char* days) {
    return db::RecordText{id, std::string(R"({"id":")") + id +
                                  R"(","title":"t","date":"2026-03-01","createdAt":"2026-03-01T08:00:00.000Z",)"
                                  R"("updatedAt":"2026-03-01T08:00:00.000Z","reminderDays":)" +
                                  days + "}"};
  };
  db->put(*key, "deadlines",
          std::vector<db::RecordText>{row("ok", "[14,1]"), row("far", "[400]"), row("many", "[1,2,3,4,5,6,7,8,9]")});
  const auto again = reloaded();
  EXPECT_EQ(again->items().size(), 1u);
  EXPECT_EQ(again->unreadable(), 2);
}

// Adds notes and tasks stores over the same database and clock. They are members, so the base has
// already set up both when they are built.
class DeadlineLinksTest : public DeadlinesStoreTest {
 protected:
  notes::NotesStore notesStore{*db, clock};
  tasks::TasksStore tasksStore{*db, clock};
  DeadlineLinksTest() {
    notesStore.load(key);
    tasksStore.load(key);
  }
};

// The note and the task take the deadline's title or date, and their ids end up in the deadline's
// own lists. The task gets no list, which places it in the Inbox.
TEST_F(DeadlineLinksTest, NewLinkedNoteAndTaskAreCreatedAndLinked) {
  const Deadline d = create("Tax return", "2026-05-01", "year");
  const notes::Note note = newLinkedNote(*store, notesStore, d.id);
  const tasks::Task task = newLinkedTask(*store, tasksStore, d.id);
  EXPECT_EQ(note.title, "Tax return");
  EXPECT_EQ(note.tags, (Dates{"deadline"}));
  EXPECT_EQ(task.dueDate, "2026-05-01");
  EXPECT_EQ(task.listId, std::nullopt);
  EXPECT_EQ(store->get(d.id).noteIds, (Dates{note.id}));
  EXPECT_EQ(store->get(d.id).taskIds, (Dates{task.id}));

  // With a failed write there must be neither a second task nor a second link, so both still show
  // only the first.
  db->failNextWrites(1);
  EXPECT_ANY_THROW(newLinkedTask(*store, tasksStore, d.id));
  EXPECT_EQ(tasksStore.tasks().size(), 1u);
  EXPECT_EQ(store->get(d.id).taskIds, (Dates{task.id}));
}
