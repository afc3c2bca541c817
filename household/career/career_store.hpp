#pragma once
// The career store: applications, career files, education activities,
// courses and the settings record, and the operations over them. A change
// that also touches a reminder task in Tasks is one write across both
// stores; a failed write puts back everything it touched. Runs on the core
// thread.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/clock.hpp"
#include "core/stores/collection_store.hpp"
#include "core/stores/store_group.hpp"
#include "household/career/career_records.hpp"
#include "planning/tasks/tasks_store.hpp"

namespace quorbit::career {

// Everything one deletion removed, for its Undo.
struct CareerRemoval {
  std::vector<Application> applications;
  std::vector<PeActivity> activities;
  std::vector<Course> courses;
  std::vector<CareerFile> files;
  std::vector<tasks::Task> tasks;
};

// A file as picked: its name, the chooser's type, its size and bytes (empty
// when over the limit: never read).
struct PickedFile {
  std::string name, type;
  std::uint64_t size = 0;
  std::string bytes;
};

class CareerStore : public stores::StoreGroup {
 public:
  CareerStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier = nullptr);

  stores::ItemsView<Application> applications() const { return applications_.items(); }
  stores::ItemsView<PeActivity> activities() const { return activities_.items(); }
  stores::ItemsView<Course> courses() const { return courses_.items(); }
  const CareerFile* findFile(std::string_view id) const { return files_.find(id); }
  std::size_t fileCount() const { return files_.items().size(); }
  // Or "That application no longer exists." (activity, course alike).
  const Application& getApplication(std::string_view id) const { return applications_.get(id); }
  const PeActivity& getActivity(std::string_view id) const { return activities_.get(id); }
  const Course& getCourse(std::string_view id) const { return courses_.get(id); }
  // The stored settings, or the defaults with a cycle starting in today's year.
  CareerSettings settings(std::string_view today) const;
  // Changes every time any career table does (view caches key on it).
  std::uint64_t revision() const;

  // ---- applications ----
  // First in its column; a stage past Saved without an applied date gets today.
  // `attached`: files picked in the dialog, removed again when left unused.
  Application addApplication(Application fields, tasks::TasksStore& tasks, std::string_view today,
                             std::span<const std::string> attached = {});
  // Only the keys present change; a changed stage fills its dates as a move does.
  // Files it replaced, and attached ones left unused, are removed.
  Application updateApplication(const std::string& id, const nlohmann::json& changes, tasks::TasksStore& tasks,
                                std::string_view today, std::span<const std::string> attached = {});
  // Before `beforeId` in the stage's column, else last.
  Application moveApplication(const std::string& id, const std::string& stage, std::string_view today,
                              const std::optional<std::string>& beforeId, tasks::TasksStore& tasks);
  // With their files and their reminder tasks that are not completed.
  CareerRemoval deleteApplications(std::span<const std::string> ids, tasks::TasksStore& tasks);

  // ---- files ----
  // "“{name}” is larger than 10 MB. Choose a smaller file." over the limit.
  CareerFile addFile(PickedFile picked);
  // The files no record uses; any other id is left alone (a dialog's Cancel).
  void discardFiles(std::span<const std::string> ids);

  // ---- education ----
  PeActivity saveActivity(const std::optional<std::string>& id, const nlohmann::json& changes,
                          std::span<const std::string> attached = {});
  CareerRemoval deleteActivity(const std::string& id);
  // Runs the renewal reminder link on every save.
  Course saveCourse(const std::optional<std::string>& id, const nlohmann::json& changes, tasks::TasksStore& tasks,
                    std::span<const std::string> attached = {});
  CareerRemoval deleteCourse(const std::string& id, tasks::TasksStore& tasks);
  CareerSettings saveSettings(const nlohmann::json& changes, std::string_view today);

  // ---- Undo ----
  // Files, tasks and records back under their ids, in one write.
  void restore(CareerRemoval removal, tasks::TasksStore& tasks);
  // Removals wait here for their Undo (files can be megabytes: they never
  // travel through the bridge); emptied at lock. "Could not undo." for an
  // unknown token.
  std::string shelve(CareerRemoval removal);
  CareerRemoval unshelve(const std::string& token);

  void reset() override;

 private:
  bool fileInUse(std::string_view fileId) const;
  void stageUnusedFiles(stores::Batch& batch, std::vector<std::string> candidates,
                        std::vector<CareerFile>* removed = nullptr);
  std::vector<CareerFile> stageFilesOf(stores::Batch& batch, std::vector<std::optional<std::string>> ids);

  const Clock& clock_;
  stores::CollectionStore<Application> applications_;
  stores::CollectionStore<CareerFile> files_;
  stores::CollectionStore<PeActivity> activities_;
  stores::CollectionStore<Course> courses_;
  stores::CollectionStore<CareerSettings> settings_;
  std::map<std::uint64_t, CareerRemoval> shelf_;
  std::uint64_t shelved_ = 0;
};

}  // namespace quorbit::career
