#pragma once
// Runs the checklist scheduler in the core, whatever page is shown: once both
// tables are loaded, when a template changes (a write here or a sync pull,
// which may move a next date or a pause) and on the `today` roll-over. Each
// trigger posts one pass to the core loop; its notices go to every page as
// `notice` events.
#include "app/app_context.hpp"
#include "core/session/store_registry.hpp"
#include "planning/checklists/checklists_store.hpp"

namespace quorbit::checklists {

inline constexpr const char* kSchedulerFailed = "Could not create your scheduled checklists.";

void runSchedulerInCore(AppContext& context, session::StoreRef<ChecklistsStore> store);

}  // namespace quorbit::checklists
