#pragma once
// Bridge methods of the Finance and Budgets pages ("finance.overview",
// "finance.budgets"), read from the finance store.
#include "app/app_context.hpp"
#include "app/router.hpp"
#include "core/session/store_registry.hpp"
#include "money/bills/finance_store.hpp"

namespace quorbit {

void registerFinanceOverview(Router& router, AppContext& context, session::StoreRef<bills::FinanceStore> store);

}  // namespace quorbit
