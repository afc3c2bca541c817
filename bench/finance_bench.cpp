// Finance figures over 300 bills and 60000 payments (twenty years): the
// Finance page, the Budgets page and one keystroke of the Bills search, each
// as its screen asks for it, after a change so nothing derived is reused.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <random>
#include <vector>

#include "core/dates/calendar_date.hpp"
#include "core/testing/temp_database.hpp"
#include "money/bills/bills_pages.hpp"
#include "money/overview/overview_pages.hpp"

using namespace quorbit;
using namespace quorbit::bills;

namespace {

// CPU time of this thread (the core thread's work), so other programs on a
// busy machine do not count.
double threadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

template <class F>
double medianMs(F&& run, const std::function<void()>& before) {
  std::vector<double> times;
  for (int i = 0; i < 15; ++i) {
    before();
    const double start = threadMs();
    run();
    times.push_back(threadMs() - start);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main() {
  quorbit::testing::TempDatabase temp(1773144000000, "quorbit-finance-bench");  // 2026-03-10
  const std::string today = "2026-03-10";
  FinanceStore store(*temp.db, temp.clock);
  store.load(temp.key);
  store.seedDefaultCategories();
  std::vector<std::string> categoryIds;
  for (const auto& c : store.categories()) categoryIds.push_back(c.id);

  std::mt19937 random(11);
  const char* frequencies[] = {"monthly", "weekly", "quarterly", "yearly", "biweekly", "halfyearly"};
  const char* words[] = {"Rent", "Energie", "Café", "Insurance", "Phone", "Crème", "Gym", "Water", "Tax", "Stream"};
  std::vector<Bill> bills;
  for (int i = 0; i < 300; ++i) {
    Bill bill;
    bill.id = "bill-" + std::to_string(i);
    bill.name = std::string(words[random() % 10]) + " " + std::to_string(i);
    bill.kind = i % 4 == 0 ? "subscription" : "bill";
    bill.amountCents = 500 + static_cast<std::int64_t>(random() % 200000);
    if (i % 5 != 0) bill.categoryId = categoryIds[random() % categoryIds.size()];
    bill.frequency = frequencies[random() % 6];
    bill.nextDueDate = addDays(today, static_cast<int>(random() % 120) - 30);
    bill.anchorDay = anchorDayFor(bill);
    bill.notes = i % 3 == 0 ? "Contract 12345, cancel before June" : "";
    bill.paymentMethod = i % 2 == 0 ? "Direct debit" : "";
    bill.active = i % 17 != 0;
    bill.createdAt = bill.updatedAt = "2026-01-01T00:00:00.000Z";
    bills.push_back(std::move(bill));
  }
  std::vector<Payment> payments;
  for (int i = 0; i < 60000; ++i) {
    const Bill& bill = bills[static_cast<std::size_t>(i) % bills.size()];
    Payment p;
    p.id = "pay-" + std::to_string(i);
    p.billId = bill.id;
    p.billName = bill.name;
    p.categoryId = bill.categoryId;
    p.amountCents = bill.amountCents;
    p.dueDate = addDays(today, -static_cast<int>(random() % 7300));
    p.paidDate = p.dueDate;
    p.createdAt = "2026-01-01T00:00:00.000Z";
    payments.push_back(std::move(p));
  }
  store.importData(bills, payments, {});

  Settings settings;
  Formatter formatter(settings, temp.clock);
  // A paused bill resumed elsewhere: every figure is made afresh.
  bool active = true;
  const auto change = [&] {
    active = !active;
    store.updateBill("bill-1", {{"active", active}});
  };
  const auto print = [](const char* name, double ms) { std::printf("finance.%s: %.2f ms\n", name, ms); };
  print("overview_view", medianMs([&] { overview::financePage(store, formatter, 7); }, change));
  print("budgets_view", medianMs([&] { overview::budgetsPage(store, formatter, ""); }, change));
  const auto search = [&] {
    const BillRows rows(store, formatter);
    billsPage(store, rows, {"cafe", "", "", false});
  };
  print("bills_search_first", medianMs(search, change));
  // A further keystroke reuses each bill's last payment found for the first.
  print("bills_search", medianMs(search, [] {}));
  return 0;
}
