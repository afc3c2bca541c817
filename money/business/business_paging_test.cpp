// The long business lists answer a page at a time: the first `limit` rows in
// the list's own order, a larger limit continuing where the smaller stopped,
// and every total and count still over all the records (a week of the time
// list cut by the page keeps its whole-week total).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/formatter.hpp"
#include "core/settings/settings.hpp"
#include "money/business/business_fixture.hpp"
#include "money/business/business_views.hpp"
#include "money/business/invoice_views.hpp"

using namespace quorbit;
using namespace quorbit::business;
using nlohmann::json;

namespace {

class BusinessPaging : public business::testing::BusinessStoreTest {
 protected:
  BusinessView view() const { return BusinessView(*store, formatter); }
  std::string week(const char* firstDay) const { return "Week of " + formatter.formatDate(firstDay); }

  Settings settings;  // weeks start on Monday
  Formatter formatter{settings, clock};
};

// "title total rows" per drawn week.
std::vector<std::string> businessWeeksOf(const json& page) {
  std::vector<std::string> out;
  for (const json& group : page["groups"])
    out.push_back(group["title"].get<std::string>() + " " + group["total"].get<std::string>() + " " +
                  std::to_string(group["rows"].size()));
  return out;
}

std::vector<std::string> businessRowIds(const json& rows) {
  std::vector<std::string> out;
  for (const json& row : rows) out.push_back(row["id"]);
  return out;
}

std::vector<std::string> businessTimeIds(const json& page) {
  std::vector<std::string> out;
  for (const json& group : page["groups"])
    for (const json& row : group["rows"]) out.push_back(row["id"]);
  return out;
}

// The first page's rows start the next one, in the same order.
void expectBusinessPageContinues(const std::vector<std::string>& first, const std::vector<std::string>& next) {
  ASSERT_LE(first.size(), next.size());
  EXPECT_EQ(first, std::vector<std::string>(next.begin(), next.begin() + static_cast<std::ptrdiff_t>(first.size())));
}

TEST_F(BusinessPaging, TheTimeListDrawsAPageOfEntriesAndCutWeeksKeepTheirWholeTotal) {
  // Three weeks (Monday starts), six entries, newest first in the list.
  for (const auto& [date, minutes] : std::vector<std::pair<const char*, int>>{{"2026-03-11", 60},
                                                                              {"2026-03-10", 30},
                                                                              {"2026-03-09", 45},
                                                                              {"2026-03-06", 120},
                                                                              {"2026-03-03", 20},
                                                                              {"2026-02-24", 10}})
    hours(std::nullopt, date, minutes);
  const std::string march9 = week("2026-03-09"), march2 = week("2026-03-02"), feb23 = week("2026-02-23");
  struct Case {
    std::size_t limit;
    std::vector<std::string> weeks;
  };
  const Case cases[] = {
      {1, {march9 + " 2:15 h 1"}},
      {3, {march9 + " 2:15 h 3"}},
      {4, {march9 + " 2:15 h 3", march2 + " 2:20 h 1"}},
      {5, {march9 + " 2:15 h 3", march2 + " 2:20 h 2"}},
      {6, {march9 + " 2:15 h 3", march2 + " 2:20 h 2", feb23 + " 0:10 h 1"}},
      {50, {march9 + " 2:15 h 3", march2 + " 2:20 h 2", feb23 + " 0:10 h 1"}},
  };
  const json everything = timePage(view(), "2026-03-02", 50);
  for (const auto& c : cases) {
    SCOPED_TRACE("limit " + std::to_string(c.limit));
    const json page = timePage(view(), "2026-03-02", c.limit);
    EXPECT_EQ(businessWeeksOf(page), c.weeks);
    EXPECT_EQ(page["shown"], std::min<std::size_t>(c.limit, 6));
    EXPECT_EQ(page["total"], 6);
    expectBusinessPageContinues(businessTimeIds(page), businessTimeIds(everything));
    // The timesheet is one week of all the entries, whatever the list draws.
    EXPECT_EQ(page["timesheet"], everything["timesheet"]);
    EXPECT_EQ(page["timesheet"]["footer"]["total"], "2:20");
  }
}

TEST_F(BusinessPaging, TheInvoiceListPagesEachFilterWhileItsSumsCoverEveryInvoice) {
  const Client acme = client("Acme");
  // Three drafts; six issued long ago (each 100,00 plus 21 % BTW), two of them
  // paid, so four still sent and overdue.
  for (int i = 0; i < 3; ++i) store->createDraft("2026-01-05", acme.id, {line(1, 5000)});
  std::vector<std::string> issued;
  for (int i = 0; i < 6; ++i)
    issued.push_back(store->issue(store->createDraft("2020-01-06", acme.id, {line(1, 10000)}).id).id);
  for (int i = 0; i < 2; ++i) store->setPaid(issued[static_cast<std::size_t>(i)], "2020-01-10");

  struct Case {
    const char* filter;
    std::size_t limit, shown, total;
  };
  const Case cases[] = {
      {"all", 2, 2, 9},    {"all", 9, 9, 9},  {"open", 3, 3, 4}, {"open", 50, 4, 4},
      {"drafts", 1, 1, 3}, {"paid", 1, 1, 2}, {"paid", 2, 2, 2},
  };
  const json first = invoicesPage(view(), "all", 50);
  EXPECT_EQ(first["subtitle"], formatter.formatMoney(4 * 12100) + " open · 4 overdue");
  EXPECT_EQ(first["filters"][1]["label"], "Open (4)");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.filter) + " limit " + std::to_string(c.limit));
    const json page = invoicesPage(view(), c.filter, c.limit);
    EXPECT_EQ(page["rows"].size(), c.shown);
    EXPECT_EQ(page["shown"], c.shown);
    EXPECT_EQ(page["total"], c.total);
    EXPECT_EQ(page["subtitle"], first["subtitle"]);
    EXPECT_EQ(page["filters"], first["filters"]);
    EXPECT_TRUE(page["empty"].is_null());
    expectBusinessPageContinues(businessRowIds(page["rows"]),
                                businessRowIds(invoicesPage(view(), c.filter, 50)["rows"]));
  }
  // A filter that keeps nothing still says so, and counts nothing.
  store->setPaid(issued[0], std::nullopt);
  store->setPaid(issued[1], std::nullopt);
  const json none = invoicesPage(view(), "paid", 1);
  EXPECT_EQ(none["empty"]["title"], "Nothing here");
  EXPECT_EQ(none["total"], 0);
}

TEST_F(BusinessPaging, TheExpenseListDrawsAPageInItsOrder) {
  const json nothing = expensesPage(view(), 2);
  EXPECT_EQ(nothing["empty"]["title"], "No business expenses yet");
  EXPECT_EQ(nothing["shown"], 0);
  EXPECT_EQ(nothing["total"], 0);

  for (const char* date : {"2026-03-01", "2026-03-03", "2026-03-02"})
    store->saveExpense("", {{"date", date}, {"supplier", date}, {"amountCents", 1210}, {"btwCents", 210}});
  const json page = expensesPage(view(), 2);
  EXPECT_TRUE(page["empty"].is_null());
  EXPECT_EQ(page["rows"][0]["title"], "2026-03-03");
  EXPECT_EQ(page["rows"][1]["title"], "2026-03-02");
  EXPECT_EQ(page["shown"], 2);
  EXPECT_EQ(page["total"], 3);
  const json next = expensesPage(view(), 4);
  EXPECT_EQ(next["shown"], 3);
  expectBusinessPageContinues(businessRowIds(page["rows"]), businessRowIds(next["rows"]));
}

}  // namespace
