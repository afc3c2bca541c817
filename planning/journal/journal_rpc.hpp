#pragma once
// Bridge methods of the journal module ("journal.page", "journal.save", ...).
#include "app/app_context.hpp"
#include "app/router.hpp"

namespace quorbit {

// Joins the journal store to the session's registry and adds the methods.
void registerJournal(Router& router, AppContext& context);

}  // namespace quorbit
