#pragma once
#include "app/app_context.hpp"
#include "app/router.hpp"

namespace quorbit {

// exports.*: the SQLite file, the CSV files of each module and the calendar
// file, each made by the core and saved by the page.
void registerExports(Router& router, AppContext& context);

}  // namespace quorbit
