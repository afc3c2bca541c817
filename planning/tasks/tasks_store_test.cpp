/*
 * Exercises the tasks store through its public operations, together with the search, view and tag
 * helpers that read from it. Most cases build records with the fixture's create or daily, change
 * them through the store, and then compare the results with memory and, through reloaded(), with
 * what a second store reads from the database. Time stands at 2026-03-10T12:00:00Z until a test
 * advances the clock, so stamps and next due dates can be compared with fixed values. Failures are
 * provoked with a locked store, bad input and writes that the database is told to refuse.
 */
#include "planning/tasks/tasks_store.hpp"

#include <gtest/gtest.h>

#include "core/text/tags.hpp"
#include "planning/tasks/tasks_fixture.hpp"
#include "planning/tasks/tasks_views.hpp"

using namespace quorbit;
using namespace quorbit::tasks;
using namespace quorbit::tasks::testing;
using nlohmann::json;

// "#Work" and "work" are one tag when case and the leading hash are ignored, and the first
// spelling wins. The blank tag and the subtask with a blank title are dropped without an error,
// while a blank task title is refused.
TEST_F(TasksStoreTest, CreateNormalisesInputAndAppendsToTheEnd) {
  const Task first = create({{"title", "  First  "}});
  const Task task = create({{"title", "Plan trip"},
                            {"tags", {"#Work", "work", "  ", " #home "}},
                            {"dueTime", "09:30"},
                            {"subtasks", {{{"title", " Book "}}, {{"title", "  "}}}}});
  EXPECT_EQ(first.title, "First");
  EXPECT_EQ(task.tags, (std::vector<std::string>{"Work", "home"}));
  EXPECT_FALSE(task.dueTime) << "no time without a date";
  ASSERT_EQ(task.subtasks.size(), 1u);
  EXPECT_EQ(task.subtasks[0].title, "Book");
  EXPECT_EQ(task.subtasks[0].id.size(), 36u);
  EXPECT_EQ(first.order, 1);
  EXPECT_EQ(task.order, 2);
  EXPECT_EQ(task.createdAt, "2026-03-10T12:00:00.000Z");
  EXPECT_FALSE(task.seriesId);
  // Read through a second store, so the normalised tags are shown to be on disk and not only in
  // memory.
  EXPECT_EQ(reloaded()->getTask(task.id).tags, task.tags);
  EXPECT_THROW(create({{"title", "  "}}), UserError);
  EXPECT_THROW(create({{"title", "x"}, {"listId", "gone"}}), UserError);
}

TEST_F(TasksStoreTest, ClearingTheDueDateClearsTheTimeAndRecurrenceGetsASeries) {
  Task task = create({{"title", "Call"}, {"dueDate", today}, {"dueTime", "14:30"}});
  EXPECT_EQ(task.dueTime, "14:30");
  // A null clears a field, whereas a field left out of the changes keeps its value. The time goes
  // as well, although the change does not name it.
  task = store->updateTask(task.id, {{"dueDate", nullptr}});
  EXPECT_FALSE(task.dueTime);
  task = store->updateTask(task.id, {{"dueDate", today}, {"recurrence", {{"freq", "weekly"}, {"interval", 1}}}});
  ASSERT_TRUE(task.seriesId);
  const std::string series = *task.seriesId;
  task = store->updateTask(task.id, {{"recurrence", nullptr}});
  // Only the rule was cleared: updateTask makes a series id when there is none and does not remove
  // one.
  EXPECT_EQ(task.seriesId, series) << "a series id stays";
  EXPECT_EQ(task.occurrence, 1);
  try {
    store->updateTask("missing", {{"title", "x"}});
    // Reached only when updateTask did not throw; FAIL then ends the test.
    FAIL();
  } catch (const UserError& e) {
    EXPECT_STREQ(e.what(), "That task no longer exists.");
  }
}

TEST_F(TasksStoreTest, CompleteAndUndoChains) {
  // Completing a daily task due today makes tomorrow's; undo removes it again.
  Task task = daily(today);
  ToggleResult done = store->toggleComplete(task.id, today);
  ASSERT_TRUE(done.next);
  EXPECT_TRUE(done.completed);
  EXPECT_FALSE(done.seriesEnded);
  // From 2026-03-10 as number 1, the daily rule leads to 2026-03-11 as number 2 in the same
  // series.
  EXPECT_EQ(done.next->dueDate, "2026-03-11");
  EXPECT_EQ(done.next->occurrence, 2);
  EXPECT_EQ(done.next->seriesId, task.seriesId);
  // The completed task must hold this id, as the untick below uses it to find the task to remove.
  EXPECT_EQ(store->getTask(task.id).nextOccurrenceId, done.next->id);
  EXPECT_EQ(store->getTask(task.id).completedAt, "2026-03-10T12:00:00.000Z");

  ToggleResult undone = store->toggleComplete(task.id, today);
  EXPECT_FALSE(undone.completed);
  EXPECT_FALSE(store->findTask(done.next->id));
  EXPECT_FALSE(store->getTask(task.id).completedAt);
  // One task on disk: the original is back to open and its successor is deleted there too.
  EXPECT_EQ(reloaded()->tasks().size(), 1u);

  // Undo after the next occurrence was itself completed keeps that one (and its successor).
  done = store->toggleComplete(task.id, today);
  // Completing the second occurrence makes a third. Unticking the first then finds its successor
  // completed, so it deletes nothing.
  const ToggleResult second = store->toggleComplete(done.next->id, today);
  store->toggleComplete(task.id, today);
  EXPECT_FALSE(store->getTask(task.id).completed);
  EXPECT_TRUE(store->getTask(done.next->id).completed);
  EXPECT_TRUE(store->findTask(second.next->id));
}

TEST_F(TasksStoreTest, UndoAfterAManualUntickChangesNothing) {
  // Completed, then unticked by hand: the notice's Undo finds the state already back.
  const Task task = daily(today);
  store->toggleComplete(task.id, today);
  store->toggleComplete(task.id, today);
  // setCompleted names the state wanted, so it does nothing here; a toggle would complete the task
  // again and add an occurrence.
  const ToggleResult undo = store->setCompleted(task.id, false, today);
  EXPECT_FALSE(undo.completed);
  EXPECT_FALSE(undo.next);
  EXPECT_FALSE(store->getTask(task.id).completed);
  EXPECT_EQ(store->tasks().size(), 1u);
  // And completing an already completed task makes no second occurrence.
  store->setCompleted(task.id, true, today);
  store->setCompleted(task.id, true, today);
  // The original and one successor. Had the second call acted, there would be three.
  EXPECT_EQ(store->tasks().size(), 2u);
}

TEST_F(TasksStoreTest, LateCompletionAndEndsOfSeries) {
  // Days 7, 8, 9 and 10 are numbers 1 to 4, so completing on the 10th moves on to number 4, due
  // that same day and not in the past.
  const Task late = daily("2026-03-07");
  const ToggleResult result = store->toggleComplete(late.id, today);
  EXPECT_EQ(result.next->dueDate, today);
  EXPECT_EQ(result.next->occurrence, 4);

  Task last = daily(today, {{"type", "afterCount"}, {"count", 3}});
  // An empty change set still passes through merge and commit, and the rule with its end has to
  // survive that.
  last = store->updateTask(last.id, json::object());
  Task third = last;
  third.occurrence = 3;
  // Restoring over an id that is still present replaces the record. This puts the task at number 3
  // directly, without completing two occurrences first.
  store->restoreTasks({third});
  const ToggleResult ended = store->toggleComplete(third.id, today);
  EXPECT_TRUE(ended.completed);
  EXPECT_FALSE(ended.next);
  // The rule allows 3 occurrences and this was the third, so there is no next one. The plain task
  // below has no rule, so completing it does not end a series.
  EXPECT_TRUE(ended.seriesEnded);

  const Task plain = create({{"title", "Once"}});
  EXPECT_FALSE(store->toggleComplete(plain.id, today).seriesEnded);
}

TEST_F(TasksStoreTest, SubtasksOfTheNextOccurrenceStartAgain) {
  Task task = daily(today);
  // The subtask starts as done, so the first toggle clears it and the second sets it again. It is
  // therefore done at the moment of completion, which makes the reset in the next occurrence
  // visible.
  task = store->updateTask(task.id, {{"subtasks", {{{"title", "Fill can"}, {"done", true}}}}});
  task = store->toggleSubtask(task.id, task.subtasks[0].id);
  EXPECT_FALSE(task.subtasks[0].done);
  task = store->toggleSubtask(task.id, task.subtasks[0].id);
  const ToggleResult done = store->toggleComplete(task.id, today);
  EXPECT_FALSE(done.next->subtasks[0].done);
  EXPECT_NE(done.next->subtasks[0].id, task.subtasks[0].id);
  EXPECT_THROW(store->toggleSubtask(task.id, "nope"), UserError);
}

TEST_F(TasksStoreTest, ReorderWritesOnlyTheTasksThatMove) {
  const Task a = create({{"title", "A"}});
  const Task b = create({{"title", "B"}});
  const Task c = create({{"title", "C"}});
  // Moves time on by one second, so a record written by the reorder can be told from one left
  // alone by its stamp.
  clock.advance(1000);
  // B takes 1 and A takes 2. The unknown id is passed over, and C, which is not named, keeps its
  // place.
  const std::vector<std::string> order = {b.id, a.id, "unknown"};
  store->reorderTasks(order);
  EXPECT_EQ(store->getTask(a.id).order, 2);
  EXPECT_EQ(store->getTask(b.id).order, 1);
  EXPECT_EQ(store->getTask(a.id).updatedAt, "2026-03-10T12:00:01.000Z");
  EXPECT_EQ(store->getTask(c.id).updatedAt, c.updatedAt) << "tasks that keep their place are not written";
  // 1773144000000 is 2026-03-10T12:00:00Z in milliseconds, the time C was created, so the reorder
  // logged no change for it.
  EXPECT_EQ(db->getChange("tasks:" + c.id)->at, 1773144000000);
  EXPECT_EQ(reloaded()->getTask(b.id).order, 1);
  clock.advance(1000);
  store->reorderTasks(order);
  // The clock is now two seconds on, yet the logged change is still the one from the first
  // reorder, at one second.
  EXPECT_EQ(db->getChange("tasks:" + a.id)->at, 1773144001000) << "nothing moves, nothing written";
}

TEST_F(TasksStoreTest, DeleteListAndUndoRestoresEveryId) {
  const TaskList list = store->createList("  Work ", "");
  EXPECT_EQ(list.name, "Work");
  EXPECT_EQ(list.color, "#0A84FF");
  EXPECT_EQ(list.order, 1);
  // The second list without a colour takes the next palette entry.
  EXPECT_EQ(store->createList("Home", "").color, "#30D158");
  EXPECT_THROW(store->createList("work", ""), UserError);
  std::vector<std::string> ids;
  for (const char* title : {"One", "Two", "Three"}) ids.push_back(create({{"title", title}, {"listId", list.id}}).id);
  // One of the three is completed, so the undo further down has to bring back that state too. It
  // does not repeat, so no fourth task appears.
  store->toggleComplete(ids[0], today);
  create({{"title", "Elsewhere"}});

  const RemovedList removed = store->deleteList(list.id);
  EXPECT_EQ(removed.tasks.size(), 3u);
  // Only "Elsewhere" is left, as it belongs to no list.
  EXPECT_EQ(store->tasks().size(), 1u);
  EXPECT_EQ(reloaded()->tasks().size(), 1u);

  store->restoreList(removed.list, removed.tasks);
  auto back = reloaded();
  EXPECT_EQ(back->getList(list.id).name, "Work");
  // The tasks return under their old ids and still point to the list, which also came back with
  // its own id.
  for (const auto& id : ids) EXPECT_EQ(back->getTask(id).listId, list.id);
  EXPECT_TRUE(back->getTask(ids[0]).completed);
}

TEST_F(TasksStoreTest, FailedWriteRollsBackBothTables) {
  const TaskList list = store->createList("Work", "");
  const Task task = create({{"title", "One"}, {"listId", list.id}});
  const auto lists = store->lists().size();
  const auto changesBefore = db->countChanges();
  // Makes the next write fail, so deleteList throws at its commit, after both removals were put in
  // the batch.
  db->failNextWrites(1);
  EXPECT_THROW(store->deleteList(list.id), std::exception);
  EXPECT_EQ(store->lists().size(), lists);
  EXPECT_TRUE(store->findTask(task.id));
  // Memory and disk agree: neither table was written, nothing was logged.
  auto back = reloaded();
  EXPECT_EQ(back->getList(list.id).name, "Work");
  EXPECT_EQ(back->getTask(task.id).listId, list.id);
  // The change log must not grow either, or it would report a deletion that did not happen.
  EXPECT_EQ(db->countChanges(), changesBefore);
  db->failNextWrites(1);
  EXPECT_THROW(create({{"title", "Two"}}), std::exception);
  // The same holds for a single collection: the refused task "Two" is not left behind in memory.
  EXPECT_EQ(store->tasks().size(), 1u);
}

TEST_F(TasksStoreTest, LockedStoreRefusesWrites) {
  // After reset the store counts as locked, so createTask stops at its first line, before looking
  // at the input.
  store->reset();
  try {
    create({{"title", "x"}});
    FAIL();
  } catch (const UserError& e) {
    EXPECT_STREQ(e.what(), "Quorbit is locked. Unlock it to make changes.");
  }
}

TEST_F(TasksStoreTest, ImportAppendsUnlessOrderIsKept) {
  create({{"title", "Existing"}});
  Task imported = create({{"title", "Temp"}});
  // Creating and then deleting a task is a short way to get a complete record whose id is no
  // longer in the store.
  store->deleteTasks(std::vector<std::string>{imported.id});
  imported.order = 50;
  Task twice = imported;
  twice.title = "Last wins";
  store->importData({}, {imported, twice}, false);
  EXPECT_EQ(store->getTask(imported.id).title, "Last wins");
  // "Existing" has order 1, so the import starts at 2 and the 50 is discarded. The two records
  // share an id and are merged before numbering; otherwise the last one would get 3.
  EXPECT_EQ(store->getTask(imported.id).order, 2);
  store->importData({}, {imported}, true);
  // With keepOrder the incoming 50 stands, and the record already stored under this id is
  // replaced.
  EXPECT_EQ(store->getTask(imported.id).order, 50);
  store->clearAll();
  EXPECT_TRUE(store->tasks().empty());
  EXPECT_TRUE(reloaded()->tasks().empty());
}

TEST(TaskTags, NormaliseDropsBlanksHashesAndRepeatsIgnoringCase) {
  // Only one leading hash is taken off, so "##x" becomes "#x" and a lone "#" becomes blank and is
  // dropped. "éTE" repeats "Éte", which shows that case is ignored beyond ASCII letters.
  EXPECT_EQ(texts::normalizeTags({"#Work", "work", " ", "#", "Éte", "éTE", "##x"}),
            (std::vector<std::string>{"Work", "Éte", "#x"}));
}

TEST_F(TasksStoreTest, SearchIgnoresDiacriticsAndCaseAcrossEveryText) {
  const TaskList list = store->createList("Errands", "");
  const Task cafe = create({{"title", "Café order"}, {"tags", {"home"}}});
  const Task noted = create({{"title", "Other"}, {"notes", "Buy CRÈME brûlée"}, {"listId", list.id}});
  const Task sub = create({{"title", "Party"}, {"subtasks", {{{"title", "Invite Zoë"}}}}});
  store->toggleComplete(sub.id, today);
  // Collects ids from the returned pointers, so each expectation compares plain strings in sorted
  // order.
  const auto ids = [&](std::string_view q) {
    std::vector<std::string> out;
    auto found = searchTasks(*store, q);
    sortSearchResults(found);
    for (const Task* t : found) out.push_back(t->id);
    return out;
  };
  EXPECT_EQ(ids("cafe"), std::vector<std::string>{cafe.id});
  EXPECT_EQ(ids("#home"), std::vector<std::string>{cafe.id});
  // The words may match in different places: "creme" in the notes and "errands" in the name of the
  // task's list.
  EXPECT_EQ(ids("creme errands"), std::vector<std::string>{noted.id});
  EXPECT_EQ(ids("zoe"), std::vector<std::string>{sub.id}) << "completed tasks are found too";
  // Every word must be found in the same task, and these two belong to different ones.
  EXPECT_TRUE(ids("cafe zoe").empty());
  EXPECT_TRUE(ids("   ").empty());
}

TEST_F(TasksStoreTest, ViewsCountsAndTags) {
  const TaskList list = store->createList("Work", "");
  create({{"title", "Today"}, {"dueDate", today}, {"tags", {"Work"}}});
  create({{"title", "Later"}, {"dueDate", "2026-03-12"}, {"dueTime", "08:00"}});
  create({{"title", "Later, no time"}, {"dueDate", "2026-03-12"}});
  create({{"title", "Late"}, {"dueDate", "2026-03-01"}, {"listId", list.id}, {"tags", {"work", "alpha"}}});
  const Task done = create({{"title", "Done"}});
  store->toggleComplete(done.id, today);

  // The four open tasks split by date into one today, two on the 12th and one late. "Done" counts
  // only as completed.
  const TaskCounts counts = countTasks(*store, today);
  EXPECT_EQ(counts.today, 1);
  EXPECT_EQ(counts.upcoming, 2);
  EXPECT_EQ(counts.overdue, 1);
  EXPECT_EQ(counts.all, 4);
  // Three of the four open tasks have no list; "Late" is in Work.
  EXPECT_EQ(counts.inbox, 3);
  EXPECT_EQ(counts.completed, 1);
  EXPECT_EQ(counts.lists.at(list.id), 1);

  auto upcoming = viewTasks(*store, {"upcoming", ""}, today);
  sortForView(upcoming, {"upcoming", ""});
  ASSERT_EQ(upcoming.size(), 2u);
  EXPECT_EQ(upcoming[0]->title, "Later") << "a time sorts before no time";
  // "Work" and "work" are offered as one choice, and sorting ignores case, since a plain byte
  // order would put "Work" before "alpha".
  EXPECT_EQ(tagChoices(*store), (std::vector<std::string>{"alpha", "Work"}));
  auto all = viewTasks(*store, {"all", ""}, today);
  filterByTag(all, "WORK");
  EXPECT_EQ(all.size(), 2u);
}

TEST_F(TasksStoreTest, RestoreAndImportHoldTheRulesOfEveryOtherPath) {
  Task timed = create({{"title", "Call"}, {"dueDate", today}, {"dueTime", "14:30"}, {"tags", {"a"}}});
  timed.dueDate.reset();  // as a hand-edited backup or an old device might hold it
  timed.tags = {"#Work", "work"};
  // Written over the stored task of the same id. The time goes and the tags merge, so restore
  // applies the same normalising as create.
  store->restoreTasks({timed});
  EXPECT_FALSE(store->getTask(timed.id).dueTime) << "no time without a date";
  EXPECT_EQ(store->getTask(timed.id).tags, std::vector<std::string>{"Work"});

  json record = taskSchema().toJson(store->getTask(timed.id));
  // Puts a time back into a record that has no due date, to test the JSON import by itself.
  record["dueTime"] = "08:00";
  store->importJson("tasks", json::array({record}));
  EXPECT_FALSE(reloaded()->getTask(timed.id).dueTime);
}

TEST_F(TasksStoreTest, DuplicateCopiesIntoTheInboxWhenTheListIsGone) {
  const TaskList list = store->createList("Work", "");
  Task source = create({{"title", std::string(198, 'x')},
                        {"listId", list.id},
                        {"dueDate", today},
                        {"recurrence", {{"freq", "weekly"}, {"interval", 1}}},
                        {"subtasks", {{{"title", "Draft"}, {"done", true}}}}});
  const Task copy = store->duplicateTask(source.id);
  EXPECT_NE(copy.id, source.id);
  // 198 letters and " (copy)" make 205 characters; the cut at 200 leaves just " (" of the suffix.
  EXPECT_EQ(copy.title, std::string(198, 'x') + " (");
  EXPECT_EQ(copy.listId, list.id);
  EXPECT_EQ(copy.recurrence, source.recurrence);
  EXPECT_NE(copy.seriesId, source.seriesId) << "a copy starts its own series";
  ASSERT_EQ(copy.subtasks.size(), 1u);
  EXPECT_FALSE(copy.subtasks[0].done);
  EXPECT_NE(copy.subtasks[0].id, source.subtasks[0].id);

  store->deleteList(list.id);
  // deleteList took the source with it, so it is put back alone and points to a list that no
  // longer exists.
  store->restoreTasks({source});
  EXPECT_FALSE(store->duplicateTask(source.id).listId) << "its list is gone: the Inbox";
  EXPECT_THROW(store->duplicateTask("missing"), UserError);
}

TEST_F(TasksStoreTest, UpdateRefusesBadInputWithTheFieldsSentence) {
  const Task task = create({{"title", "Call"}});
  // Each case gives the changes, the field the error should name and its sentence. 1e300 lies far
  // beyond any integer type, so the interval must be refused and not converted. The missing list
  // names no field.
  const std::vector<std::tuple<json, std::string, std::string>> cases = {
      {{{"dueDate", "2026-02-30"}}, "dueDate", "Pick a valid due date."},
      {{{"dueDate", today}, {"dueTime", "25:00"}}, "dueTime", "Use a time like 14:30."},
      {{{"recurrence", {{"freq", "hourly"}, {"interval", 1}}}}, "recurrence", "Choose how often the task repeats."},
      {{{"recurrence", {{"freq", "daily"}, {"interval", 1e300}}}},
       "recurrence",
       "Repeat every 1 to 365 days, weeks, months or years."},
      {{{"title", ""}}, "title", "Give the task a title."},
      {{{"listId", "gone"}}, "", "That list no longer exists."},
  };
  for (const auto& [changes, field, message] : cases) {
    try {
      store->updateTask(task.id, changes);
      // Unlike FAIL, this records the failure and lets the remaining cases run.
      ADD_FAILURE() << changes.dump();
    } catch (const UserError& e) {
      EXPECT_EQ(e.field(), field) << changes.dump();
      EXPECT_EQ(e.what(), message) << changes.dump();
    }
  }
  EXPECT_EQ(reloaded()->getTask(task.id).updatedAt, task.updatedAt) << "nothing written";
}
