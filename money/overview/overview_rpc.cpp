/*
 * Registers the two read methods behind the Finance and Budgets pages, each of which fetches the
 * store when called and returns a page built by overview_pages.cpp.
 */
#include "money/overview/overview_rpc.hpp"

#include "app/params.hpp"
#include "money/overview/overview_pages.hpp"
#include "money/overview/overview_view_shapes.hpp"

namespace quorbit {

void registerFinanceOverview(Router& router, AppContext& context, session::StoreRef<bills::FinanceStore> store) {
  auto& session = context.session;
  // Asks the session for the store on each request. The closure, copied into both handlers, refers
  // to the session, which must therefore outlive them.
  const auto readable = [&session, store]() -> const bills::FinanceStore& {
    return session.readable(store, "Couldn't load your finances.");
  };
  router.declare(overview::viewShapes());
  // params: days (7 or 30) for the upcoming list.
  router.add("finance.overview", [=, &session](const json& params) {
    // A value in between, such as 14, is narrowed to 7 in financePage.
    const auto days = Params(params).integer("days", 7, 30).value_or(7);
    return overview::financePage(readable(), session.formatter(), static_cast<int>(days));
  });
  // params: month (`yyyy-MM`; the current month when missing).
  router.add("finance.budgets", [=, &session](const json& params) {
    return overview::budgetsPage(readable(), session.formatter(), Params(params).optionalText("month"));
  });
}

}  // namespace quorbit
