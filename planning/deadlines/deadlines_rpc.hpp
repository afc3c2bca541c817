#pragma once
// Bridge methods of the deadlines module ("deadlines.page", "deadlines.markDone", ...).
#include "app/app_context.hpp"
#include "app/router.hpp"
#include "core/session/store_registry.hpp"
#include "planning/notes/notes_store.hpp"
#include "planning/tasks/tasks_store.hpp"

namespace quorbit {

// Joins the deadlines store to the session's registry and the backup, and
// adds the methods; deadlines show and create linked notes and tasks.
void registerDeadlines(Router& router, AppContext& context, session::StoreRef<notes::NotesStore> notes,
                       session::StoreRef<tasks::TasksStore> tasks);

}  // namespace quorbit
