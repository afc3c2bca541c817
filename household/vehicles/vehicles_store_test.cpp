/*
 * Drives the vehicles store through its public operations against a temporary database. The tests
 * start from a freshly loaded store, make their records with the fixture's helpers and check the
 * live store's answers. Where the written data matters, they load a second store from the same
 * database and compare. Refusals are checked by their full sentence, so a changed wording fails a
 * test.
 */
#include "household/vehicles/vehicles_store.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "core/testing/temp_database.hpp"
#include "core/testing/user_error.hpp"

namespace quorbit::vehicles {
namespace {

using quorbit::testing::userErrorOf;

class VehiclesStoreTest : public ::testing::Test, protected quorbit::testing::TempDatabase {
 protected:
  VehiclesStoreTest() {
    store = std::make_unique<VehiclesStore>(*db, clock);
    store->load(key);
  }
  // Drops the store while the database and clock it was built on still exist.
  ~VehiclesStoreTest() override { store.reset(); }

  Vehicle addCar(std::string name = "Golf") {
    Vehicle v;
    v.name = std::move(name);
    return store->addVehicle(v);
  }
  // Goes through addLog, so calls for one vehicle need readings that do not fall as the dates
  // rise.
  VehicleLog log(const std::string& vehicleId, std::string date, std::int64_t odometer) {
    VehicleLog e;
    e.vehicleId = vehicleId;
    e.date = std::move(date);
    e.odometer = odometer;
    e.amount = 40;
    return store->addLog(e, words);
  }
  VehicleReminder remind(const std::string& vehicleId, std::string due) {
    VehicleReminder r;
    r.vehicleId = vehicleId;
    r.dueDate = std::move(due);
    return store->addReminder(r);
  }
  // Entries can only be reached through their vehicle, so one left behind by a deleted vehicle
  // would not show in this count; a stray reminder would.
  std::size_t records(const VehiclesStore& s) const {
    std::size_t n = s.vehicles().size() + s.reminders().size();
    for (const Vehicle* v : s.vehicles()) n += s.logsOf(v->id).size();
    return n;
  }
  // Holds just what reached the database, which tells a real write from a change in memory alone.
  std::unique_ptr<VehiclesStore> reloaded() {
    auto other = std::make_unique<VehiclesStore>(*db, clock);
    other->load(key);
    return other;
  }

  // A clash with the 10000 km entry of 10 January before it gives "earlier 2026-01-10 10000".
  const OdometerSentence words = [](const OdometerClash& c) {
    return (c.earlier ? "earlier " : "later ") + c.date + " " + std::to_string(c.odometer);
  };
  std::unique_ptr<VehiclesStore> store;
};

TEST_F(VehiclesStoreTest, VehiclesAreNormalisedOnEveryWrite) {
  Vehicle v;
  v.name = "  Scooter ";
  v.plate = " ab-123-c ";
  v.fuelType = "electric";
  v.batteryKwh = 2.5;
  v.tankLitres = 10;
  v.billIds = {"b1", "b1", "b2"};
  const Vehicle added = store->addVehicle(v);
  EXPECT_EQ(added.name, "Scooter");
  EXPECT_EQ(added.plate, "AB-123-C");
  EXPECT_EQ(added.tankLitres, std::nullopt);
  EXPECT_EQ(added.batteryKwh, 2.5);
  EXPECT_EQ(added.billIds, (std::vector<std::string>{"b1", "b2"}));
  // batteryKwh is not among the changes, yet it is cleared because it does not go with the new
  // fuel type; the electric vehicle above lost its tank size the same way.
  const Vehicle petrol = store->updateVehicle(added.id, {{"fuelType", "petrol"}, {"tankLitres", 40}});
  EXPECT_EQ(petrol.batteryKwh, std::nullopt);
  EXPECT_EQ(petrol.tankLitres, 40);
  EXPECT_EQ(reloaded()->getVehicle(added.id), petrol);
  EXPECT_EQ(userErrorOf([&] { store->updateVehicle("gone", {{"name", "x"}}); }), "That vehicle no longer exists.");
}

TEST_F(VehiclesStoreTest, EntriesAreRoundedPlacedByKindAndCheckedAgainstTheOdometer) {
  const Vehicle car = addCar();
  VehicleLog e;
  e.vehicleId = car.id;
  e.date = "2026-01-10";
  e.odometer = 10000;
  e.amount = 40.456;
  // `kind` is still at its default here, and "home" comes back as "station"; for a charge the
  // opposite happens below.
  e.location = "home";
  const VehicleLog first = store->addLog(e, words);
  EXPECT_DOUBLE_EQ(first.amount, 40.46);
  EXPECT_EQ(first.location, "station");
  e.kind = "charge";
  e.location = "station";
  e.date = "2026-01-12";
  e.odometer = 10100;
  EXPECT_EQ(store->addLog(e, words).location, "home");

  // 9900 on the 11th is below the 10000 of the 10th, so the earlier entry is the one named.
  e.date = "2026-01-11";
  e.odometer = 9900;
  EXPECT_EQ(userErrorOf([&] { store->addLog(e, words); }), "earlier 2026-01-10 10000");
  e.date = "2026-01-10";  // the same day is never compared
  EXPECT_NO_THROW(store->addLog(e, words));
  // An edit is checked against the others only.
  VehicleLog moved = first;
  moved.odometer = 10050;
  EXPECT_EQ(store->updateLog(first.id, moved, words).odometer, 10050);
  e.vehicleId = "gone";
  EXPECT_EQ(userErrorOf([&] { store->addLog(e, words); }), "That vehicle no longer exists.");
  EXPECT_EQ(userErrorOf([&] { store->updateLog("gone", moved, words); }), "That entry no longer exists.");
}

TEST_F(VehiclesStoreTest, DeletingAVehicleTakesItsHistoryAndUndoBringsEveryRecordBack) {
  const Vehicle car = addCar();
  const Vehicle other = addCar("Other");
  log(other.id, "2026-01-01", 5);
  // Readings run from 0 to 1100 and the days from 01 to 12; i = 8 is the last to need the zero, as
  // it gives day 09.
  for (int i = 0; i < 12; ++i) log(car.id, "2026-01-" + std::string(i < 9 ? "0" : "") + std::to_string(i + 1), i * 100);
  for (const char* due : {"2026-04-01", "2026-05-01", "2026-06-01"}) remind(car.id, due);
  // Two vehicles, 13 entries and 3 reminders: 18 records, of which 2 stay after the deletion.
  const std::size_t before = records(*store);

  // A failed write leaves all 16 in place, in memory and on disk.
  db->failNextWrites(1);
  EXPECT_ANY_THROW(store->deleteVehicle(car.id));
  EXPECT_EQ(records(*store), before);
  EXPECT_EQ(records(*reloaded()), before);

  RemovedVehicle removed = store->deleteVehicle(car.id);
  EXPECT_EQ(removed.logs.size() + removed.reminders.size() + 1, 16u);
  EXPECT_EQ(records(*store), before - 16);
  EXPECT_EQ(records(*reloaded()), before - 16);
  // Copied for the comparisons below, since the move hands the records over to the store.
  const RemovedVehicle kept = removed;
  store->restoreVehicle(std::move(removed));
  const auto back = reloaded();
  EXPECT_EQ(records(*back), before);
  EXPECT_EQ(back->getVehicle(car.id), kept.vehicle);
  for (const VehicleLog& e : kept.logs) EXPECT_EQ(back->getLog(e.id), e);
  for (const VehicleReminder& r : kept.reminders) EXPECT_EQ(back->getReminder(r.id), r);
}

TEST_F(VehiclesStoreTest, RemindersOfArchivedVehiclesLeaveTheComingUpList) {
  const Vehicle car = addCar();
  const Vehicle sold = addCar("Sold");
  const VehicleReminder soon = remind(car.id, "2026-03-15");
  remind(car.id, "2026-03-01");
  remind(car.id, "2026-09-01");
  remind(sold.id, "2026-03-12");
  store->updateVehicle(sold.id, {{"archived", true}});
  // Of the four, 1 March is overdue and 15 March is near; 1 September is too far off and 12 March
  // belongs to the archived vehicle.
  const auto coming = store->comingUp("2026-03-10");
  ASSERT_EQ(coming.size(), 2u);
  EXPECT_EQ(coming[0]->dueDate, "2026-03-01");
  EXPECT_EQ(coming[1]->id, soon.id);
  // Three days reach to 13 March, so the reminder of the 15th drops out and the overdue one stays.
  EXPECT_EQ(store->comingUp("2026-03-10", 3).size(), 1u);

  const ReminderChange change = store->markDone(soon.id, "2026-03-10");
  EXPECT_TRUE(change.after.done);
  EXPECT_EQ(reloaded()->getReminder(soon.id), change.after);
  // Edited with the same date and no repeat: still done; a new date opens it.
  VehicleReminder edit = change.after;
  edit.notes = "Call first";
  EXPECT_TRUE(store->updateReminder(soon.id, edit).done);
  edit.dueDate = "2026-03-20";
  EXPECT_FALSE(store->updateReminder(soon.id, edit).done);
  EXPECT_EQ(userErrorOf([&] { remind("gone", "2026-03-01"); }), "That vehicle no longer exists.");
  EXPECT_EQ(userErrorOf([&] { store->markDone("gone", "2026-03-10"); }), "That reminder no longer exists.");
}

}  // namespace
}  // namespace quorbit::vehicles
