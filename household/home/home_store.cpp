/*
 * Carries out the household operations on five tables that share one database. A save follows one
 * path: check the lock, look up the stored record, stamp the new one, validate it and commit.
 * Deletes hand back copies of what they took, and the matching restore takes those copies for
 * Undo. Operations that touch several tables stage their changes in a batch, so the stores stay as
 * they were until its commit. Decisions about dates and readings are left to the home rules.
 */
#include "household/home/home_store.hpp"

#include <algorithm>

#include "core/errors.hpp"
#include "core/stores/batch.hpp"
#include "core/stores/record_conventions.hpp"
#include "household/home/home_rules.hpp"

namespace quorbit::home {
namespace {

// Open jobs come before done ones, each group by the earliest due date.
stores::SortOrder<Job> homeJobOrder() { return {stores::falseFirst(&Job::done), stores::asc(&Job::nextDue)}; }
stores::SortOrder<Appliance> homeApplianceOrder() { return {stores::collated(&Appliance::name)}; }
// Archived meters go to the end; within each group the oldest comes first.
stores::SortOrder<Meter> homeMeterOrder() {
  return {stores::falseFirst(&Meter::archived), stores::asc(&Meter::createdAt)};
}
// `readingsOf` keeps this order, and `readingConflict` reports the first clash it meets, so
// changing it can change the sentence the user sees.
stores::SortOrder<Reading> homeReadingOrder() {
  return {stores::desc(&Reading::date), stores::desc(&Reading::createdAt)};
}
stores::SortOrder<Contract> homeContractOrder() { return {stores::collated(&Contract::provider)}; }

// A new record gets an id and its first stamps; an existing one keeps its id and `createdAt`.
template <class T>
void homeStamp(T& record, const T* before, const Clock& clock) {
  // Whatever id and `createdAt` the caller put in the record are overwritten in both branches, so
  // an edit can't move to another id.
  if (before) {
    record.id = before->id;
    record.createdAt = before->createdAt;
    stores::stampUpdated(record, clock);
  } else {
    record.id = stores::newId();
    stores::stampCreated(record, clock);
  }
}

}  // namespace

HomeStore::HomeStore(db::Database& database, const Clock& clock, files::AttachmentsStore& files,
                     stores::StoreNotifier* notifier)
    : StoreGroup(database),
      clock_(clock),
      files_(files),
      jobs_(database, "homeMaintenance", jobSchema(), homeJobOrder(), notifier),
      appliances_(database, "homeAppliances", applianceSchema(), homeApplianceOrder(), notifier),
      meters_(database, "meters", meterSchema(), homeMeterOrder(), notifier),
      readings_(database, "meterReadings", readingSchema(), homeReadingOrder(), notifier),
      contracts_(database, "homeContracts", contractSchema(), homeContractOrder(), notifier) {
  join(jobs_);
  join(appliances_);
  join(meters_);
  join(readings_);
  join(contracts_);
  // Lets the attachments store read and replace an appliance's file list. The callbacks capture
  // `this`, so they may only run while this store is alive. The second one only stages its change
  // in the batch it is given: the file list is then written together with the files, when the
  // caller commits.
  files_.addOwner({"homeAppliances", [this](const std::string& id) { return getAppliance(id).attachmentIds; },
                   [this](stores::Batch& batch, const std::string& id, std::vector<std::string> ids) {
                     Appliance appliance = getAppliance(id);
                     appliance.attachmentIds = std::move(ids);
                     stores::stampUpdated(appliance, clock_);
                     batch.put(appliances_, appliances_.prepared({std::move(appliance)}));
                   }});
}

// The pointers refer to records held by the store, so callers that go on to delete must copy
// first, as `deleteMeter` does.
std::vector<const Reading*> HomeStore::readingsOf(std::string_view meterId) const {
  std::vector<const Reading*> out;
  for (const Reading& r : readings_.items())
    if (r.meterId == meterId) out.push_back(&r);
  return out;
}

// A job without an appliance has no value to compare and matches no id, not even an empty one.
std::vector<const Job*> HomeStore::jobsOf(std::string_view applianceId) const {
  std::vector<const Job*> out;
  for (const Job& job : jobs_.items())
    if (job.applianceId == applianceId) out.push_back(&job);
  return out;
}

// Readings aren't asked: `saveReading` needs an existing meter, and `deleteMeter` takes a meter's
// readings along.
bool HomeStore::empty() const {
  return jobs_.items().empty() && appliances_.items().empty() && meters_.items().empty() && contracts_.items().empty();
}

std::uint64_t HomeStore::revision() const {
  return jobs_.revision() + appliances_.revision() + meters_.revision() + readings_.revision() + contracts_.revision();
}

// ---- jobs ----

Job HomeStore::saveJob(const std::optional<std::string>& id, Job fields) {
  jobs_.requireUnlocked();
  // Null means a new job. An unknown id throws here, before anything has changed.
  const Job* before = id ? &getJob(*id) : nullptr;
  homeStamp(fields, before, clock_);
  if (before) {
    // The log, the last date and the done state come from the stored job, never from the caller. A
    // done job stays done unless `reopens` sees a new date or a repeat.
    fields.log = before->log;
    fields.lastDone = before->lastDone;
    fields.done = before->done && !reopens(*before, fields);
  } else {
    fields.log.clear();
    fields.lastDone.reset();
    fields.done = false;
  }
  // Validation also trims texts in `fields`, so it must come before the commit; the returned job
  // is then the same as the stored one.
  jobSchema().validate(fields);
  jobs_.commit({fields}, {});
  return fields;
}

JobChange HomeStore::markDone(const std::string& id, const std::string& date, std::int64_t costCents,
                              const std::string& note) {
  jobs_.requireUnlocked();
  // Keeps a full copy from before the change, which the caller can pass to `putBackJob` to undo
  // it.
  JobChange change{getJob(id), {}};
  change.after = markedDone(change.before, {stores::newId(), date, costCents, note});
  stores::stampUpdated(change.after, clock_);
  jobSchema().validate(change.after);
  jobs_.commit({change.after}, {});
  return change;
}

void HomeStore::putBackJob(Job job) { jobs_.put({std::move(job)}); }

Job HomeStore::deleteJob(const std::string& id) {
  jobs_.requireUnlocked();
  // Copied before the commit, because `getJob` returns a reference to the record that is about to
  // go.
  Job job = getJob(id);
  jobs_.commit({}, {id});
  return job;
}

// ---- appliances ----

Appliance HomeStore::saveAppliance(const std::optional<std::string>& id, Appliance fields) {
  appliances_.requireUnlocked();
  const Appliance* before = id ? &getAppliance(*id) : nullptr;
  homeStamp(fields, before, clock_);
  // A new appliance starts with neither a vault link nor files, whatever the caller passed in.
  fields.vaultItemId = before ? before->vaultItemId : std::nullopt;
  fields.attachmentIds = before ? before->attachmentIds : std::vector<std::string>{};
  applianceSchema().validate(fields);
  appliances_.commit({fields}, {});
  return fields;
}

Appliance HomeStore::updateAppliance(const std::string& id, const nlohmann::json& changes) {
  appliances_.requireUnlocked();
  // Keys outside `applianceLinkKeys` are dropped without an error: a `name` among the changes
  // leaves the name as it was.
  Appliance appliance = applianceSchema().merge(getAppliance(id), changes, applianceLinkKeys());
  stores::stampUpdated(appliance, clock_);
  appliances_.commit({appliance}, {});
  return appliance;
}

RemovedAppliance HomeStore::deleteAppliance(const std::string& id) {
  appliances_.requireUnlocked();
  RemovedAppliance removed{getAppliance(id), {}, {}};
  std::vector<Job> unlinked;
  // Each job is copied twice: once as it was, still linked, for Undo, and once without its link
  // for the write. The stored jobs don't change until the commit.
  for (const Job* job : jobsOf(id)) {
    removed.jobs.push_back(*job);
    Job changed = *job;
    changed.applianceId.reset();
    stores::stampUpdated(changed, clock_);
    unlinked.push_back(std::move(changed));
  }
  // One write: a failure keeps the links, the files and the appliance.
  stores::Batch batch(database());
  batch.put(jobs_, jobs_.prepared(std::move(unlinked)));
  removed.files = files_.stageRemoval(batch, removed.appliance.attachmentIds);
  batch.remove(appliances_, {id});
  batch.commit();
  return removed;
}

void HomeStore::restoreAppliance(RemovedAppliance removed) {
  appliances_.requireUnlocked();
  std::vector<Job> relinked;
  // Starts from the job as it is now and not from the copy taken at deletion, so edits made in
  // between survive and only the link is set. A job deleted in the meantime is skipped and not
  // brought back.
  for (const Job& job : removed.jobs)
    if (const Job* now = jobs_.find(job.id)) {
      Job changed = *now;
      changed.applianceId = removed.appliance.id;
      relinked.push_back(std::move(changed));
    }
  stores::Batch batch(database());
  files_.stageRestore(batch, std::move(removed.files));
  // The appliance is moved away here, so the loop above must have read its id already.
  batch.put(appliances_, appliances_.prepared({std::move(removed.appliance)}));
  batch.put(jobs_, jobs_.prepared(std::move(relinked)));
  batch.commit();
}

// ---- meters and readings ----

Meter HomeStore::saveMeter(const std::optional<std::string>& id, Meter fields) {
  meters_.requireUnlocked();
  const Meter* before = id ? &getMeter(*id) : nullptr;
  homeStamp(fields, before, clock_);
  meterSchema().validate(fields);
  meters_.commit({fields}, {});
  return fields;
}

RemovedMeter HomeStore::deleteMeter(const std::string& id) {
  meters_.requireUnlocked();
  RemovedMeter removed{getMeter(id), {}};
  std::vector<std::string> readingIds;
  // Copies the readings before removal, since the pointers refer to records that the batch takes
  // out.
  for (const Reading* r : readingsOf(id)) {
    removed.readings.push_back(*r);
    readingIds.push_back(r->id);
  }
  stores::Batch batch(database());
  batch.remove(readings_, std::move(readingIds));
  batch.remove(meters_, {id});
  batch.commit();
  return removed;
}

// The readings go back without a conflict check, under their old ids and together with their
// meter.
void HomeStore::restoreMeter(RemovedMeter removed) {
  meters_.requireUnlocked();
  stores::Batch batch(database());
  batch.put(meters_, meters_.prepared({std::move(removed.meter)}));
  batch.put(readings_, readings_.prepared(std::move(removed.readings)));
  batch.commit();
}

Reading HomeStore::saveReading(const std::optional<std::string>& id, Reading fields) {
  readings_.requireUnlocked();
  const Reading* before = id ? &getReading(*id) : nullptr;
  // Sets the id and `createdAt` by hand instead of through `homeStamp`, because a reading gets no
  // update stamp here.
  if (before) {
    fields.id = before->id;
    fields.createdAt = before->createdAt;
  } else {
    fields.id = stores::newId();
    fields.createdAt = stores::nowIso(clock_);
  }
  readingSchema().validate(fields);
  if (!meters_.find(fields.meterId)) throw stores::noLongerExists("meter");
  // Compares with the readings of the meter named in `fields`. The id must be set by now: by it
  // the rule skips the reading's own stored value, so correcting 1000 to 1000.5 doesn't clash with
  // itself.
  if (const auto conflict = readingConflict(fields, readingsOf(fields.meterId))) throw UserError(*conflict, "value");
  readings_.commit({fields}, {});
  return fields;
}

Reading HomeStore::deleteReading(const std::string& id) {
  readings_.requireUnlocked();
  Reading reading = getReading(id);
  readings_.commit({}, {id});
  return reading;
}

void HomeStore::restoreReading(Reading reading) { readings_.put({std::move(reading)}); }

// ---- contracts ----

Contract HomeStore::saveContract(const std::optional<std::string>& id, Contract fields) {
  contracts_.requireUnlocked();
  const Contract* before = id ? &getContract(*id) : nullptr;
  homeStamp(fields, before, clock_);
  // Refuses an end date before the start date; both on the same day is allowed.
  contractSchema().validate(fields);
  contracts_.commit({fields}, {});
  return fields;
}

Contract HomeStore::deleteContract(const std::string& id) {
  contracts_.requireUnlocked();
  Contract contract = getContract(id);
  contracts_.commit({}, {id});
  return contract;
}

// Undo of a delete: the contract goes back under its own id, without new stamps.
void HomeStore::restoreContract(Contract contract) { contracts_.put({std::move(contract)}); }

}  // namespace quorbit::home
