/*
 * Holds templates and runs in two collections over one database and carries out the changes to
 * them. Most operations check that the collection is unlocked, copy the record, edit and stamp the
 * copy, and commit it, so an error on the way leaves the stored record as it was. Ticks, notes and
 * status live in the run and never touch its template. createScheduledRuns works across both
 * collections: it starts the due runs and moves the schedules in one batch.
 */
#include "planning/checklists/checklists_store.hpp"

#include <set>
#include <utility>

#include "core/errors.hpp"
#include "core/stores/batch.hpp"
#include "core/stores/record_conventions.hpp"
#include "planning/checklists/checklist_rules.hpp"

namespace quorbit::checklists {
namespace {

// createdAt decides between templates that have the same `order`.
stores::SortOrder<ChecklistTemplate> templateOrder() {
  return {stores::asc(&ChecklistTemplate::order), stores::asc(&ChecklistTemplate::createdAt)};
}
stores::SortOrder<ChecklistRun> runOrder() { return {stores::desc(&ChecklistRun::startedAt)}; }

// Passes each item by mutable reference, so `visit` edits the caller's copy in place. It must not
// add or remove items, as the loops are still walking the vectors.
template <class Section>
void eachItem(std::vector<Section>& sections, const auto& visit) {
  for (auto& section : sections)
    for (auto& item : section.items) visit(item);
}

}  // namespace

ChecklistsStore::ChecklistsStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier)
    : StoreGroup(database),
      clock_(clock),
      templates_(database, "checklistTemplates", templateSchema(), templateOrder(), notifier),
      runs_(database, "checklistRuns", runSchema(), runOrder(), notifier) {
  join(templates_);
  join(runs_);
}

// ---- templates ----

ChecklistTemplate ChecklistsStore::createTemplate(TemplateInput input) {
  templates_.requireUnlocked();
  ChecklistTemplate created;
  created.id = stores::newId();
  created.name = std::move(input.name);
  created.color = std::move(input.color);
  created.description = std::move(input.description);
  created.sections = std::move(input.sections);
  if (created.sections.empty()) created.sections.push_back(TemplateSection{stores::newId(), "", {}});
  created.schedule = std::move(input.schedule);
  stores::stampCreated(created, clock_);
  // Checked before an order is taken and before the commit, so refused input writes nothing.
  templateSchema().validateInput(created);
  created.order = templates_.nextOrder(&ChecklistTemplate::order);
  templates_.commit({created}, {});
  return created;
}

ChecklistTemplate ChecklistsStore::updateTemplate(const std::string& id, const nlohmann::json& changes) {
  templates_.requireUnlocked();
  // templateInputKeys names the fields a caller may change, which keeps things like the id out of
  // reach of `changes`.
  ChecklistTemplate changed = templateSchema().merge(getTemplate(id), changes, templateInputKeys());
  stores::stampUpdated(changed, clock_);
  templates_.commit({changed}, {});
  return changed;
}

std::optional<Schedule> ChecklistsStore::setSchedule(const std::string& id, std::optional<Schedule> schedule) {
  templates_.requireUnlocked();
  ChecklistTemplate changed = getTemplate(id);
  // Puts the new schedule in and takes the old one out in a single step; an empty optional removes
  // the schedule.
  std::optional<Schedule> before = std::exchange(changed.schedule, std::move(schedule));
  stores::stampUpdated(changed, clock_);
  templateSchema().validate(changed);
  templates_.commit({changed}, {});
  return before;
}

ChecklistTemplate ChecklistsStore::setPaused(const std::string& id, bool paused) {
  templates_.requireUnlocked();
  ChecklistTemplate changed = getTemplate(id);
  // Without a schedule there is nothing to pause: no write and no new updatedAt.
  if (!changed.schedule) return changed;
  changed.schedule->paused = paused;
  stores::stampUpdated(changed, clock_);
  templates_.commit({changed}, {});
  return changed;
}

ChecklistTemplate ChecklistsStore::duplicateTemplate(const std::string& id) {
  const ChecklistTemplate& source = getTemplate(id);
  // `source` refers to a record inside the collection. Everything needed is copied here, before
  // createTemplate commits and may move the records.
  TemplateInput input{copyName(source.name), source.color, source.description, source.sections, std::nullopt};
  for (auto& section : input.sections) {
    section.id = stores::newId();
    for (auto& item : section.items) item.id = stores::newId();
  }
  return createTemplate(std::move(input));
}

ChecklistTemplate ChecklistsStore::deleteTemplate(const std::string& id) {
  templates_.requireUnlocked();
  // Copied before the commit, which takes away the record the reference points to. Runs started
  // from the template stay.
  ChecklistTemplate removed = getTemplate(id);
  templates_.commit({}, {id});
  return removed;
}

void ChecklistsStore::restoreTemplate(ChecklistTemplate source) { templates_.put(std::move(source)); }

// ---- runs ----

ChecklistRun& ChecklistsStore::changedRun(ChecklistRun& run) {
  // Last step of most run edits. `run` is the caller's own copy, stamped in place; the reference
  // returned is to that copy, so callers must answer by value.
  stores::stampUpdated(run, clock_);
  runs_.commit({run}, {});
  return run;
}

ChecklistRun ChecklistsStore::startRun(const std::string& templateId, std::optional<std::string> scheduledFor) {
  runs_.requireUnlocked();
  // A run started by hand has no scheduledFor, so it doesn't stop the scheduler from starting one
  // for the same day.
  ChecklistRun run =
      runFromTemplate(getTemplate(templateId), stores::newId(), stores::nowIso(clock_), std::move(scheduledFor));
  runSchema().validate(run);
  runs_.commit({run}, {});
  return run;
}

ChecklistRun ChecklistsStore::tickItem(const std::string& runId, const std::string& itemId, bool done) {
  runs_.requireUnlocked();
  ChecklistRun run = getRun(runId);
  const std::string now = stores::nowIso(clock_);
  bool found = false;
  eachItem(run.sections, [&](RunItem& item) {
    if (item.id != itemId) return;
    found = true;
    item.done = done;
    // Ticking an item that is already done gives it a new time, unlike tickAll, which skips it.
    item.doneAt = done ? std::optional<std::string>(now) : std::nullopt;
  });
  // Thrown before changedRun, so an unknown item leaves the run unwritten.
  if (!found) throw UserError("That item is no longer on the checklist.");
  return changedRun(run);
}

ChecklistRun ChecklistsStore::tickAll(const std::string& runId, bool done) {
  runs_.requireUnlocked();
  ChecklistRun before = getRun(runId);
  ChecklistRun run = before;
  const std::string now = stores::nowIso(clock_);
  eachItem(run.sections, [&](RunItem& item) {
    if (item.done == done) return;
    item.done = done;
    item.doneAt = done ? std::optional<std::string>(now) : std::nullopt;
  });
  changedRun(run);
  return before;
}

ChecklistRun ChecklistsStore::finish(const std::string& runId) {
  runs_.requireUnlocked();
  ChecklistRun before = getRun(runId);
  ChecklistRun run = before;
  run.status = "done";
  run.completedAt = stores::nowIso(clock_);
  // Reuses the completion time so that both fields agree; changedRun would read the clock again.
  run.updatedAt = *run.completedAt;
  runs_.commit({run}, {});
  return before;
}

ChecklistRun ChecklistsStore::reopen(const std::string& runId) {
  runs_.requireUnlocked();
  ChecklistRun run = getRun(runId);
  run.status = "open";
  run.completedAt.reset();
  return changedRun(run);
}

void ChecklistsStore::setNote(const std::string& runId, const std::string& note) {
  runs_.requireUnlocked();
  ChecklistRun run = getRun(runId);
  // Also keeps updatedAt from moving when the same text is saved again.
  if (run.note == note) return;
  run.note = note;
  runSchema().validate(run);
  changedRun(run);
}

ChecklistRun ChecklistsStore::deleteRun(const std::string& runId) {
  runs_.requireUnlocked();
  ChecklistRun removed = getRun(runId);
  runs_.commit({}, {runId});
  return removed;
}

void ChecklistsStore::restoreRun(ChecklistRun run) { runs_.put(std::move(run)); }

// ---- the scheduler ----

std::vector<ChecklistRun> ChecklistsStore::createScheduledRuns(std::string_view today) {
  if (scheduling_ || templates_.status() != stores::StoreStatus::Ready || runs_.status() != stores::StoreStatus::Ready)
    return {};
  scheduling_ = true;
  // Clears the flag on every way out, an exception from the commit included. Left set, it would
  // turn each later pass into an empty one.
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{scheduling_};

  // Pairs of template id and due date that already have a run. Finished runs count, deleted ones
  // don't.
  std::set<std::pair<std::string, std::string>> existing;
  for (const ChecklistRun& run : runs_.items())
    if (run.templateId && run.scheduledFor) existing.emplace(*run.templateId, *run.scheduledFor);

  const std::string now = stores::nowIso(clock_);
  std::vector<ChecklistRun> created;
  std::vector<ChecklistTemplate> changed;
  for (const ChecklistTemplate& source : templates_.items()) {
    if (!source.schedule) continue;
    auto step = catchUp(*source.schedule, today);
    if (!step) continue;
    // emplace looks up and records at once. If the pair for 2026-03-10 is already there, no second
    // run starts, but the schedule below still moves on.
    if (existing.emplace(source.id, step->due).second)
      created.push_back(runFromTemplate(source, stores::newId(), now, step->due));
    ChecklistTemplate moved = source;
    moved.schedule = std::move(step->next);
    moved.updatedAt = now;
    changed.push_back(std::move(moved));
  }
  // Every created run comes with a moved template, so an empty `changed` means no runs either.
  if (changed.empty()) return {};
  // One batch for both tables: a schedule moved without its run would lose that date for good. It
  // comes after the loop, so the templates aren't changed while they are being walked.
  stores::Batch batch(database());
  batch.put(runs_, runs_.prepared(created));
  batch.put(templates_, templates_.prepared(std::move(changed)));
  batch.commit();
  return created;
}

}  // namespace quorbit::checklists
