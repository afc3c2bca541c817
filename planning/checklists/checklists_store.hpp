#pragma once
// The checklists module's store: templates (`checklistTemplates`) and runs
// (`checklistRuns`), the operations over them and the scheduler that starts
// repeating templates. Every change shows in memory first and is then
// written; a failed write puts back what it touched. Runs on the core thread.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/clock.hpp"
#include "core/stores/collection_store.hpp"
#include "core/stores/store_group.hpp"
#include "planning/checklists/checklist.hpp"

namespace quorbit::checklists {

// What a caller sets on a new template; the store fills in the rest.
struct TemplateInput {
  std::string name;
  std::string color = std::string(kDefaultColor);
  std::string description;
  std::vector<TemplateSection> sections;  // none: one untitled empty section
  std::optional<Schedule> schedule;
};

class ChecklistsStore : public stores::StoreGroup {
 public:
  ChecklistsStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier = nullptr);

  // Templates by `order`; runs newest started first.
  stores::ItemsView<ChecklistTemplate> templates() const { return templates_.items(); }
  stores::ItemsView<ChecklistRun> runs() const { return runs_.items(); }
  const ChecklistTemplate* findTemplate(std::string_view id) const { return templates_.find(id); }
  const ChecklistRun* findRun(std::string_view id) const { return runs_.find(id); }
  // Or "That checklist template no longer exists." / "That checklist no longer exists.".
  const ChecklistTemplate& getTemplate(std::string_view id) const { return templates_.get(id); }
  const ChecklistRun& getRun(std::string_view id) const { return runs_.get(id); }

  // ---- templates ----
  ChecklistTemplate createTemplate(TemplateInput input);
  // Only the fields present change (name, description, color, sections, schedule).
  ChecklistTemplate updateTemplate(const std::string& id, const nlohmann::json& changes);
  // Sets, replaces or (with none) removes the schedule; answers the one before.
  std::optional<Schedule> setSchedule(const std::string& id, std::optional<Schedule> schedule);
  ChecklistTemplate setPaused(const std::string& id, bool paused);
  // "… (copy)" with new ids for every section and item, and no schedule.
  ChecklistTemplate duplicateTemplate(const std::string& id);
  ChecklistTemplate deleteTemplate(const std::string& id);
  void restoreTemplate(ChecklistTemplate source);

  // ---- runs ----
  ChecklistRun startRun(const std::string& templateId, std::optional<std::string> scheduledFor = std::nullopt);
  ChecklistRun tickItem(const std::string& runId, const std::string& itemId, bool done);
  // Items already in that state keep their `doneAt`; answers the run before.
  ChecklistRun tickAll(const std::string& runId, bool done);
  // Answers the run before.
  ChecklistRun finish(const std::string& runId);
  ChecklistRun reopen(const std::string& runId);
  // Written only when the text differs.
  void setNote(const std::string& runId, const std::string& note);
  ChecklistRun deleteRun(const std::string& runId);
  // Puts a run back as it was (Undo of a delete or of ticking everything).
  void restoreRun(ChecklistRun run);

  // ---- the scheduler ----
  // Starts the due run of every repeating template (the latest due date on or
  // before today; never two of one template for one date) and moves each
  // schedule past today, in one write. Nothing while a table is not loaded
  // or while a pass is running (its own writes call it again).
  std::vector<ChecklistRun> createScheduledRuns(std::string_view today);

 private:
  ChecklistRun& changedRun(ChecklistRun& run);

  const Clock& clock_;
  stores::CollectionStore<ChecklistTemplate> templates_;
  stores::CollectionStore<ChecklistRun> runs_;
  bool scheduling_ = false;
};

}  // namespace quorbit::checklists
