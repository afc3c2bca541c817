#pragma once
// Bridge methods of the vehicles module ("vehicles.page", "vehicles.saveLogForm", ...).
#include "app/app_context.hpp"
#include "app/router.hpp"
#include "core/session/store_registry.hpp"
#include "money/bills/finance_store.hpp"

namespace quorbit {

// Joins the vehicles store to the session's registry and the backup, and
// adds the methods; linked bills are read from the finance store.
void registerVehicles(Router& router, AppContext& context, session::StoreRef<bills::FinanceStore> finance);

}  // namespace quorbit
