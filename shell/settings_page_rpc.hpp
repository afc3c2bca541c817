#pragma once
#include "app/app_context.hpp"
#include "app/router.hpp"

namespace quorbit {

// The settings page's own answers: its notes and counts, "Clear all data"
// and its undo.
void registerSettingsPage(Router& router, AppContext& context);

}  // namespace quorbit
