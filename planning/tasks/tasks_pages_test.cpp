/*
 * Checks the exact texts and states of the task pages, notices, confirmations and editor form.
 * Each test starts from its own store with the clock frozen at 10 March 2026, which is why dates
 * and words like "Tomorrow" can be written out literally. Tasks go in through the store, and the
 * answers are read back as JSON from the functions the router calls. No router or session takes
 * part, so locking and parameter reading are outside these tests.
 */
#include "planning/tasks/tasks_pages.hpp"

#include <gtest/gtest.h>

#include "planning/tasks/task_form.hpp"
#include "planning/tasks/tasks_fixture.hpp"

using namespace quorbit;
using namespace quorbit::tasks;
using namespace quorbit::tasks::testing;

namespace {

// Keeps just the titles, so a test can compare the order of a group without listing the other row
// fields.
std::vector<std::string> rowTitles(const json& group) {
  std::vector<std::string> out;
  for (const auto& row : group["tasks"]) out.push_back(row["title"]);
  return out;
}

// The limit stays at the ViewQuery default of 200, well above the handful of tasks made here, so
// no page is cut short.
ViewQuery query(ViewRef ref, std::string q = "", std::string tag = "") {
  ViewQuery out;
  out.ref = std::move(ref);
  out.q = std::move(q);
  out.tag = std::move(tag);
  return out;
}

}  // namespace

TEST_F(TasksStoreTest, DashboardCardShowsSixAndLinksToTheRest) {
  // The dates run from 1 to 8 March, all before the frozen today. Appending one digit to
  // "2026-03-0" works up to 9.
  for (int i = 1; i <= 8; ++i)
    create({{"title", "Late " + std::to_string(i)}, {"dueDate", "2026-03-0" + std::to_string(i)}});
  create({{"title", "Now"}, {"dueDate", today}});
  const Task done = create({{"title", "Done"}, {"dueDate", today}});
  // Completing a task due today moves it from the rows to the "1 done" part of the subtitle.
  store->toggleComplete(done.id, today);
  const json card = todayCard(*store, RowContext(*store, formatter));
  // Nine open tasks compete for six rows, which leaves three. Eight overdue exceed the card on
  // their own, so the link leads to the overdue view.
  EXPECT_EQ(card["subtitle"], "8 overdue · 1 due today · 1 done");
  ASSERT_EQ(card["tasks"].size(), 6u);
  EXPECT_EQ(card["tasks"][0]["title"], "Late 1");
  EXPECT_EQ(card["more"]["label"], "+ 3 more");
  EXPECT_EQ(card["more"]["to"], "/tasks/overdue");

  // Loops over a copy because deleteTasks changes the collection being walked. The completed task
  // is kept on purpose: without it the card would say "Nothing due today."
  for (const auto& task : store->tasks().copy())
    if (!task.completed) store->deleteTasks(std::vector<std::string>{task.id});
  const json empty = todayCard(*store, RowContext(*store, formatter));
  EXPECT_EQ(empty["subtitle"], "All done · 1 completed today");
  EXPECT_EQ(empty["emptyText"], "Everything for today is done. Nice work!");
}

TEST_F(TasksStoreTest, ViewPageTextsAndStates) {
  const TaskList list = store->createList("Work", "");
  create({{"title", "Report"}, {"dueDate", today}, {"dueTime", "14:30"}, {"listId", list.id}, {"priority", "high"}});
  create({{"title", "Old"}, {"dueDate", "2026-03-01"}});
  const RowContext rows(*store, formatter);

  // "Old" is missing from the subtitle's count but present in the banner, because the two numbers
  // come from different selections.
  const json todayPage = viewPage(*store, rows, query({"today", ""}));
  EXPECT_EQ(todayPage["subtitle"], "1 open task · 10-03-2026");
  EXPECT_EQ(todayPage["overdueBanner"], "You have 1 overdue task");
  EXPECT_EQ(todayPage["quickAdd"]["placeholder"], "Add a task for today and press Enter");
  const json row = todayPage["groups"][0]["tasks"][0];
  EXPECT_EQ(row["due"]["text"], "Today, 14:30");
  EXPECT_EQ(row["list"]["name"], "Work");
  EXPECT_EQ(row["checkLabel"], "Complete “Report”");
  EXPECT_EQ(row["priority"]["label"], "High");

  const json listPage = viewPage(*store, rows, query({"list", list.id}));
  EXPECT_EQ(listPage["quickAdd"]["placeholder"], "Add a task to Work and press Enter");
  EXPECT_TRUE(listPage["groups"][0]["tasks"][0]["list"].is_null()) << "no list name inside its own view";

  // The lower-case "repo" has to find "Report", so the match is partial and ignores case.
  // Searching also switches off adding and reordering, although the page is still "today".
  const json search = viewPage(*store, rows, query({"today", ""}, "repo"));
  EXPECT_EQ(search["subtitle"], "1 result in all tasks");
  EXPECT_TRUE(search["quickAdd"].is_null());
  EXPECT_FALSE(search["reorderable"]);

  // Search and tag together give the search text, while the tag alone gives the tag text. No task
  // carries "home", so it must be appended to the choices.
  const json none = viewPage(*store, rows, query({"all", ""}, "zzz", "home"));
  EXPECT_EQ(none["empty"]["text"], "Nothing matches “zzz” with #home. Try another word.");
  const json tagged = viewPage(*store, rows, query({"all", ""}, "", "home"));
  EXPECT_EQ(tagged["empty"]["title"], "No tasks tagged #home here");
  EXPECT_EQ(tagged["tag"], "home");
  EXPECT_EQ(tagged["tagChoices"].back(), "home") << "the filter box shows the active tag";
  const json overdue = viewPage(*store, rows, query({"overdue", ""}));
  EXPECT_TRUE(overdue["quickAdd"].is_null());
  EXPECT_EQ(viewPage(*store, rows, query({"completed", ""}))["empty"]["action"], nullptr);
  // A deleted list and an unknown view name end in the same answer.
  EXPECT_FALSE(viewPage(*store, rows, query({"list", "gone"}))["found"]);
  EXPECT_FALSE(viewPage(*store, rows, query({"someday", ""}))["found"]);
}

TEST_F(TasksStoreTest, UpcomingGroupsByDay) {
  create({{"title", "A"}, {"dueDate", "2026-03-11"}});
  create({{"title", "B"}, {"dueDate", "2026-03-20"}});
  // Shares its date with A but is created after B, so the groups show sorting by date, not by
  // creation.
  create({{"title", "C"}, {"dueDate", "2026-03-11"}});
  const json page = viewPage(*store, RowContext(*store, formatter), query({"upcoming", ""}));
  ASSERT_EQ(page["groups"].size(), 2u);
  EXPECT_EQ(page["groups"][0]["heading"], "Tomorrow");
  EXPECT_EQ(page["groups"][0]["date"], "11-03-2026");
  EXPECT_EQ(rowTitles(page["groups"][0]), (std::vector<std::string>{"A", "C"}));
  // The 20th is too far away for a relative name; the heading is the date itself and the separate
  // date must be null.
  EXPECT_EQ(page["groups"][1]["heading"], "20-03-2026");
  EXPECT_TRUE(page["groups"][1]["date"].is_null());
}

TEST_F(TasksStoreTest, ToggleNoticesAndConfirmations) {
  const RowContext rows(*store, formatter);
  const Task daily =
      create({{"title", "Walk"}, {"dueDate", today}, {"recurrence", {{"freq", "daily"}, {"interval", 1}}}});
  // Completing a daily task due on the 10th creates the next one for the 11th, hence "Tomorrow".
  // The second toggle uses the same id and reopens the original.
  ToggleResult result = store->toggleComplete(daily.id, today);
  EXPECT_EQ(toggleNotice(result, rows), "Done! Next one: Tomorrow");
  EXPECT_EQ(toggleNotice(store->toggleComplete(daily.id, today), rows), "Marked as not done");
  // A repeating task gets an extra sentence, because deleting it leaves its completed occurrences
  // in place.
  EXPECT_EQ(deleteTasksConfirmation(*store, std::vector<std::string>{daily.id})["text"],
            "“Walk” will be deleted. Only this occurrence is removed; earlier completed ones stay.");
  const TaskList list = store->createList("Home", "");
  EXPECT_EQ(deleteListConfirmation(*store, list.id)["text"], "This empty list will be deleted.");
  // One task is enough to switch from the "empty list" wording, and it checks the singular as
  // well.
  create({{"title", "Sweep"}, {"listId", list.id}});
  EXPECT_EQ(deleteListConfirmation(*store, list.id)["text"], "This list and its 1 task will be deleted.");
  EXPECT_EQ(deletedNotice(3), "3 tasks deleted");
  EXPECT_EQ(deletedNotice(1), "Task deleted");
  EXPECT_EQ(restoredNotice(2), "2 tasks restored");
  EXPECT_EQ(restoredNotice(1), "Task restored");
}

TEST_F(TasksStoreTest, EditorFormChecksAndConversion) {
  struct Case {
    json form;
    std::string field, message;
  };
  // The values sit just past a limit where there is one: 201 characters for 200, 366 for 365, 0
  // for at least 1. The other fields are kept valid, so a bad interval comes with a due date and
  // cannot be confused with the missing-date error.
  const std::vector<Case> cases = {
      {{{"title", "  "}}, "title", "Give the task a title."},
      {{{"title", std::string(201, 'x')}}, "title", "Keep the title under 200 characters."},
      {{{"title", "x"}, {"time", "25:99"}, {"dueDate", today}}, "time", "Use a time like 14:30."},
      {{{"title", "x"}, {"time", "14:30"}}, "time", "Pick a date before adding a time."},
      {{{"title", "x"}, {"repeat", "daily"}}, "dueDate", "Repeating tasks need a start date."},
      {{{"title", "x"}, {"repeat", "custom"}, {"interval", "1.5"}, {"dueDate", today}},
       "interval",
       "Use a whole number."},
      {{{"title", "x"}, {"repeat", "custom"}, {"interval", "366"}, {"dueDate", today}}, "interval", "Use 365 or less."},
      {{{"title", "x"}, {"repeat", "custom"}, {"interval", ""}, {"dueDate", today}}, "interval", "Enter a number."},
      {{{"title", "x"}, {"repeat", "daily"}, {"dueDate", today}, {"endType", "onDate"}, {"endDate", "2026-03-01"}},
       "endDate",
       "The end date must be on or after the due date."},
      {{{"title", "x"}, {"repeat", "daily"}, {"dueDate", today}, {"endType", "afterCount"}, {"endCount", "0"}},
       "endCount",
       "Use 1 or more."},
  };
  for (const auto& c : cases) {
    // A refused form has no input at all, and its message sits under the name of the field that
    // caused it.
    const FormCheck check = checkForm(c.form, formatter);
    EXPECT_FALSE(check.input) << c.form.dump();
    EXPECT_EQ(check.errors.value(c.field, ""), c.message) << c.form.dump();
  }
  // Holds raw text as a user types it. The title has spaces, "7 pm" must become 19:00, the
  // weekdays 3 and 1 must come back sorted, and the subtask still sitting in its entry box must be
  // saved too.
  const FormCheck ok = checkForm({{"title", " Gym "},
                                  {"dueDate", "2026-03-02"},
                                  {"time", "7 pm"},
                                  {"repeat", "custom"},
                                  {"interval", "2"},
                                  {"unit", "weekly"},
                                  {"weekdays", {3, 1}},
                                  {"endType", "afterCount"},
                                  {"endCount", "3"},
                                  {"newSubtask", "Shoes"}},
                                 formatter);
  // Has to stop the test here, since the lines below dereference the optional.
  ASSERT_TRUE(ok.input);
  EXPECT_EQ(ok.recurrenceLine,
            "Every 2 weeks on Mon, Wed, 3 times. When you complete it, the next one is created automatically.");
  EXPECT_EQ((*ok.input)["dueTime"], "19:00");
  EXPECT_EQ((*ok.input)["recurrence"]["weekdays"], json({1, 3}));
  const Task task = create(*ok.input);
  EXPECT_EQ(task.subtasks.at(0).title, "Shoes");
  const json editor = editorFor(*store, formatter, &task, {});
  // A rule of every two weeks goes back into the editor as "custom", not as the plain weekly
  // choice.
  EXPECT_EQ(editor["form"]["repeat"], "custom");
  EXPECT_EQ(editor["title"], "Edit task");

  // January has a 31st, so the anchor day is simply the day of the due date.
  const FormCheck monthly = checkForm({{"title", "Rent"}, {"dueDate", "2026-01-31"}, {"repeat", "monthly"}}, formatter);
  EXPECT_EQ((*monthly.input)["recurrence"]["anchorDay"], 31);
}

// A monthly task anchored to the 31st falls on the 28th in February. Taking the anchor from the
// due date at every save would move it to the 28th for good, so an edit must keep the stored day
// unless the date or the rule changes.
TEST_F(TasksStoreTest, EditorKeepsTheAnchorDayUntilTheDateOrRuleChanges) {
  // Due 31 January, completed once: now on 28 February, still anchored to the 31st.
  const auto monthly = [](std::int64_t interval) {
    return json{{"freq", "monthly"}, {"interval", interval}, {"anchorDay", 31}, {"end", {{"type", "never"}}}};
  };
  const Task rent = create({{"title", "Rent"}, {"dueDate", "2026-02-28"}, {"recurrence", monthly(1)}});
  // The same for a yearly task on 29 February, which falls on the 28th in 2026.
  const Task yearly =
      create({{"title", "Renew"},
              {"dueDate", "2026-02-28"},
              {"recurrence", {{"freq", "yearly"}, {"interval", 1}, {"anchorDay", 29}, {"end", {{"type", "never"}}}}}});
  // A null task stands for a new one. The pointers refer to the two local tasks above, which
  // outlive the table.
  struct Case {
    const char* name;
    const Task* task;
    json changes;
    std::optional<int> anchorDay;
  };
  // Expected days show where the anchor came from: 31 or 29 is the stored one, 28 is read from the
  // unchanged due date after a rule change, and 27 is read from the new due date.
  const std::vector<Case> cases = {
      {"saved unchanged", &rent, json::object(), 31},
      {"only the title changed", &rent, {{"title", "Pay rent"}}, 31},
      {"only the end changed", &rent, {{"endType", "afterCount"}, {"endCount", "5"}}, 31},
      {"a new due date", &rent, {{"dueDate", "2026-02-27"}}, 27},
      {"a new interval", &rent, {{"repeat", "custom"}, {"interval", "2"}, {"unit", "monthly"}}, 28},
      {"monthly becomes yearly", &rent, {{"repeat", "yearly"}}, 28},
      {"yearly saved unchanged", &yearly, json::object(), 29},
      {"a new task on the same date",
       nullptr,
       {{"title", "New"}, {"repeat", "monthly"}, {"dueDate", "2026-02-28"}},
       28},
  };
  for (const auto& c : cases) {
    json form = editorFor(*store, formatter, c.task, {})["form"];
    // Lays the changes over the form the editor would open with, so untouched fields keep their
    // stored values.
    form.update(c.changes);
    const FormCheck check = checkForm(form, formatter, c.task);
    ASSERT_TRUE(check.input) << c.name << ": " << check.errors.dump();
    // A missing anchorDay reads as 0, which fails against the expected days instead of throwing.
    EXPECT_EQ((*check.input)["recurrence"].value("anchorDay", 0), c.anchorDay.value_or(0)) << c.name;
  }
}
