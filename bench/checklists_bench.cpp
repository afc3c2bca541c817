// Checklists figures over 50 templates (ten repeating weekly) and 20000 runs
// (40 open): the History tab, the template cards with the dashboard card, the
// badge, and one scheduler pass that starts ten due runs.
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/median_timing.hpp"
#include "core/stores/record_conventions.hpp"
#include "core/testing/temp_database.hpp"
#include "planning/checklists/checklist_rules.hpp"
#include "planning/checklists/checklists_views.hpp"

using namespace quorbit;
using namespace quorbit::checklists;
using quorbit::bench::medianMs;

namespace {

// Fills a store with templates and runs through its JSON import, then times the read views and
// finally the scheduler. Templates must be imported first, because each run is built from a stored
// template. The scheduler is timed last, since its preparation rewrites the schedules and deletes
// runs that the earlier checks count on. Each timed body checks its result and aborts on a wrong
// size, so a figure is printed only for the expected amount of work.
Schedule mondays(std::string nextDate) {
  tasks::Recurrence rule;
  rule.freq = "weekly";
  // Weekday 1 is Monday, in line with the dates passed in: 2026-03-09 and 2026-03-16 are both
  // Mondays.
  rule.weekdays = {1};
  return Schedule{rule, std::move(nextDate), 1, false};
}

}  // namespace

int main() {
  quorbit::testing::TempDatabase temp(1773144000000, "quorbit-checklists-bench");  // Tuesday 2026-03-10
  ChecklistsStore store(*temp.db, temp.clock);
  store.load(temp.key);

  nlohmann::json templates = nlohmann::json::array();
  for (int i = 0; i < 50; ++i) {
    ChecklistTemplate source;
    source.id = "template-" + std::to_string(i);
    source.name = "Checklist " + std::to_string(i);
    source.order = i + 1;
    for (int s = 0; s < 3; ++s) {
      // The first section gets an empty name and the other two are numbered.
      TemplateSection section{"s" + std::to_string(s), s ? "Section " + std::to_string(s) : "", {}};
      for (int k = 0; k < 8; ++k)
        section.items.push_back({"i" + std::to_string(s * 8 + k), "Item " + std::to_string(k)});
      source.sections.push_back(std::move(section));
    }
    // The next date lies six days after the clock's day, so none of these templates is due while
    // the views are timed.
    if (i < 10) source.schedule = mondays("2026-03-16");
    source.createdAt = source.updatedAt = "2016-03-01T00:00:00.000Z";
    templates.push_back(templateSchema().toJson(source));
  }
  store.importJson("checklistTemplates", templates);

  nlohmann::json runs = nlohmann::json::array();
  for (int i = 0; i < 20000; ++i) {
    // Runs go round the templates, 400 for each, and start 15,000,000 ms (4 hours 10 minutes)
    // apart, which spreads them over about nine and a half years. The 64-bit cast is needed
    // because the product passes the int range after the first 143 runs.
    ChecklistRun run =
        runFromTemplate(store.getTemplate("template-" + std::to_string(i % 50)), "run-" + std::to_string(i),
                        stores::isoTimestamp(1457000000000 + std::int64_t(i) * 15000000), std::nullopt);
    // n runs on across the sections, so the 24 items form one series. In each run 16 items are
    // done and 8 are not, and adding i shifts which ones.
    int n = 0;
    for (auto& section : run.sections)
      for (auto& item : section.items) item.done = (n++ + i) % 3 != 0;
    // The last 40 runs get no done status and no completion time. Finished runs still hold
    // unticked items, because the status is set apart from them.
    if (i < 19960) {
      run.status = "done";
      run.completedAt = stores::isoTimestamp(1457000000000 + std::int64_t(i) * 15000000 + 3600000);
    }
    runs.push_back(runSchema().toJson(run));
  }
  store.importJson("checklistRuns", runs);

  Settings settings;
  Formatter formatter(settings, temp.clock);
  // Works on run-19999, one of the 40 runs left open, so the history total checked below stays at
  // 19960.
  const auto tick = [&] { store.tickAll("run-19999", true); };
  std::printf("checklists.history_tab: %.2f ms\n",
              medianMs(
                  [&] {
                    const auto page = checklistsPage(ChecklistsContext(store, formatter), "history", "");
                    // The total counts every finished run, while the list holds one page of them.
                    if (page["total"] != 19960 || page["runs"].size() != kHistoryPage) std::abort();
                  },
                  tick));
  std::printf("checklists.cards: %.2f ms\n", medianMs(
                                                 [&] {
                                                   // The page and the card share one context here, so
                                                   // building it is counted once per call.
                                                   const ChecklistsContext context(store, formatter);
                                                   const auto page = checklistsPage(context, "templates", "");
                                                   const auto card = dashboardCard(context);
                                                   if (page["templates"].size() != 50 || card["runs"].size() != 4)
                                                     std::abort();
                                                 },
                                                 tick));
  std::printf("checklists.badge: %.2f ms\n",
              medianMs(
                  [&] {
                    if (countsJson(ChecklistsContext(store, formatter))["inProgress"] < 40) std::abort();
                  },
                  tick));
  // Each pass finds the ten weekly templates due again, their last runs gone
  // (both undone untimed).
  std::vector<ChecklistRun> created;
  const auto dueAgain = [&] {
    // On the first call created is still empty and nothing is deleted.
    for (const auto& run : created) store.deleteRun(run.id);
    // Puts the date back to the Monday before the clock's day, so the pass for 2026-03-10 finds
    // all ten due.
    for (int i = 0; i < 10; ++i) store.setSchedule("template-" + std::to_string(i), mondays("2026-03-09"));
  };
  std::printf("checklists.scheduler_pass: %.2f ms\n", medianMs(
                                                          [&] {
                                                            // Kept outside the lambda so that dueAgain can
                                                            // delete exactly these runs before the next pass.
                                                            created = store.createScheduledRuns("2026-03-10");
                                                            if (created.size() != 10) std::abort();
                                                          },
                                                          dueAgain));
}
