#pragma once
// The home store: maintenance jobs, appliances (owners of attachments),
// meters with their readings, and contracts, with the operations over them.
// Several-table changes go in one write, so a failure keeps everything as it
// was. Runs on the core thread.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/clock.hpp"
#include "core/files/attachments_store.hpp"
#include "core/stores/collection_store.hpp"
#include "core/stores/store_group.hpp"
#include "household/home/home_records.hpp"

namespace quorbit::home {

struct JobChange {
  Job before, after;
};

// What an appliance's deletion took: the jobs as they were (still linked)
// and its files, for Undo.
struct RemovedAppliance {
  Appliance appliance;
  std::vector<Job> jobs;
  std::vector<files::Attachment> files;
};

struct RemovedMeter {
  Meter meter;
  std::vector<Reading> readings;
};

class HomeStore : public stores::StoreGroup {
 public:
  HomeStore(db::Database& database, const Clock& clock, files::AttachmentsStore& files,
            stores::StoreNotifier* notifier = nullptr);

  std::vector<const Job*> jobs() const { return jobs_.items().pointers(); }
  std::vector<const Appliance*> appliances() const { return appliances_.items().pointers(); }
  std::vector<const Meter*> meters() const { return meters_.items().pointers(); }
  std::vector<const Contract*> contracts() const { return contracts_.items().pointers(); }
  // A meter's readings, newest first.
  std::vector<const Reading*> readingsOf(std::string_view meterId) const;
  std::vector<const Job*> jobsOf(std::string_view applianceId) const;
  bool empty() const;

  const Job& getJob(std::string_view id) const { return jobs_.get(id); }
  const Appliance& getAppliance(std::string_view id) const { return appliances_.get(id); }
  const Appliance* findAppliance(std::string_view id) const { return appliances_.find(id); }
  const Meter& getMeter(std::string_view id) const { return meters_.get(id); }
  const Meter* findMeter(std::string_view id) const { return meters_.find(id); }
  const Reading& getReading(std::string_view id) const { return readings_.get(id); }
  const Contract& getContract(std::string_view id) const { return contracts_.get(id); }
  // Revisions of every table, for view caches.
  std::uint64_t revision() const;

  // ---- jobs ----
  // New jobs start open; an edit of a done job reopens it for a new date or a repeat.
  Job saveJob(const std::optional<std::string>& id, Job fields);
  // Also "Log done again" of a done one-off job: another cost, still done.
  JobChange markDone(const std::string& id, const std::string& date, std::int64_t costCents, const std::string& note);
  // Stores the record as given (the Undo of Mark done and of Delete).
  void putBackJob(Job job);
  Job deleteJob(const std::string& id);

  // ---- appliances ----
  // Keeps the vault link and the file list, which change only through updateAppliance.
  Appliance saveAppliance(const std::optional<std::string>& id, Appliance fields);
  // Only `vaultItemId`, `warrantyEnd` and `attachmentIds`, as given.
  Appliance updateAppliance(const std::string& id, const nlohmann::json& changes);
  // Unlinks its jobs, removes its files and the appliance, in one write.
  RemovedAppliance deleteAppliance(const std::string& id);
  // Files and appliance again under their ids; jobs that still exist are linked again.
  void restoreAppliance(RemovedAppliance removed);

  // ---- meters and readings ----
  Meter saveMeter(const std::optional<std::string>& id, Meter fields);
  RemovedMeter deleteMeter(const std::string& id);
  void restoreMeter(RemovedMeter removed);
  // The meter must exist and the reading must fit its other readings.
  Reading saveReading(const std::optional<std::string>& id, Reading fields);
  Reading deleteReading(const std::string& id);
  void restoreReading(Reading reading);

  // ---- contracts ----
  Contract saveContract(const std::optional<std::string>& id, Contract fields);
  Contract deleteContract(const std::string& id);
  void restoreContract(Contract contract);

 private:
  const Clock& clock_;
  files::AttachmentsStore& files_;
  stores::CollectionStore<Job> jobs_;
  stores::CollectionStore<Appliance> appliances_;
  stores::CollectionStore<Meter> meters_;
  stores::CollectionStore<Reading> readings_;
  stores::CollectionStore<Contract> contracts_;
};

}  // namespace quorbit::home
