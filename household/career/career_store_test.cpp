/*
 * Tests the career store against a temporary database and a real tasks store, so that a change to
 * one can be checked in the other. Records are created through the store, changed, deleted and
 * restored, and then read back with their linked files and tasks. Write failures are provoked with
 * failNextWrites to show that memory and database stay in step. Dates are passed in as fixed text,
 * so expected stage and due dates do not depend on the day of the run.
 */
#include "household/career/career_store.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "core/testing/temp_database.hpp"
#include "core/testing/user_error.hpp"

namespace quorbit::career {
namespace {

using nlohmann::json;
using quorbit::testing::userErrorOf;

// TempDatabase is a base class, so its database and clock exist before the stores that refer to
// them and are destroyed after them.
class CareerStoreTest : public ::testing::Test, protected quorbit::testing::TempDatabase {
 protected:
  // Both stores are loaded with the same key, since application changes also write to the tasks
  // store.
  CareerStoreTest() {
    store = std::make_unique<CareerStore>(*db, clock);
    store->load(key);
    tasksStore.load(key);
  }
  ~CareerStoreTest() override { store.reset(); }

  // With the default arguments there is no action date, and so no reminder task.
  Application add(const std::string& company, const std::string& stage = "saved",
                  std::optional<std::string> actionDate = std::nullopt, const std::string& action = "") {
    Application a;
    a.company = company;
    a.stage = stage;
    a.nextAction = action;
    a.nextActionDate = std::move(actionDate);
    return store->addApplication(std::move(a), tasksStore, today);
  }
  // Gives null both for an application without a link and for a link whose task is gone; tests
  // that must tell these apart look at reminderTaskId itself.
  const tasks::Task* taskOf(const std::string& applicationId) {
    const auto& id = store->getApplication(applicationId).reminderTaskId;
    return id ? tasksStore.findTask(*id) : nullptr;
  }
  // Returns company names, not ids, in the order the store lists the applications.
  std::vector<std::string> column(const std::string& stage) {
    std::vector<std::string> ids;
    for (const Application& a : store->applications())
      if (a.stage == stage) ids.push_back(a.company);
    return ids;
  }

  const std::string today = "2026-03-10";
  tasks::TasksStore tasksStore{*db, clock};
  std::unique_ptr<CareerStore> store;
};

TEST_F(CareerStoreTest, TheReminderTaskFollowsTheApplication) {
  const Application a = add("Canal", "applied", "2026-03-12", "Call back");
  const tasks::Task* task = taskOf(a.id);
  ASSERT_TRUE(task);
  EXPECT_EQ(task->title, "Call back (Canal)");
  EXPECT_EQ(task->tags, std::vector<std::string>{"career"});
  EXPECT_EQ(task->dueDate, "2026-03-12");
  EXPECT_EQ(task->listId, std::nullopt);
  EXPECT_EQ(task->notes, "Job application: Canal");
  const std::string first = task->id;

  // One update and what should follow from it: whether a task is linked afterwards, whether it is
  // the task from the step before, and its title.
  struct Step {
    const char* name;
    json changes;
    bool completeFirst;
    bool linked, sameTask;
    const char* title;
  };
  // The steps build on one another, so their order matters. The fourth completes the first task,
  // the fifth therefore gets a new one, and the sixth deletes that open task while the completed
  // one survives.
  const Step steps[] = {
      {"notes only: untouched", {{"notes", "x"}}, false, true, true, "Call back (Canal)"},
      {"the date moves the task", {{"nextActionDate", "2026-03-14"}}, false, true, true, "Call back (Canal)"},
      {"the company renames it", {{"company", "Canal BV"}}, false, true, true, "Call back (Canal BV)"},
      {"done and unchanged stays linked", {{"stage", "interview"}}, true, true, true, "Call back (Canal BV)"},
      {"done then a new action: a new task", {{"nextAction", "Send mail"}}, false, true, false, "Send mail (Canal BV)"},
      {"rejected deletes the open task", {{"stage", "rejected"}}, false, false, false, nullptr},
  };
  std::string current = first;
  for (const Step& s : steps) {
    // Completing comes before the update, so the update meets a task that is already done.
    if (s.completeFirst) tasksStore.setCompleted(current, true, today);
    store->updateApplication(a.id, s.changes, tasksStore, today);
    const tasks::Task* now = taskOf(a.id);
    // An assertion, not an expectation, because the later steps rely on the state this one leaves.
    ASSERT_EQ(now != nullptr, s.linked) << s.name;
    // A missing link is not enough: the task itself must have been deleted too.
    if (!now) {
      EXPECT_FALSE(tasksStore.findTask(current)) << s.name;
      continue;
    }
    EXPECT_EQ(now->id == current, s.sameTask) << s.name;
    EXPECT_EQ(now->title, s.title) << s.name;
    current = now->id;
  }
  // The completed first task is still in Tasks, unlinked.
  EXPECT_TRUE(tasksStore.findTask(first));
}

// Covers a failed add and a failed update that would have created a task. In both cases the task
// was staged in the same batch as the record, so neither may remain.
TEST_F(CareerStoreTest, AFailedSaveLeavesNeitherTaskNorLink) {
  db->failNextWrites(1);
  EXPECT_ANY_THROW(add("Canal", "applied", "2026-03-12"));
  EXPECT_EQ(store->applications().size(), 0u);
  EXPECT_EQ(tasksStore.tasks().size(), 0u);

  // Without an action date this application starts unlinked, so the failing update is the one that
  // would create its first task.
  const Application a = add("Canal", "applied");
  db->failNextWrites(1);
  EXPECT_ANY_THROW(store->updateApplication(a.id, {{"nextActionDate", "2026-03-12"}}, tasksStore, today));
  EXPECT_EQ(store->getApplication(a.id).reminderTaskId, std::nullopt);
  EXPECT_EQ(tasksStore.tasks().size(), 0u);

  // A second pair of stores reads the same database afresh, which shows that the failed update
  // left nothing on disk, not just nothing in memory.
  CareerStore reloaded(*db, clock);
  tasks::TasksStore tasksAgain(*db, clock);
  reloaded.load(key);
  tasksAgain.load(key);
  EXPECT_EQ(reloaded.getApplication(a.id).reminderTaskId, std::nullopt);
  EXPECT_EQ(tasksAgain.tasks().size(), 0u);
}

TEST_F(CareerStoreTest, AFailedDeleteOrMoveLeavesRecordFileAndTaskInPlace) {
  const CareerFile cv = store->addFile({"cv.pdf", "", 1, "a"});
  Application fields;
  fields.company = "Canal";
  fields.stage = "applied";
  fields.nextActionDate = "2026-03-12";
  fields.cvFileId = cv.id;
  const Application a = store->addApplication(fields, tasksStore, today);

  db->failNextWrites(1);
  EXPECT_ANY_THROW(store->deleteApplications(std::vector<std::string>{a.id}, tasksStore));
  // The failure is armed again because the count of 1 covers a single write. Moving to rejected
  // would delete the open task, so this also checks that the task comes back.
  db->failNextWrites(1);
  EXPECT_ANY_THROW(store->moveApplication(a.id, "rejected", today, std::nullopt, tasksStore));
  EXPECT_EQ(store->getApplication(a.id).stage, "applied");
  EXPECT_TRUE(store->findFile(cv.id));
  ASSERT_TRUE(a.reminderTaskId);
  EXPECT_TRUE(tasksStore.findTask(*a.reminderTaskId));

  CareerRemoval removal = store->deleteApplications(std::vector<std::string>{a.id}, tasksStore);
  db->failNextWrites(1);
  // The removal is passed by copy here, so its contents are still there for the second attempt,
  // which moves it.
  EXPECT_ANY_THROW(store->restore(removal, tasksStore));
  EXPECT_EQ(store->applications().size(), 0u);
  EXPECT_EQ(tasksStore.tasks().size(), 0u);
  store->restore(std::move(removal), tasksStore);
  EXPECT_EQ(store->getApplication(a.id).reminderTaskId, a.reminderTaskId);
}

TEST_F(CareerStoreTest, NewCardsGoFirstAndMovesFillStageDates) {
  const Application saved = add("A");
  const Application second = add("B");
  // The first card gets order -1 and the second -2, which puts the newer one on top.
  EXPECT_EQ(second.order, saved.order - 1);
  EXPECT_EQ(add("Offer Co", "offer").appliedDate, today);

  const Application applied = store->moveApplication(saved.id, "applied", today, std::nullopt, tasksStore);
  EXPECT_EQ(applied.appliedDate, today);
  EXPECT_EQ(applied.responseDate, std::nullopt);
  // The later moves use other days, to show that a date once filled stays: the applied date
  // remains 10 March, and going back to saved on 14 March neither clears nor replaces the response
  // date of 12 March.
  const Application interview = store->moveApplication(saved.id, "interview", "2026-03-12", std::nullopt, tasksStore);
  EXPECT_EQ(interview.responseDate, "2026-03-12");
  const Application back = store->moveApplication(saved.id, "saved", "2026-03-14", std::nullopt, tasksStore);
  EXPECT_EQ(back.appliedDate, today);
  EXPECT_EQ(back.responseDate, "2026-03-12");
  EXPECT_EQ(userErrorOf([&] { store->moveApplication("gone", "saved", today, std::nullopt, tasksStore); }),
            "That application no longer exists.");
}

// Each drop lands directly before the last card, in an ever smaller gap. Halving a gap of 1 sixty
// times goes below what a double can tell apart near 1, about 2 to the power -52, so midpoints
// alone could not keep this order.
TEST_F(CareerStoreTest, SixtyDropsInOnePlaceKeepTheColumnInOrder) {
  add("Last");
  add("First");  // new cards go first
  std::vector<std::string> expected{"First", "Last"};
  // First has order -2 and Last -1, so Last is at index 1.
  const std::string lastId = store->applications()[1].id;
  for (int drop = 0; drop < 60; ++drop) {
    const std::string company = "C" + std::to_string(drop);
    const Application a = add(company, "applied");
    store->moveApplication(a.id, "saved", today, lastId, tasksStore);
    // The expected list grows just before its final entry, as the column should.
    expected.insert(expected.end() - 1, company);
    ASSERT_EQ(column("saved"), expected) << drop;
  }
}

TEST_F(CareerStoreTest, DeleteTakesFilesAndOpenTasksAndUndoBringsThemBack) {
  const CareerFile cv = store->addFile({"cv.pdf", "application/pdf", 3, "abc"});
  // Three bytes make exactly four base64 characters, so there is no padding.
  EXPECT_EQ(cv.data, "YWJj");
  Application fields;
  fields.company = "Canal";
  fields.stage = "applied";
  fields.nextActionDate = "2026-03-12";
  fields.cvFileId = cv.id;
  const Application a = store->addApplication(fields, tasksStore, today);

  CareerRemoval removal = store->deleteApplications(std::vector<std::string>{a.id}, tasksStore);
  EXPECT_EQ(removal.files.size(), 1u);
  EXPECT_EQ(removal.tasks.size(), 1u);
  EXPECT_EQ(store->applications().size(), 0u);
  EXPECT_EQ(store->fileCount(), 0u);
  EXPECT_EQ(tasksStore.tasks().size(), 0u);

  // This is the first removal shelved in this store, so its token is "1". Taking it back uses the
  // token up, which is why the same "1" is refused at the end.
  store->restore(store->unshelve(store->shelve(std::move(removal))), tasksStore);
  EXPECT_EQ(store->getApplication(a.id).reminderTaskId, a.reminderTaskId);
  EXPECT_TRUE(store->findFile(cv.id));
  EXPECT_TRUE(tasksStore.findTask(*a.reminderTaskId));
  EXPECT_EQ(userErrorOf([&] { store->unshelve("1"); }), "Could not undo.");
}

TEST_F(CareerStoreTest, FilesAreCheckedOnTheirBytesAndUnusedOnesGo) {
  const std::uint64_t limit = kMaxCareerFileBytes;
  // Exactly the limit must pass. The next case is one byte over by its declared size and carries
  // no bytes, so the declared size alone has to refuse it.
  EXPECT_NO_THROW(store->addFile({"ok.pdf", "", limit, std::string(limit, 'x')}));
  EXPECT_EQ(userErrorOf([&] {
              store->addFile({"big.pdf", "", limit + 1, ""});
            }),
            "“big.pdf” is larger than 10 MB. Choose a smaller file.");
  const CareerFile first = store->addFile({"a.pdf", "", 1, "a"});
  const CareerFile second = store->addFile({"b.pdf", "", 1, "b"});
  const CareerFile cancelled = store->addFile({"c.pdf", "", 1, "c"});
  Application fields;
  fields.company = "Canal";
  fields.cvFileId = first.id;
  // The file is both linked and listed as attached, as after a pick in the dialog; being linked
  // must win.
  const Application a = store->addApplication(fields, tasksStore, today, std::vector<std::string>{first.id});
  EXPECT_TRUE(store->findFile(first.id));
  // Replacing the CV removes the old one; a cancelled dialog's file goes, a used one stays.
  store->updateApplication(a.id, {{"cvFileId", second.id}}, tasksStore, today, std::vector<std::string>{second.id});
  EXPECT_FALSE(store->findFile(first.id));
  // The second id belongs to the CV now in use, so discarding has to leave it alone even when
  // asked to remove it.
  store->discardFiles(std::vector<std::string>{cancelled.id, second.id});
  EXPECT_FALSE(store->findFile(cancelled.id));
  EXPECT_TRUE(store->findFile(second.id));
}

TEST_F(CareerStoreTest, CoursesKeepARenewalTaskAndDeleteWithUndo) {
  const Course c = store->saveCourse(
      std::nullopt, {{"title", "Power BI"}, {"kind", "certification"}, {"expiryDate", "2026-06-30"}}, tasksStore);
  ASSERT_TRUE(c.reminderTaskId);
  const tasks::Task& task = tasksStore.getTask(*c.reminderTaskId);
  EXPECT_EQ(task.title, "Renew Power BI");
  // 60 days before the expiry: 30 back from 30 June is 31 May, and 30 more is 1 May.
  EXPECT_EQ(task.dueDate, "2026-05-01");
  EXPECT_EQ(task.notes, "Certification expires on 2026-06-30");

  // The change names only the status; the progress of 100 follows from it. The renewal task stays,
  // as a completed certification still expires.
  const Course done = store->saveCourse(c.id, {{"status", "completed"}}, tasksStore);
  EXPECT_EQ(done.progress, 100);
  EXPECT_EQ(done.reminderTaskId, c.reminderTaskId);

  CareerRemoval removal = store->deleteCourse(c.id, tasksStore);
  EXPECT_EQ(tasksStore.tasks().size(), 0u);
  store->restore(std::move(removal), tasksStore);
  EXPECT_EQ(store->getCourse(c.id).title, "Power BI");
  EXPECT_TRUE(tasksStore.findTask(*c.reminderTaskId));

  // Dropping the course has to clear the link and delete the task, unlike completing it.
  const Course dropped = store->saveCourse(c.id, {{"status", "dropped"}}, tasksStore);
  EXPECT_EQ(dropped.reminderTaskId, std::nullopt);
  EXPECT_EQ(tasksStore.tasks().size(), 0u);
}

TEST_F(CareerStoreTest, ActivitiesAndSettings) {
  const PeActivity a =
      store->saveActivity(std::nullopt, {{"activity", " Webinar "}, {"date", today}, {"hours", 1.756}});
  // Text is trimmed on the way in, and hours are rounded to two decimals, from 1.756 to 1.76.
  EXPECT_EQ(a.activity, "Webinar");
  EXPECT_EQ(a.hours, 1.76);
  const PeActivity edited = store->saveActivity(a.id, {{"provider", " NBA "}});
  EXPECT_EQ(edited.provider, "NBA");
  // An edit starts from the stored activity, so its creation stamp has to survive.
  EXPECT_EQ(edited.createdAt, a.createdAt);
  store->restore(store->deleteActivity(a.id), tasksStore);
  EXPECT_EQ(store->getActivity(a.id).provider, "NBA");

  const CareerSettings defaults = store->settings(today);
  EXPECT_EQ(defaults.cycleStartYear, 2026);
  EXPECT_EQ(defaults.yearlyTargetHours, 40);
  // The save names only the cycle length, yet the default start year is stored with it; that is
  // why asking again in 2030 still gives 2026.
  EXPECT_EQ(store->saveSettings({{"cycleYears", 5}}, today).cycleStartYear, 2026);
  // Once saved, the start stays whatever the year.
  EXPECT_EQ(store->settings("2030-01-01").cycleStartYear, 2026);
  EXPECT_EQ(store->settings("2030-01-01").cycleYears, 5);
  // Checks that a cycle of 11 years gives the user a message, without fixing its wording.
  EXPECT_EQ(userErrorOf([&] { store->saveSettings({{"cycleYears", 11}}, today); }).empty(), false);
}

}  // namespace
}  // namespace quorbit::career
