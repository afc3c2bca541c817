/*
 * Keeps vehicles, their log entries and their reminders in three collections over one database,
 * and guards the rules between them. Entries and reminders point to their vehicle by id, so adding
 * or editing one first checks that the vehicle exists. Most writes follow one path: require the
 * unlocked state, complete the record, validate it and commit. Deleting or restoring a vehicle
 * touches all three collections and goes through a single batch. Deletes return copies of what
 * they removed, which the restore methods take back with their ids unchanged.
 */
#include "household/vehicles/vehicles_store.hpp"

#include <algorithm>

#include "core/errors.hpp"
#include "core/stores/batch.hpp"
#include "core/stores/record_conventions.hpp"

namespace quorbit::vehicles {
namespace {

constexpr const char* kNoVehicle = "That vehicle no longer exists.";

// Vehicles in use come before archived ones, and within each group the oldest comes first.
stores::SortOrder<Vehicle> vehicleOrder() {
  return {stores::falseFirst(&Vehicle::archived), stores::asc(&Vehicle::createdAt)};
}
// Newest first. Two entries on one day are ordered by the higher reading, and equal readings by
// the later creation.
stores::SortOrder<VehicleLog> logOrder() {
  return {stores::desc(&VehicleLog::date), stores::desc(&VehicleLog::odometer), stores::desc(&VehicleLog::createdAt)};
}
stores::SortOrder<VehicleReminder> reminderOrder() {
  return {stores::falseFirst(&VehicleReminder::done), stores::asc(&VehicleReminder::dueDate)};
}

}  // namespace

VehiclesStore::VehiclesStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier)
    : StoreGroup(database),
      clock_(clock),
      vehicles_(database, "vehicles", vehicleSchema(), vehicleOrder(), notifier),
      logs_(database, "vehicleLogs", logSchema(), logOrder(), notifier),
      reminders_(database, "vehicleReminders", reminderSchema(), reminderOrder(), notifier) {
  join(vehicles_);
  join(logs_);
  join(reminders_);
}

// The pointers lead into the collection's own items, so copy what is needed before the next write
// to it.
std::vector<const VehicleLog*> VehiclesStore::logsOf(std::string_view vehicleId) const {
  std::vector<const VehicleLog*> out;
  for (const VehicleLog& e : logs_.items())
    if (e.vehicleId == vehicleId) out.push_back(&e);
  return out;
}

std::vector<const VehicleReminder*> VehiclesStore::remindersOf(std::string_view vehicleId) const {
  std::vector<const VehicleReminder*> out;
  for (const VehicleReminder& r : reminders_.items())
    if (r.vehicleId == vehicleId) out.push_back(&r);
  return out;
}

std::vector<const VehicleReminder*> VehiclesStore::comingUp(std::string_view today, std::int64_t days) const {
  std::vector<const VehicleReminder*> out;
  for (const VehicleReminder& r : reminders_.items()) {
    const Vehicle* v = vehicles_.find(r.vehicleId);
    // Reminders of archived or missing vehicles are left out. The namespace has to be written, as
    // the member function of the same name would hide the free one.
    if (v && !v->archived && vehicles::comingUp(dueState(r, today, days))) out.push_back(&r);
  }
  // The collection puts open reminders before done ones; this orders the result by due date alone.
  std::stable_sort(out.begin(), out.end(),
                   [](const VehicleReminder* a, const VehicleReminder* b) { return a->dueDate < b->dueDate; });
  return out;
}

// ---- vehicles ----

Vehicle VehiclesStore::addVehicle(Vehicle v) {
  vehicles_.requireUnlocked();
  v.id = stores::newId();
  // A new vehicle starts in use, whatever the input says.
  v.archived = false;
  stores::stampCreated(v, clock_);
  // Validation comes after the id, flag and time are set, so it sees the record exactly as it will
  // be stored.
  vehicleSchema().validate(v);
  vehicles_.commit({v}, {});
  return v;
}

Vehicle VehiclesStore::updateVehicle(const std::string& id, const nlohmann::json& changes) {
  vehicles_.requireUnlocked();
  // Archiving and linking bills also arrive here as changes, so vehicleInputKeys must keep both of
  // those keys.
  Vehicle v = vehicleSchema().merge(getVehicle(id), changes, vehicleInputKeys());
  stores::stampUpdated(v, clock_);
  vehicles_.commit({v}, {});
  return v;
}

RemovedVehicle VehiclesStore::deleteVehicle(const std::string& id) {
  vehicles_.requireUnlocked();
  // The vehicle and its history are copied before the batch runs, because the records behind these
  // references and pointers are then gone.
  RemovedVehicle removed{getVehicle(id), {}, {}};
  std::vector<std::string> logIds, reminderIds;
  for (const VehicleLog* e : logsOf(id)) {
    removed.logs.push_back(*e);
    logIds.push_back(e->id);
  }
  for (const VehicleReminder* r : remindersOf(id)) {
    removed.reminders.push_back(*r);
    reminderIds.push_back(r->id);
  }
  // One write: a failure half-way never leaves the vehicle without its history.
  stores::Batch batch(database());
  batch.remove(logs_, std::move(logIds));
  batch.remove(reminders_, std::move(reminderIds));
  batch.remove(vehicles_, {id});
  batch.commit();
  return removed;
}

void VehiclesStore::restoreVehicle(RemovedVehicle removed) {
  vehicles_.requireUnlocked();
  stores::Batch batch(database());
  // No new ids are given, so the restored entries and reminders still point to this vehicle.
  batch.put(vehicles_, vehicles_.prepared({std::move(removed.vehicle)}));
  batch.put(logs_, logs_.prepared(std::move(removed.logs)));
  batch.put(reminders_, reminders_.prepared(std::move(removed.reminders)));
  batch.commit();
}

// ---- log entries ----

void VehiclesStore::checkOdometer(const VehicleLog& entry, const OdometerSentence& sentence) const {
  if (!vehicles_.find(entry.vehicleId)) throw UserError(kNoVehicle, "vehicleId");
  auto others = logsOf(entry.vehicleId);
  // An edited entry must not clash with its own stored version: moving 41500 km from the 10th to
  // the 12th and correcting it to 41300 would otherwise be refused. A new entry has a fresh id, so
  // nothing drops out.
  std::erase_if(others, [&](const VehicleLog* e) { return e->id == entry.id; });
  if (const auto clash = odometerClash(entry.date, entry.odometer, others))
    throw UserError(sentence(*clash), "odometer");
}

VehicleLog VehiclesStore::addLog(VehicleLog e, const OdometerSentence& sentence) {
  logs_.requireUnlocked();
  // The id must be set before checkOdometer, which uses it to tell this entry from the others.
  e.id = stores::newId();
  stores::stampCreated(e, clock_);
  logSchema().validate(e);
  checkOdometer(e, sentence);
  logs_.commit({e}, {});
  return e;
}

VehicleLog VehiclesStore::updateLog(const std::string& id, VehicleLog fields, const OdometerSentence& sentence) {
  logs_.requireUnlocked();
  // The given fields replace the whole entry; only the id and creation time are carried over from
  // the stored one.
  const VehicleLog& before = getLog(id);
  fields.id = before.id;
  fields.createdAt = before.createdAt;
  stores::stampUpdated(fields, clock_);
  logSchema().validate(fields);
  checkOdometer(fields, sentence);
  logs_.commit({fields}, {});
  return fields;
}

VehicleLog VehiclesStore::deleteLog(const std::string& id) {
  logs_.requireUnlocked();
  VehicleLog e = getLog(id);
  logs_.commit({}, {id});
  return e;
}

// The entry goes back under its own id and times, where addLog would give it new ones.
void VehiclesStore::restoreLog(VehicleLog log) { logs_.put({std::move(log)}); }

// ---- reminders ----

VehicleReminder VehiclesStore::addReminder(VehicleReminder r) {
  reminders_.requireUnlocked();
  if (!vehicles_.find(r.vehicleId)) throw UserError(kNoVehicle, "vehicleId");
  r.id = stores::newId();
  // A new reminder starts open and with no last done date, whatever the input holds.
  r.done = false;
  r.lastDoneDate.reset();
  stores::stampCreated(r, clock_);
  reminderSchema().validate(r);
  reminders_.commit({r}, {});
  return r;
}

VehicleReminder VehiclesStore::updateReminder(const std::string& id, VehicleReminder fields) {
  reminders_.requireUnlocked();
  const VehicleReminder& before = getReminder(id);
  if (!vehicles_.find(fields.vehicleId)) throw UserError(kNoVehicle, "vehicleId");
  fields.id = before.id;
  fields.createdAt = before.createdAt;
  // An edit can't change when the reminder was last done; staysDone decides from the old and new
  // versions whether it remains done.
  fields.lastDoneDate = before.lastDoneDate;
  fields.done = staysDone(before, fields);
  stores::stampUpdated(fields, clock_);
  reminderSchema().validate(fields);
  reminders_.commit({fields}, {});
  return fields;
}

ReminderChange VehiclesStore::markDone(const std::string& id, std::string_view today) {
  reminders_.requireUnlocked();
  // Both halves come from the same stored record. Only after is stamped and written, so before
  // remains an exact copy for the undo.
  ReminderChange change{getReminder(id), markedDone(getReminder(id), today)};
  stores::stampUpdated(change.after, clock_);
  reminders_.commit({change.after}, {});
  return change;
}

VehicleReminder VehiclesStore::reopen(const std::string& id) {
  reminders_.requireUnlocked();
  VehicleReminder r = getReminder(id);
  // Only the done mark is cleared; the due date and last done date stay as they are.
  r.done = false;
  stores::stampUpdated(r, clock_);
  reminders_.commit({r}, {});
  return r;
}

// Overwrites the current record with the earlier one, which also undoes a due date that had moved
// on.
void VehiclesStore::putBackReminder(VehicleReminder reminder) { reminders_.put({std::move(reminder)}); }

VehicleReminder VehiclesStore::deleteReminder(const std::string& id) {
  reminders_.requireUnlocked();
  // Copied before the commit removes the stored record, so the caller can hand it to
  // restoreReminder.
  VehicleReminder r = getReminder(id);
  reminders_.commit({}, {id});
  return r;
}

void VehiclesStore::restoreReminder(VehicleReminder reminder) { reminders_.put({std::move(reminder)}); }

}  // namespace quorbit::vehicles
