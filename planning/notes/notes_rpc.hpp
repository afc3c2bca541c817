#pragma once
// Bridge methods of the notes module ("notes.page", "notes.save", ...).
#include "app/app_context.hpp"
#include "app/router.hpp"
#include "core/session/store_registry.hpp"
#include "planning/notes/notes_store.hpp"

namespace quorbit {

// Joins the notes store to the session's registry and the backup, and adds
// the methods; the store is handed back for the modules that link to notes.
session::StoreRef<notes::NotesStore> registerNotes(Router& router, AppContext& context);

}  // namespace quorbit
