#pragma once
// Bridge methods of the command palette: "palette.search" answers the whole
// palette for a query, "palette.run" runs an entry's core operation (creating
// from the typed text, and the Undo of that).
#include "app/app_context.hpp"
#include "app/router.hpp"

namespace quorbit {

void registerPalette(Router& router, AppContext& context);

}  // namespace quorbit
