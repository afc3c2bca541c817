#pragma once
// Bridge methods of the bills module ("bills.page", "bills.markPaid", ...).
#include "app/app_context.hpp"
#include "app/router.hpp"
#include "core/session/store_registry.hpp"
#include "money/bills/finance_store.hpp"

namespace quorbit {

// Joins the finance store to the session's registry (seeding the default
// categories after load), adds the methods, and hands the store to the
// finance overview's methods.
session::StoreRef<bills::FinanceStore> registerBills(Router& router, AppContext& context);

}  // namespace quorbit
