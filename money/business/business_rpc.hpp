#pragma once
// Bridge methods of the business module ("business.overview",
// "business.startTimer", ...). Expenses link to payments of the finance store.
#include "app/app_context.hpp"
#include "app/router.hpp"
#include "core/session/store_registry.hpp"
#include "money/bills/finance_store.hpp"

namespace quorbit {

void registerBusiness(Router& router, AppContext& context, session::StoreRef<bills::FinanceStore> finance);

}  // namespace quorbit
