#pragma once
#include "app/app_context.hpp"
#include "app/router.hpp"

namespace quorbit {

// format.*: what the shared inputs need, computed in the core: the input
// context (currency symbol, first day of week, today), the amount and time
// parsers, the date field's text, month grid and quick dates.
void registerFormat(Router& router, AppContext& context);

}  // namespace quorbit
