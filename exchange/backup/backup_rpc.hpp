#pragma once
#include "app/app_context.hpp"
#include "app/router.hpp"

namespace quorbit {

// backup.*: make a backup, read, unlock, preview and import a file, undo the
// import, the reminder; and the collections tasks and lists join.
void registerBackup(Router& router, AppContext& context);

}  // namespace quorbit
