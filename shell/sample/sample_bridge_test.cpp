// Sample data over the real core: every module's store, one transaction for
// the load and one for its undo, over the user's own records.
#include <gtest/gtest.h>

#include <future>

#include "app/testing/bridge_test.hpp"
#include "core/dates/calendar_date.hpp"
#include "core/stores/batch.hpp"
#include "shell/sample/sample_steps.hpp"

using namespace quorbit;
using nlohmann::json;

namespace {

// Drives sample.load and sample.undo through the bridge of an unlocked app and checks the outcome
// in the stores themselves. The helpers post their store reads and writes to the app's loop and
// wait for the answer, so the test thread does not touch the stores directly. A test usually puts
// the user's own records in place, loads, keeps the "undo" value from the load's answer and hands
// it back to sample.undo. What must stay unchanged is checked with two snapshots, compared table
// by table. The order matters: a snapshot has to come after the user's records and before the
// load.
class SampleBridge : public quorbit::testing::BridgeTest {
 protected:
  // The session must be open before a load; the last test shows that sample.load answers with an
  // error while it is locked.
  void SetUp() override { setUpUnlocked(); }

  template <class Work>
  auto onCore(Work work) {
    // The promise takes its type from what work returns, and set_value needs a value, so work may
    // not return void. That is why the lambdas below that only write end in "return 0".
    std::promise<decltype(work())> done;
    // Capturing by reference holds because this function waits in get() until the loop has run the
    // work. For the same reason it must not be called from the loop itself, which would then wait
    // for its own next task.
    app_.loop().post([&] { done.set_value(work()); });
    return done.get_future().get();
  }

  // Every record of every collection, as its store writes it.
  backup::CollectionData snapshot() {
    // One posted task reads all the collections, so no other work on the loop can change a table
    // halfway through the snapshot.
    return onCore([&] {
      backup::CollectionData data;
      for (const backup::Collection* collection : app_.collections().inListOrder())
        data[std::string(collection->key)] = collection->current();
      return data;
    });
  }
  // The table must be the key of an existing collection, as the result of find is used without a
  // check. The same goes for the two helpers below.
  json records(const std::string& table) {
    return onCore([&] { return app_.collections().find(table)->store()->exportJson(table); });
  }
  void importRecords(const std::string& table, json list) {
    onCore([&] {
      app_.collections().find(table)->store()->importJson(table, list);
      return 0;
    });
  }
  void removeRecords(const std::string& table, std::vector<std::string> ids) {
    onCore([&] {
      stores::Batch batch(app_.session().database());
      // An empty array of records together with a list of ids makes this a pure removal: nothing
      // to write, only ids to delete.
      batch.add(app_.collections().find(table)->store()->stageJson(table, json::array(), std::move(ids)));
      batch.commit();
      return 0;
    });
  }
  // Matches the whole value, case included: "Work" does not find a folder named "work", which the
  // undo test relies on. A record without the field counts as "", but a field that is present must
  // hold a string, because value() throws on another type such as null.
  json named(const std::string& table, const std::string& field, const std::string& value) {
    json found = json::array();
    for (const json& record : records(table))
      if (record.value(field, "") == value) found.push_back(record);
    return found;
  }
  // The first four characters of the ISO date; "2026-03-05" gives "2026". The tests use it as the
  // id of this year's reading goal.
  std::string year() { return today().substr(0, 4); }
};

// What differs between two snapshots, table by table, for a readable failure.
std::vector<std::string> differences(const backup::CollectionData& before, const backup::CollectionData& after) {
  // Walking only the tables of "after" is enough here, since both snapshots are built from the
  // same list of collections.
  std::vector<std::string> out;
  for (const auto& [table, records] : after) {
    const auto found = before.find(table);
    // Stands in for a table that "before" lacks, so the reference below always has something to
    // refer to and the size is reported as 0.
    const backup::Records none;
    const backup::Records& earlier = found == before.end() ? none : found->second;
    // Compares the contents, not the counts: a table where only a field changed is reported too,
    // for example as "tasks: 15 -> 15".
    if (earlier != records)
      out.push_back(table + ": " + std::to_string(earlier.size()) + " -> " + std::to_string(records.size()));
  }
  return out;
}

}  // namespace

TEST_F(SampleBridge, FillsEveryModuleAndCountsWhatItAdded) {
  const json first = result("sample.load");
  EXPECT_EQ(first["notice"],
            "Added 15 tasks, 3 lists, 14 bills, 4 habits, 3 goals, 7 journal entries, 4 notes, 7 deadlines, "
            "9 books & media, 3 checklists, 2 vehicles, 5 recipes, 3 appliances, 4 vault items, 2 trips, 4 wishes, "
            "5 job applications, 3 invoices and 4 dreams");
  EXPECT_FALSE(first["undo"].get<std::string>().empty());
  // Tables that the notice does not mention by name are counted here directly.
  EXPECT_EQ(records("vehicleLogs").size(), 92u);
  EXPECT_EQ(records("meterReadings").size(), 45u);
  EXPECT_EQ(named("trips", "name", "Spring in Lisbon")[0]["categoryId"], "default-other")
      << "the budget goes to the \"Other\" category";
  EXPECT_EQ(records("categories").size(), 8u) << "the default categories are reused, budgets set";
  EXPECT_EQ(named("categories", "name", "Housing")[0]["budgetCents"], 140000);
  EXPECT_EQ(records("bizProfile")[0]["companyName"], "Studio Voorbeeld");

  // A second load: new ordinary records, per-period ones only once.
  const json second = result("sample.load");
  EXPECT_NE(second["notice"].get<std::string>().find("15 tasks, 3 lists"), std::string::npos);
  // The leading comma and space pin the number down: without them "10 journal entries" would match
  // as well.
  EXPECT_NE(second["notice"].get<std::string>().find(", 0 journal entries,"), std::string::npos);
  // Lists and tasks have no natural key, so a second load adds them again, while the journal days,
  // the year's goal and theme, the categories and the named folders below are found and left at
  // one.
  EXPECT_EQ(named("lists", "name", "Personal").size(), 2u);
  EXPECT_EQ(named("tasks", "title", "Renew passport").size(), 2u);
  EXPECT_EQ(records("journal").size(), 7u);
  EXPECT_EQ(records("readingGoals").size(), 1u);
  EXPECT_EQ(records("yearThemes").size(), 1u);
  EXPECT_EQ(records("categories").size(), 8u);
  EXPECT_EQ(named("noteFolders", "name", "Work").size(), 1u);
  // Each load's goal links its own tasks.
  const json passports = named("tasks", "title", "Renew passport");
  for (const json& goal : named("goals", "title", "Get my paperwork in order")) {
    // Tasks from both loads share this title, so the loop accepts either id; the comparison after
    // it then makes sure the two goals do not point at the same one.
    const std::string linked = goal["taskIds"][0];
    EXPECT_TRUE(linked == passports[0]["id"] || linked == passports[1]["id"]);
  }
  EXPECT_NE(named("goals", "title", "Get my paperwork in order")[0]["taskIds"][0],
            named("goals", "title", "Get my paperwork in order")[1]["taskIds"][0]);
  // Four numbered invoices, in sequence.
  std::vector<std::int64_t> sequences;
  // A load makes two numbered invoices and one draft without a sequence, which is skipped here.
  // The first load takes 1 and 2, the second continues with 3 and 4. Sorting makes the check
  // independent of the order in which the store lists them.
  for (const json& invoice : records("bizInvoices"))
    if (invoice["sequence"].is_number()) sequences.push_back(invoice["sequence"]);
  std::sort(sequences.begin(), sequences.end());
  EXPECT_EQ(sequences, (std::vector<std::int64_t>{1, 2, 3, 4}));
}

TEST_F(SampleBridge, EverySampleFieldIsAFieldOfItsRecord) {
  // Generates the draft without writing it, on a fixed Thursday so the dates do not depend on the
  // day of the run. It runs on the loop because the two callbacks read the app's collections.
  const auto draft = onCore([&] {
    const auto& collections = app_.collections();
    return sample::generateSample(
        {.today = "2026-03-05",
         .weekStartsOn = 1,
         .nowMs = quorbit::testing::at("2026-03-05T10:00:00.000Z"),
         .current = [&](std::string_view t) { return collections.find(t)->store()->exportJson(t); },
         .fields = [&](std::string_view t) { return collections.find(t)->columns; }});
  });
  for (const sample::TableDraft& table : draft.tables()) {
    const auto columns = onCore([&] { return app_.collections().find(table.table)->columns; });
    // A load can add records and change existing ones, so both lists are checked. A misspelt key
    // in a sample step fails here as table.key.
    for (const json* part : {&table.added, &table.changed})
      for (const json& record : *part)
        for (const auto& [key, value] : record.items())
          EXPECT_NE(std::find(columns.begin(), columns.end(), key), columns.end()) << table.table << "." << key;
  }
}

TEST_F(SampleBridge, UndoPutsBackExactlyWhatWasThere) {
  // The user's own: a folder "Work", yesterday's journal entry, this year's
  // reading goal, a profile without company name and a task.
  removeRecords("categories", {"default-taxes"});
  importRecords("categories", json::array({{{"id", "mine"}, {"name", "taxes"}, {"budgetCents", 900}}}));
  importRecords("noteFolders", json::array({{{"id", "work"}, {"name", "work"}, {"order", 1}}}));
  importRecords("journal", json::array({{{"id", addDays(today(), -1)}, {"text", "My own day"}}}));
  importRecords("readingGoals", json::array({{{"id", year()}, {"target", 40}}}));
  // Without a company name the load fills in the sample company, so this record is changed rather
  // than added, and undo has to restore the old contents instead of deleting it.
  importRecords("bizProfile",
                json::array({{{"id", "profile"}, {"invoiceNumberFormat", "F{YY}-{NN}"}, {"paymentTermDays", 30}}}));
  importRecords("tasks", json::array({{{"id", "own"}, {"title", "My own task"}}}));
  const backup::CollectionData before = snapshot();

  const json loaded = result("sample.load");
  // One less than the usual 7, because yesterday already has the user's entry.
  EXPECT_NE(loaded["notice"].get<std::string>().find(", 6 journal entries,"), std::string::npos);
  EXPECT_EQ(records("readingGoals")[0]["target"], 40);
  EXPECT_EQ(named("noteFolders", "name", "Work").size(), 0u) << "the user's \"work\" folder is reused";
  EXPECT_EQ(named("categories", "name", "Taxes").size(), 0u);
  EXPECT_EQ(named("categories", "name", "taxes")[0]["budgetCents"], 900);
  // The sample company has no number format, so merging it into the profile leaves the user's own
  // in place.
  EXPECT_EQ(records("bizProfile")[0]["invoiceNumberFormat"], "F{YY}-{NN}");
  EXPECT_EQ(records("bizProfile")[0]["companyName"], "Studio Voorbeeld");

  EXPECT_EQ(result("sample.undo", {{"undo", loaded["undo"]}})["notice"], "Sample data removed");
  // Comparing with an empty list, rather than checking a size, makes a failure print the tables
  // that differ.
  EXPECT_EQ(differences(before, snapshot()), std::vector<std::string>{});
  EXPECT_EQ(error("sample.undo", {{"undo", loaded["undo"]}})["message"], "Could not undo.") << "once only";
}

TEST_F(SampleBridge, UndoTakesNoneOfTheUsersLaterRecords) {
  // Makes the load add a Taxes category of its own, so that undo has one it would normally remove.
  removeRecords("categories", {"default-taxes"});
  const json loaded = result("sample.load");
  // The ids of three records the load made; the user's later task, bill and note are then hung on
  // them, so undo meets sample records that are in use.
  const std::string personal = named("lists", "name", "Personal")[0]["id"];
  const std::string taxes = named("categories", "name", "Taxes")[0]["id"];
  const std::string home = named("noteFolders", "name", "Home")[0]["id"];
  importRecords("tasks", json::array({{{"id", "later"}, {"title", "Added in Personal"}, {"listId", personal}}}));
  importRecords("bills", json::array({{{"id", "tax"},
                                       {"name", "Water board"},
                                       {"amountCents", 100},
                                       {"nextDueDate", today()},
                                       {"categoryId", taxes}}}));
  importRecords("notes", json::array({{{"id", "mine"}, {"title", "Mine"}, {"folderId", home}}}));
  importRecords("bizProfile", json::array({{{"id", "profile"}, {"companyName", "Renamed by me"}}}));

  result("sample.undo", {{"undo", loaded["undo"]}});
  const json tasks = records("tasks");
  // Stops the test here on a wrong count, since the next lines index into the list.
  ASSERT_EQ(tasks.size(), 1u);
  EXPECT_EQ(tasks[0]["id"], "later");
  EXPECT_TRUE(tasks[0]["listId"].is_null()) << "moved to the Inbox";
  EXPECT_TRUE(records("lists").empty());
  EXPECT_EQ(named("categories", "name", "Taxes").size(), 1u) << "the user's bill still uses it";
  // The category stays as the load made it, budget included, while Housing existed before the load
  // and only loses the budget that the load had set.
  EXPECT_EQ(named("categories", "name", "Taxes")[0]["budgetCents"], 50000);
  EXPECT_TRUE(named("categories", "name", "Housing")[0]["budgetCents"].is_null());
  EXPECT_EQ(records("noteFolders").size(), 1u) << "the user's note is in it";
  EXPECT_EQ(records("notes").size(), 1u);
  EXPECT_EQ(records("bills").size(), 1u);
  EXPECT_EQ(records("bizProfile")[0]["companyName"], "Renamed by me") << "no longer the profile the load wrote";
  EXPECT_TRUE(records("bizInvoices").empty()) << "issued invoices go too, by this load's ids";
}

TEST_F(SampleBridge, EachUndoTakesBackItsOwnLoad) {
  const json first = result("sample.load");
  const json second = result("sample.load");
  // Two loads of 15 tasks each; undoing the first must leave exactly the 15 of the second.
  EXPECT_EQ(records("tasks").size(), 30u);
  result("sample.undo", {{"undo", first["undo"]}});
  EXPECT_EQ(records("tasks").size(), 15u);
  EXPECT_EQ(records("bizInvoices").size(), 3u);
  EXPECT_TRUE(records("journal").empty()) << "the days were the first load's; the second skipped them";
  EXPECT_TRUE(named("categories", "name", "Housing")[0]["budgetCents"].is_null()) << "the first load set it";
  result("sample.undo", {{"undo", second["undo"]}});
  EXPECT_TRUE(records("tasks").empty());
  // The second load found a company name and left the profile alone, so the profile was the first
  // load's and nothing may remain of it.
  EXPECT_TRUE(records("bizProfile").empty());
}

TEST_F(SampleBridge, AFailedWriteLeavesTheDataAsItWas) {
  const backup::CollectionData before = snapshot();
  onCore([&] {
    // Set on the loop before the load is requested, so the load's own write is the one that fails.
    // The count of one is then used up, which lets the second load below succeed.
    app_.session().database().failNextWrites(1);
    return 0;
  });
  const json failed = error("sample.load");
  EXPECT_FALSE(failed["message"].get<std::string>().empty());
  EXPECT_EQ(differences(before, snapshot()), std::vector<std::string>{});
  EXPECT_FALSE(result("sample.load")["undo"].get<std::string>().empty()) << "and the next load works";
}

TEST_F(SampleBridge, TheUndoRecordGoesWithTheLock) {
  // An unknown value gets the same message as one that was used already or was dropped by a lock.
  EXPECT_EQ(error("sample.undo", {{"undo", "unknown"}})["message"], "Could not undo.");
  const json loaded = result("sample.load");
  result("session.lock");
  EXPECT_EQ(error("sample.load")["message"], "Quorbit is locked. Unlock it to make changes.");
  result("session.unlock", {{"password", "12345678"}});
  // The value came from a real load, but locking ended it; unlocking does not bring it back and
  // the loaded records stay.
  EXPECT_EQ(error("sample.undo", {{"undo", loaded["undo"]}})["message"], "Could not undo.");
  EXPECT_EQ(records("tasks").size(), 15u);
}
