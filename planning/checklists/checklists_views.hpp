#pragma once
// The display-ready answers of the checklists screens: the page with its
// tabs, the template and run cards, the template editor, the run page, the
// repeat dialog with its preview, the dashboard card and the badge count.
// Pure reads of the store.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/settings/formatter.hpp"
#include "planning/checklists/checklists_store.hpp"

namespace quorbit::checklists {

// What every checklists view needs besides the store: formats and today.
class ChecklistsContext {
 public:
  ChecklistsContext(const ChecklistsStore& store, const Formatter& formatter);
  const ChecklistsStore& store() const { return store_; }
  const Formatter& formatter() const { return formatter_; }
  const std::string& today() const { return today_; }
  int weekStartsOn() const { return formatter_.settings().weekStartsOn == 0 ? 0 : 1; }

  std::string relativeDay(std::string_view isoDate) const;
  // "Today at 10:00" parts of an instant, in the user's zone.
  std::string dayOfInstant(std::string_view instant) const;
  std::string timeOfInstant(std::string_view instant) const;
  std::string scheduleText(const Schedule& schedule) const;

 private:
  const ChecklistsStore& store_;
  const Formatter& formatter_;
  std::string today_;
};

// tab: active | templates | history (otherwise the default); templateId
// filters the history, which sends its first `limit` runs (`shown` of `total`).
inline constexpr std::size_t kHistoryPage = 50;
nlohmann::json checklistsPage(const ChecklistsContext& context, std::string_view tab, std::string_view templateId,
                              std::size_t limit = kHistoryPage);
nlohmann::json dashboardCard(const ChecklistsContext& context);
// {inProgress}: the open runs.
nlohmann::json countsJson(const ChecklistsContext& context);
nlohmann::json templateEditor(const ChecklistsContext& context, std::string_view templateId);
nlohmann::json runPage(const ChecklistsContext& context, std::string_view runId);
nlohmann::json deleteTemplateConfirmation(const ChecklistTemplate& source);
nlohmann::json deleteRunConfirmation(const ChecklistRun& run);

// The repeat dialog: the form as it opens, and the check of a form with its
// live preview. A valid form's schedule comes from scheduleOfForm.
nlohmann::json repeatEditor(const ChecklistsContext& context, std::string_view templateId);
nlohmann::json checkRepeat(const ChecklistsContext& context, const nlohmann::json& form);
Schedule scheduleOfForm(const nlohmann::json& form);

// The notices of the scheduler: one run, several, or nothing.
std::string scheduledNotice(const std::vector<ChecklistRun>& created);
// "🎉 “Trip” done!" or "“Trip” finished with 2 items open".
std::string finishNotice(const ChecklistRun& run);
// The colour of a new template: the template count modulo 8.
std::string newTemplateColor(const ChecklistsStore& store);

}  // namespace quorbit::checklists
