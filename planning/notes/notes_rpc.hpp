#pragma once
// Bridge methods of the notes module ("notes.page", "notes.save", ...).
#include "app/app_context.hpp"
#include "app/router.hpp"

namespace quorbit {

// Joins the notes store to the session's registry and the backup, and adds the methods.
void registerNotes(Router& router, AppContext& context);

}  // namespace quorbit
