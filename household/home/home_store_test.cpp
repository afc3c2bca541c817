/*
 * Runs the home store against a real temporary database, together with the attachments store it
 * works with. Records are made through the store's own save methods, so validation and stamping
 * take part in each test. Calling `open` again drops both stores and loads them anew, which shows
 * what was written and not just what was held in memory. Some tests make the next write fail to
 * prove that a change over several tables happens as a whole or not at all.
 */
#include "household/home/home_store.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "core/testing/temp_database.hpp"
#include "core/testing/user_error.hpp"

namespace quorbit::home {
namespace {

using quorbit::testing::userErrorOf;
using Ids = std::vector<std::string>;

// The base class supplies the database, clock and key, and is built before `open` runs in the
// constructor. The small helpers fill in only what a valid record needs.
class HomeStoreTest : public ::testing::Test, protected quorbit::testing::TempDatabase {
 protected:
  HomeStoreTest() { open(); }
  // The home store holds a reference to the attachments store, so it goes first. Both must be gone
  // before the base class takes the database away.
  ~HomeStoreTest() override {
    store.reset();
    files.reset();
  }

  // On a second call this acts as a restart: everything in memory is dropped and read back from
  // the same database. Pointers and references taken from the old stores are no longer valid
  // afterwards.
  void open() {
    store.reset();
    files = std::make_unique<files::AttachmentsStore>(*db, clock);
    files->load(key);
    store = std::make_unique<HomeStore>(*db, clock, *files);
    store->load(key);
  }

  // The unit stays at its default, which works as months: a job done on 2 April gets 2 July as its
  // next date.
  Job job(std::string title, std::optional<std::string> applianceId = std::nullopt) {
    Job j;
    j.title = std::move(title);
    j.nextDue = "2026-03-31";
    j.every = 3;
    j.applianceId = std::move(applianceId);
    return store->saveJob(std::nullopt, j);
  }
  Appliance appliance(std::string name) {
    Appliance a;
    a.name = std::move(name);
    return store->saveAppliance(std::nullopt, a);
  }
  Meter meter() {
    Meter m;
    m.name = "Electricity";
    return store->saveMeter(std::nullopt, m);
  }
  // Goes through `saveReading`, so an unknown meter or a value that doesn't fit throws from here.
  Reading reading(const std::string& meterId, std::string date, double value) {
    Reading r;
    r.meterId = meterId;
    r.date = std::move(date);
    r.value = value;
    return store->saveReading(std::nullopt, r);
  }
  // The callback is asked for each file by its index. The numbers 3 and 2 are the lengths of the
  // contents, so they must change along with them. Ids come back in the order attached, which
  // later comparisons with `attachmentIds` rely on.
  Ids attachTwo(const std::string& id) {
    std::vector<files::NewFile> picked = {{"manual.pdf", "", 3, "pdf"}, {"receipt.png", "image/png", 2, "ab"}};
    Ids ids;
    for (const auto& a : files->attach({"homeAppliances", id}, 2, [&](std::size_t i) { return picked[i]; }))
      ids.push_back(a.id);
    return ids;
  }

  std::unique_ptr<files::AttachmentsStore> files;
  std::unique_ptr<HomeStore> store;
};

TEST_F(HomeStoreTest, EveryOperationOnAnUnknownIdNamesItsThing) {
  // Each operation is wrapped so that it runs inside `userErrorOf`. Saving a reading for an
  // unknown meter must name the meter, as that is the thing missing.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { store->saveJob("gone", Job{}); }, "That job no longer exists."},
      {[&] { store->markDone("gone", "2026-01-01", 0, ""); }, "That job no longer exists."},
      {[&] { store->deleteAppliance("gone"); }, "That appliance no longer exists."},
      {[&] {
         store->updateAppliance("gone", {{"vaultItemId", "v"}});
       },
       "That appliance no longer exists."},
      {[&] { store->deleteMeter("gone"); }, "That meter no longer exists."},
      {[&] { store->deleteReading("gone"); }, "That reading no longer exists."},
      {[&] { reading("gone", "2026-01-01", 1); }, "That meter no longer exists."},
      {[&] { store->deleteContract("gone"); }, "That contract no longer exists."},
  };
  for (const auto& [operation, sentence] : cases) EXPECT_EQ(userErrorOf(operation), sentence);
}

TEST_F(HomeStoreTest, MarkDoneLogsThePlannedNextDateAndAnEditReopensOnlyForANewDate) {
  const Job boiler = job("  Boiler service ");
  EXPECT_EQ(boiler.title, "Boiler service");
  // Two days late on a plan of 31 March: the next date counts from 2 April. The spaces around the
  // note are trimmed on the way in.
  const JobChange change = store->markDone(boiler.id, "2026-04-02", 8950, " valve ");
  EXPECT_EQ(change.before, boiler);
  EXPECT_EQ(change.after.nextDue, "2026-07-02");
  ASSERT_EQ(change.after.log.size(), 1u);
  EXPECT_EQ(change.after.log[0].note, "valve");

  // This copy dates from before the job was marked done, so its log is empty. The stored entry
  // must survive the save all the same.
  Job oneOff = boiler;
  oneOff.every = 0;
  oneOff = store->saveJob(boiler.id, oneOff);
  EXPECT_EQ(oneOff.log.size(), 1u);  // an edit keeps the log
  const Job done = store->markDone(boiler.id, "2026-08-01", 0, "").after;
  EXPECT_TRUE(done.done);
  EXPECT_TRUE(store->markDone(boiler.id, "2026-08-02", 500, "").after.done);  // logged again, still done
  // A rename leaves the finished job done; the new date a few lines on opens it again.
  Job renamed = store->getJob(boiler.id);
  renamed.title = "Renamed";
  EXPECT_TRUE(store->saveJob(boiler.id, renamed).done);
  renamed.nextDue = "2027-01-01";
  EXPECT_FALSE(store->saveJob(boiler.id, renamed).done);
  open();
  // Read back after a reload: the entries of 2 April, 1 August and 2 August, with the edits in
  // between having removed none.
  EXPECT_EQ(store->getJob(boiler.id).log.size(), 3u);
}

TEST_F(HomeStoreTest, DeletingAnApplianceUnlinksItsJobsRemovesItsFilesAndUndoBringsAllBack) {
  const Appliance washer = appliance("Washer");
  const Job a = job("Filter", washer.id), b = job("Descale", washer.id);
  const Ids fileIds = attachTwo(washer.id);
  // Kept whole, since it is the only source for the restore below. The jobs themselves stay,
  // without their link.
  RemovedAppliance removed = store->deleteAppliance(washer.id);
  EXPECT_EQ(removed.jobs.size(), 2u);
  EXPECT_EQ(removed.files.size(), 2u);
  EXPECT_EQ(store->findAppliance(washer.id), nullptr);
  EXPECT_EQ(store->getJob(a.id).applianceId, std::nullopt);
  EXPECT_EQ(files->find(fileIds[0]), nullptr);

  store->restoreAppliance(std::move(removed));
  // Reloads before checking, so the links, the file list and the files are seen as stored.
  open();
  EXPECT_EQ(store->getAppliance(washer.id).attachmentIds, fileIds);
  EXPECT_EQ(store->getJob(a.id).applianceId, washer.id);
  EXPECT_EQ(store->getJob(b.id).applianceId, washer.id);
  EXPECT_NE(files->find(fileIds[1]), nullptr);
}

TEST_F(HomeStoreTest, AFailingApplianceDeleteKeepsEverything) {
  const Appliance washer = appliance("Washer");
  const Job a = job("Filter", washer.id);
  const Ids fileIds = attachTwo(washer.id);
  // One failing write is enough, because the jobs, files and appliance go in a single commit. The
  // checks run first on the stores in memory and then, after `open`, on what the database holds.
  db->failNextWrites(1);
  EXPECT_ANY_THROW(store->deleteAppliance(washer.id));
  EXPECT_EQ(store->getAppliance(washer.id).attachmentIds, fileIds);
  EXPECT_EQ(store->getJob(a.id).applianceId, washer.id);
  EXPECT_NE(files->find(fileIds[0]), nullptr);
  open();
  EXPECT_EQ(store->getJob(a.id).applianceId, washer.id);
  EXPECT_EQ(store->getAppliance(washer.id).attachmentIds, fileIds);
}

TEST_F(HomeStoreTest, SaveApplianceKeepsTheVaultLinkWhichOnlyUpdateChanges) {
  const Appliance washer = appliance("Washer");
  // Sends a `name` as well, to show that a key which isn't one of the link fields is ignored.
  store->updateAppliance(washer.id, {{"vaultItemId", "v1"}, {"warrantyEnd", "2028-01-01"}, {"name", "ignored"}});
  Appliance edited = store->getAppliance(washer.id);
  EXPECT_EQ(edited.name, "Washer");
  // Clearing the link in an edited copy has no effect: saving takes it from the stored appliance.
  // The warranty date does come from the copy, and survives because the copy was read after the
  // update.
  edited.vaultItemId.reset();
  edited.brand = " Miele ";
  const Appliance saved = store->saveAppliance(washer.id, edited);
  EXPECT_EQ(saved.vaultItemId, "v1");
  EXPECT_EQ(saved.brand, "Miele");
  EXPECT_EQ(saved.warrantyEnd, "2028-01-01");
}

TEST_F(HomeStoreTest, ReadingsKeepTheirOrderAndAMeterDeleteTakesThemAlongForUndo) {
  const Meter m = meter();
  const Reading first = reading(m.id, "2026-01-01", 1000);
  reading(m.id, "2026-02-01", 1100);
  // 1050 would fit after January's 1000 but is below February's 1100, the newest reading, which is
  // the one named.
  EXPECT_EQ(userErrorOf([&] { reading(m.id, "2026-03-01", 1050); }),
            "Meter readings only go up: on 2026-02-01 it already read 1100.");
  Reading edited = first;
  edited.value = 1000.5;
  EXPECT_EQ(store->saveReading(first.id, edited).value, 1000.5);  // its own old value is no conflict

  RemovedMeter removed = store->deleteMeter(m.id);
  EXPECT_EQ(removed.readings.size(), 2u);
  EXPECT_TRUE(store->readingsOf(m.id).empty());
  store->restoreMeter(std::move(removed));
  open();
  // Newest first after the reload too, so the reading saved first is at index 1.
  const auto readings = store->readingsOf(m.id);
  ASSERT_EQ(readings.size(), 2u);
  EXPECT_EQ(readings[0]->date, "2026-02-01");
  EXPECT_EQ(readings[1]->id, first.id);
}

TEST_F(HomeStoreTest, AFailingMeterDeleteKeepsItsReadings) {
  const Meter m = meter();
  reading(m.id, "2026-01-01", 1000);
  // Readings and meter are removed in one commit, so a single failure must leave both in place.
  db->failNextWrites(1);
  EXPECT_ANY_THROW(store->deleteMeter(m.id));
  EXPECT_EQ(store->readingsOf(m.id).size(), 1u);
  EXPECT_NE(store->findMeter(m.id), nullptr);
}

TEST_F(HomeStoreTest, ContractsRefuseAnEndBeforeTheStart) {
  Contract c;
  c.provider = "Ziggo";
  c.kind = "internet";
  c.startDate = "2026-05-01";
  // One day before the start is refused; the same day, set below, is the earliest end accepted.
  c.endDate = "2026-04-30";
  EXPECT_EQ(userErrorOf([&] { store->saveContract(std::nullopt, c); }), "The end date is before the start date.");
  c.endDate = "2026-05-01";
  const Contract saved = store->saveContract(std::nullopt, c);
  const Contract removed = store->deleteContract(saved.id);
  store->restoreContract(removed);
  // Delete followed by restore must give back the contract as saved, under the same id.
  EXPECT_EQ(store->getContract(saved.id), saved);
}

}  // namespace
}  // namespace quorbit::home
