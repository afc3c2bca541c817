/*
 * Changes career records together with the files and reminder tasks that belong to them, so a
 * record, its attachments and its task are saved as one write or not at all. A typical operation
 * checks the lock, copies the old record, merges the changes, stages a Batch and commits it.
 * Inside a batch the record is put or removed before stageUnusedFiles runs, because fileInUse
 * judges by the records as they stand at that moment. Deletions hand back a CareerRemoval, which
 * can wait on the shelf under a token until unshelve and restore bring its contents back.
 */
#include "household/career/career_store.hpp"

#include <algorithm>

#include "core/crypto/base64.hpp"
#include "core/files/stored_file.hpp"
#include "core/stores/batch.hpp"
#include "core/stores/record_conventions.hpp"
#include "household/career/application_rules.hpp"
#include "household/career/education_rules.hpp"
#include "household/career/reminder_link.hpp"

namespace quorbit::career {
namespace {

// Shelving a 21st removal drops the oldest one, which bounds how many removals, with their file
// contents, stay in memory.
constexpr std::size_t kCareerShelfSize = 20;

// Drops unset and empty ids and keeps the first of duplicates, in order: {"f1", unset, "f1", ""}
// gives {"f1"}.
std::vector<std::string> presentIds(std::vector<std::optional<std::string>> ids) {
  std::vector<std::string> out;
  for (auto& id : ids)
    if (id && !id->empty() && std::find(out.begin(), out.end(), *id) == out.end()) out.push_back(std::move(*id));
  return out;
}

template <class T>
void appendTo(std::vector<T>& to, std::vector<T> from) {
  to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

}  // namespace

// The base class is built before the members, so the stores can join the group only once the
// constructor body runs. The group's load and reset reach a store through its join.
CareerStore::CareerStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier)
    : StoreGroup(database),
      clock_(clock),
      applications_(database, "careerApplications", applicationSchema(), applicationOrder(), notifier),
      files_(database, "careerFiles", careerFileSchema(), careerFileOrder(), notifier),
      activities_(database, "peActivities", activitySchema(), activityOrder(), notifier),
      courses_(database, "courses", courseSchema(), courseOrder(), notifier),
      settings_(database, "careerSettings", careerSettingsSchema(), {}, notifier) {
  join(applications_);
  join(files_);
  join(activities_);
  join(courses_);
  join(settings_);
}

// The defaults are built on the fly and not stored. `today` must begin with a four-digit year:
// "2026-03-10" gives 2026, while text without leading digits makes stoll throw.
CareerSettings CareerStore::settings(std::string_view today) const {
  if (const CareerSettings* stored = settings_.find(kSettingsId)) return *stored;
  CareerSettings defaults;
  defaults.cycleStartYear = std::stoll(std::string(today.substr(0, 4)));
  return defaults;
}

// A plain sum works as a change key as long as the five counters only grow; if one could fall
// while another rose, two different states might share a value.
std::uint64_t CareerStore::revision() const {
  return applications_.revision() + files_.revision() + activities_.revision() + courses_.revision() +
         settings_.revision();
}

// The shelf holds decrypted records and file contents outside the stores, so it has to be emptied
// here as well. The counter shelved_ keeps running, so a token from before the reset cannot match
// a later removal.
void CareerStore::reset() {
  shelf_.clear();
  StoreGroup::reset();
}

// ---- files ----

bool CareerStore::fileInUse(std::string_view fileId) const {
  // A file counts as used through either slot of an application or the certificate of an activity
  // or course. A new field that points at a file must be checked here too, or stageUnusedFiles
  // would remove a file still in use.
  for (const Application& a : applications_.items())
    if (a.cvFileId == fileId || a.coverLetterFileId == fileId) return true;
  for (const PeActivity& a : activities_.items())
    if (a.certificateFileId == fileId) return true;
  for (const Course& c : courses_.items())
    if (c.certificateFileId == fileId) return true;
  return false;
}

// Stages the removal of those candidates that exist and that no record refers to; unknown ids and
// repeats are skipped. Call it after the batch has taken the record change: before a put, a newly
// attached file would still look unused, and before a remove, the deleted record would still hold
// its file.
void CareerStore::stageUnusedFiles(stores::Batch& batch, std::vector<std::string> candidates,
                                   std::vector<CareerFile>* removed) {
  std::vector<std::string> unused;
  for (auto& id : candidates)
    if (files_.find(id) && !fileInUse(id) && std::find(unused.begin(), unused.end(), id) == unused.end())
      unused.push_back(std::move(id));
  if (unused.empty()) return;
  // The copies for Undo are taken while the files are still in the store, and before `unused` is
  // moved away.
  if (removed)
    for (const auto& id : unused) removed->push_back(files_.get(id));
  batch.remove(files_, std::move(unused));
}

std::vector<CareerFile> CareerStore::stageFilesOf(stores::Batch& batch, std::vector<std::optional<std::string>> ids) {
  std::vector<CareerFile> removed;
  stageUnusedFiles(batch, presentIds(std::move(ids)), &removed);
  return removed;
}

// Stores the file on its own, before a record refers to it. Until a save links it, it counts as
// unused, so the dialog's id must come back through `attached` or discardFiles.
CareerFile CareerStore::addFile(PickedFile picked) {
  files_.requireUnlocked();
  CareerFile file;
  file.name = picked.name;
  file.type = picked.type.empty() ? std::string(files::kUnknownType) : picked.type;
  file.size = static_cast<std::int64_t>(picked.size);
  file.id = stores::newId();
  careerFileSchema().validate(file);
  // Both sizes are tested because a file over the limit arrives with its declared size but no
  // bytes; the byte count alone would let it through as empty. A file of exactly the limit is
  // accepted.
  if (picked.size > kMaxCareerFileBytes || picked.bytes.size() > kMaxCareerFileBytes)
    throw UserError("“" + file.name + "” is larger than 10 MB. Choose a smaller file.");
  // From here the size is that of the bytes held, not the declared one. It counts the raw bytes,
  // while `data` is the longer base64 text: "abc" has size 3 and becomes "YWJj".
  file.size = static_cast<std::int64_t>(picked.bytes.size());
  file.data = crypto::toBase64(crypto::asBytes(picked.bytes));
  stores::stampCreated(file, clock_);
  files_.commit({file}, {});
  return file;
}

void CareerStore::discardFiles(std::span<const std::string> ids) {
  files_.requireUnlocked();
  stores::Batch batch(database());
  stageUnusedFiles(batch, {ids.begin(), ids.end()});
  batch.commit();
}

// ---- applications ----

Application CareerStore::addApplication(Application fields, tasks::TasksStore& tasks, std::string_view today,
                                        std::span<const std::string> attached) {
  applications_.requireUnlocked();
  Application a = std::move(fields);
  a.id = stores::newId();
  // A link that came in with the fields is dropped, so the new application cannot take over a task
  // belonging to another record.
  a.reminderTaskId.reset();
  if (!a.appliedDate && a.stage != "saved") a.appliedDate = today;
  applicationSchema().validate(a);
  double lowest = 0;
  // `any` keeps the starting 0 from acting as a minimum: orders 3 and 5 give a lowest of 3 and a
  // new order of 2. In an empty store the first card gets -1 and the next -2. The search covers
  // every stage, so the new card also comes first in its own column.
  bool any = false;
  for (const Application& other : applications_.items()) {
    lowest = any ? std::min(lowest, other.order) : other.order;
    any = true;
  }
  a.order = lowest - 1;
  stores::stampCreated(a, clock_);
  stores::Batch batch(database());
  // The task is staged first because its id has to be in the record when that is put into the same
  // batch.
  a.reminderTaskId = linkReminder(batch, tasks, std::nullopt, applicationReminder(a));
  batch.put(applications_, applications_.prepared({a}));
  stageUnusedFiles(batch, {attached.begin(), attached.end()});
  batch.commit();
  return a;
}

Application CareerStore::updateApplication(const std::string& id, const nlohmann::json& changes,
                                           tasks::TasksStore& tasks, std::string_view today,
                                           std::span<const std::string> attached) {
  applications_.requireUnlocked();
  // A copy, not a reference: the old stage, reminder inputs and file ids are still needed after
  // the put has replaced the record.
  const Application before = getApplication(id);
  Application a = applicationSchema().merge(before, changes, applicationInputKeys());
  if (a.stage != before.stage) {
    // The dates are filled after the merge, so the record is validated here with them in place.
    fillStageDates(a, today);
    applicationSchema().validate(a);
  }
  stores::stampUpdated(a, clock_);
  stores::Batch batch(database());
  // When the reminder's inputs are unchanged the link is left as it is, so editing the notes does
  // not disturb the task.
  if (reminderInputsChanged(before, a))
    a.reminderTaskId = linkReminder(batch, tasks, a.reminderTaskId, applicationReminder(a));
  batch.put(applications_, applications_.prepared({a}));
  // The old files are offered even if they did not change; the put above makes a file that is
  // still linked count as used, so it stays.
  std::vector<std::string> candidates = presentIds({before.cvFileId, before.coverLetterFileId});
  candidates.insert(candidates.end(), attached.begin(), attached.end());
  stageUnusedFiles(batch, std::move(candidates));
  batch.commit();
  return a;
}

Application CareerStore::moveApplication(const std::string& id, const std::string& stage, std::string_view today,
                                         const std::optional<std::string>& beforeId, tasks::TasksStore& tasks) {
  applications_.requireUnlocked();
  const Application before = getApplication(id);
  // The key that stageOf returns is compared with the requested one, so an unknown stage is
  // refused before anything is staged.
  if (stageOf(stage).key != stage) throw UserError("Could not move the application.");
  std::vector<ColumnCard> column;
  // The moved card is left out, so it cannot be counted as its own neighbour when it moves within
  // one column.
  for (const Application& other : applications_.items())
    if (other.stage == stage && other.id != id) column.push_back({other.id, other.order});
  const Placement placement = placeInColumn(column, beforeId, id, before.order);
  Application a = before;
  a.stage = stage;
  a.order = placement.order;
  fillStageDates(a, today);
  const std::string now = stores::nowIso(clock_);
  a.updatedAt = now;
  stores::Batch batch(database());
  if (a.stage != before.stage) a.reminderTaskId = linkReminder(batch, tasks, a.reminderTaskId, applicationReminder(a));
  std::vector<Application> changed{a};
  // Position k gets order k + 1, so {x, moved, y} gives x 1 and y 3. The moved card is skipped
  // since `changed` already holds it with its new stage and order; reading it again would add a
  // second copy with the old stage. Cards already at their number keep their updatedAt.
  for (std::size_t k = 0; k < placement.renumbered.size(); ++k) {
    const double order = static_cast<double>(k + 1);
    if (placement.renumbered[k] == id) continue;
    Application other = getApplication(placement.renumbered[k]);
    if (other.order == order) continue;
    other.order = order;
    other.updatedAt = now;
    changed.push_back(std::move(other));
  }
  batch.put(applications_, applications_.prepared(std::move(changed)));
  batch.commit();
  return a;
}

CareerRemoval CareerStore::deleteApplications(std::span<const std::string> ids, tasks::TasksStore& tasks) {
  applications_.requireUnlocked();
  CareerRemoval removal;
  std::vector<std::string> found;
  std::vector<std::optional<std::string>> fileIds;
  // Unknown and repeated ids are passed over, and the call fails only if nothing matched. The
  // records are copied now, because the pointers from find should not outlive the removal below.
  for (const auto& id : ids)
    if (const Application* a = applications_.find(id); a && std::find(found.begin(), found.end(), id) == found.end()) {
      removal.applications.push_back(*a);
      found.push_back(id);
      fileIds.push_back(a->cvFileId);
      fileIds.push_back(a->coverLetterFileId);
    }
  if (found.empty()) throw stores::noLongerExists("application");
  stores::Batch batch(database());
  batch.remove(applications_, found);
  // An empty reminder asks for the link to be undone; the tasks this removes are collected in
  // removal.tasks for Undo.
  for (const Application& a : removal.applications) linkReminder(batch, tasks, a.reminderTaskId, {}, &removal.tasks);
  removal.files = stageFilesOf(batch, std::move(fileIds));
  batch.commit();
  return removal;
}

// ---- education ----

PeActivity CareerStore::saveActivity(const std::optional<std::string>& id, const nlohmann::json& changes,
                                     std::span<const std::string> attached) {
  activities_.requireUnlocked();
  // Without an id the merge starts from a blank draft with a new id; with one it starts from the
  // stored activity, and the draft is ignored. An id that no longer exists throws here, before
  // anything is staged.
  const std::optional<PeActivity> before = id ? std::optional<PeActivity>(getActivity(*id)) : std::nullopt;
  PeActivity draft;
  draft.id = stores::newId();
  PeActivity a = activitySchema().merge(before.value_or(draft), changes, activityInputKeys());
  if (before)
    stores::stampUpdated(a, clock_);
  else
    stores::stampCreated(a, clock_);
  stores::Batch batch(database());
  batch.put(activities_, activities_.prepared({a}));
  std::vector<std::string> candidates(attached.begin(), attached.end());
  if (before && before->certificateFileId) candidates.push_back(*before->certificateFileId);
  stageUnusedFiles(batch, std::move(candidates));
  batch.commit();
  return a;
}

CareerRemoval CareerStore::deleteActivity(const std::string& id) {
  activities_.requireUnlocked();
  CareerRemoval removal;
  removal.activities.push_back(getActivity(id));
  stores::Batch batch(database());
  batch.remove(activities_, {id});
  removal.files = stageFilesOf(batch, {removal.activities.front().certificateFileId});
  batch.commit();
  return removal;
}

Course CareerStore::saveCourse(const std::optional<std::string>& id, const nlohmann::json& changes,
                               tasks::TasksStore& tasks, std::span<const std::string> attached) {
  courses_.requireUnlocked();
  const std::optional<Course> before = id ? std::optional<Course>(getCourse(*id)) : std::nullopt;
  Course draft;
  draft.id = stores::newId();
  Course c = courseSchema().merge(before.value_or(draft), changes, courseInputKeys());
  if (before)
    stores::stampUpdated(c, clock_);
  else
    stores::stampCreated(c, clock_);
  stores::Batch batch(database());
  // The id already linked is passed in, so an existing renewal task can be kept up to date instead
  // of duplicated.
  c.reminderTaskId = linkReminder(batch, tasks, c.reminderTaskId, courseReminder(c));
  batch.put(courses_, courses_.prepared({c}));
  std::vector<std::string> candidates(attached.begin(), attached.end());
  if (before && before->certificateFileId) candidates.push_back(*before->certificateFileId);
  stageUnusedFiles(batch, std::move(candidates));
  batch.commit();
  return c;
}

CareerRemoval CareerStore::deleteCourse(const std::string& id, tasks::TasksStore& tasks) {
  courses_.requireUnlocked();
  CareerRemoval removal;
  // Copied because the task and certificate ids are read after the course has been removed.
  const Course course = getCourse(id);
  removal.courses.push_back(course);
  stores::Batch batch(database());
  batch.remove(courses_, {id});
  linkReminder(batch, tasks, course.reminderTaskId, {}, &removal.tasks);
  removal.files = stageFilesOf(batch, {course.certificateFileId});
  batch.commit();
  return removal;
}

CareerSettings CareerStore::saveSettings(const nlohmann::json& changes, std::string_view today) {
  settings_.requireUnlocked();
  // Looked up before the merge, since settings() returns defaults in the same form as a stored
  // record. The first save therefore also fixes the default start year, even if `changes` does not
  // name it.
  const bool stored = settings_.find(kSettingsId) != nullptr;
  CareerSettings s = careerSettingsSchema().merge(settings(today), changes, settingsInputKeys());
  if (!stored) stores::stampCreated(s, clock_);
  stores::stampUpdated(s, clock_);
  settings_.commit(settings_.prepared({s}), {});
  return s;
}

// ---- Undo ----

void CareerStore::restore(CareerRemoval removal, tasks::TasksStore& tasks) {
  applications_.requireUnlocked();
  stores::Batch batch(database());
  // A removal leaves the lists it did not need empty, so this one path undoes each kind of
  // deletion. As ids are kept, the links from records to files and tasks hold again.
  batch.put(files_, files_.prepared(std::move(removal.files)));
  tasks.stageRestore(batch, std::move(removal.tasks));
  batch.put(applications_, applications_.prepared(std::move(removal.applications)));
  batch.put(activities_, activities_.prepared(std::move(removal.activities)));
  batch.put(courses_, courses_.prepared(std::move(removal.courses)));
  batch.commit();
}

std::string CareerStore::shelve(CareerRemoval removal) {
  // Numbers start at 1 and rise, so the first map entry is the oldest removal.
  shelf_.emplace(++shelved_, std::move(removal));
  while (shelf_.size() > kCareerShelfSize) shelf_.erase(shelf_.begin());
  return std::to_string(shelved_);
}

// Takes the removal off the shelf, so a token works once. Anything but digits is refused, as is a
// token longer than 19 characters: 19 digits fit in 64 unsigned bits, while 20 could overflow and
// wrap to another entry's number.
CareerRemoval CareerStore::unshelve(const std::string& token) {
  std::uint64_t number = 0;
  for (char c : token) {
    if (c < '0' || c > '9' || token.size() > 19) throw UserError("Could not undo.");
    number = number * 10 + static_cast<std::uint64_t>(c - '0');
  }
  const auto found = shelf_.find(number);
  if (token.empty() || found == shelf_.end()) throw UserError("Could not undo.");
  CareerRemoval removal = std::move(found->second);
  shelf_.erase(found);
  return removal;
}

}  // namespace quorbit::career
