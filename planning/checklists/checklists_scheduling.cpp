/*
 * Turns template changes and day roll-overs into scheduler passes on the core loop and publishes
 * what each pass did. The triggers share the `queued` flag: the first posts a pass, later ones do
 * nothing until that pass starts.
 */
#include "planning/checklists/checklists_scheduling.hpp"

#include <algorithm>
#include <atomic>
#include <memory>

#include "planning/checklists/checklists_views.hpp"

namespace quorbit::checklists {

void runSchedulerInCore(AppContext& context, session::StoreRef<ChecklistsStore> store) {
  // Many triggers in a row (a load notifies per table) make one pass.
  auto queued = std::make_shared<std::atomic<bool>>(false);
  auto pass = [&context, store, queued] {
    // Cleared before the work, so a trigger that arrives during the pass, even from its own write,
    // queues another one and is not lost.
    queued->store(false);
    ChecklistsStore* current = store.get();
    if (!current || current->status() != stores::StoreStatus::Ready) return;
    try {
      const auto created = current->createScheduledRuns(context.session.formatter().todayIso());
      if (!created.empty()) context.events.publish(noticeEvent("success", scheduledNotice(created)));
    } catch (const std::exception&) {
      context.events.publish(noticeEvent("error", kSchedulerFailed));
    }
  };
  auto trigger = [&context, queued, pass] {
    if (queued->exchange(true)) return;
    context.loop.post(pass);
  };
  context.session.notifier().addListener([trigger](const std::vector<std::string>& tables) {
    // Changes to runs alone, such as ticks, start no pass.
    if (std::find(tables.begin(), tables.end(), "checklistTemplates") != tables.end()) trigger();
  });
  context.events.subscribe([trigger](const nlohmann::json& event) {
    if (event.value("event", "") == "today") trigger();
  });
}

}  // namespace quorbit::checklists
