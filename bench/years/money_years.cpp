// Money records for the years fixture: bills with their payments, a
// freelancer's books (clients, time, invoices, expenses) and the wishlist.
#include "bench/years/money_years.hpp"

#include <algorithm>
#include <cstdint>

namespace quorbit::bench {

using nlohmann::json;

// Generates the money side of the fixture in three independent makers, which write bills and
// payments, a freelancer's books, and wishes into the shared YearsData. Parents such as
// categories, bills and clients are added first, and later records rebuild their ids from prefix
// and index. Some records also copy a parent's name or amount, worked out again with the same
// formula, so such a formula has to change in both places. Position in the loop stands for time,
// as spreadDay turns the index into a day.
void makeBillsYears(YearsData& data) {
  for (int i = 0; i < 10; ++i)
    data.add("categories", {{"id", YearsData::id("category", i)},
                            {"name", "Category " + std::to_string(i + 1)},
                            {"budgetCents", 20000},
                            {"order", i + 1},
                            {"createdAt", YearsData::instant(data.firstDay(), i)}});
  constexpr int kBills = 25;
  // Next due dates fall on the 25 days after the last day, so no bill is overdue. The last five
  // bills are inactive, yet they still get payments below.
  for (int i = 0; i < kBills; ++i)
    data.add("bills", {{"id", YearsData::id("bill", i)},
                       {"name", "Bill " + std::to_string(i + 1)},
                       {"kind", i % 3 == 0 ? "subscription" : "bill"},
                       {"amountCents", 1000 + i * 731},
                       {"categoryId", YearsData::id("category", i % 10)},
                       {"frequency", "monthly"},
                       {"nextDueDate", YearsData::day(data.lastDay() + 1 + i)},
                       {"active", i < 20},
                       {"createdAt", YearsData::instant(data.firstDay(), i)}});
  const int payments = data.count(300);
  for (int i = 0; i < payments; ++i) {
    const DayNumber day = data.spreadDay(i, payments);
    const int bill = i % kBills;
    // Payments repeat the bill's name, category and amount from the formulas above. Payment 57
    // belongs to bill 7 and so carries "Bill 8", category 7 and 1000 + 7 * 731 = 6117 cents.
    data.add("payments", {{"id", YearsData::id("payment", i)},
                          {"billId", YearsData::id("bill", bill)},
                          {"billName", "Bill " + std::to_string(bill + 1)},
                          {"categoryId", YearsData::id("category", bill % 10)},
                          {"amountCents", 1000 + bill * 731},
                          {"dueDate", YearsData::day(day)},
                          {"paidDate", YearsData::day(day)},
                          {"createdAt", YearsData::instant(day, i)}});
  }
}

void makeBusinessYears(YearsData& data) {
  data.add("bizProfile", {{"id", "profile"},
                          {"companyName", "Years Studio"},
                          {"btwRates", {21, 9, 0}},
                          {"defaultHourlyRateCents", 9500},
                          {"createdAt", YearsData::instant(data.firstDay(), 0)}});
  const int clients = data.count(5);
  // All but the ten newest clients are archived; with ten or fewer, none is.
  for (int i = 0; i < clients; ++i)
    data.add("bizClients", {{"id", YearsData::id("client", i)},
                            {"name", "Client " + std::to_string(i + 1)},
                            {"hourlyRateCents", 8000 + i * 100},
                            {"archived", i < clients - 10},
                            {"createdAt", YearsData::instant(data.spreadDay(i, clients), i)}});
  const int entries = data.count(800);
  for (int i = 0; i < entries; ++i) {
    const DayNumber day = data.spreadDay(i, entries);
    // The client index scales with the entry's place in the period, so work moves from client to
    // client in the order they were added. With 100 clients and 16,000 entries, entry 8000 belongs
    // to client 50, who also joined about half way. Minutes run from 30 to 240.
    data.add("bizTimeEntries", {{"id", YearsData::id("time", i)},
                                {"clientId", YearsData::id("client", i * clients / entries)},
                                {"project", "Project " + std::to_string(i % 7)},
                                {"description", "Work on the thing, part " + std::to_string(i)},
                                {"date", YearsData::day(day)},
                                {"minutes", 30 + (i % 8) * 30},
                                {"billable", i % 5 != 0},
                                {"createdAt", YearsData::instant(day, i)}});
  }
  const int invoices = data.count(400);
  // Holds the last invoice sequence used per calendar year. A new year's entry starts at zero, so
  // its first invoice gets 1.
  std::map<std::string, int> sequences;
  for (int i = 0; i < invoices; ++i) {
    const DayNumber day = data.spreadDay(i, invoices);
    const std::string issued = YearsData::day(day);
    const int sequence = ++sequences[issued.substr(0, 4)];
    char number[16];
    // Pads the sequence to three digits, as in 2019-007. With a four-digit year the buffer has
    // room for any positive 32-bit sequence: 4 + 1 + 10 characters and the terminator make 16.
    std::snprintf(number, sizeof number, "%s-%03d", issued.substr(0, 4).c_str(), sequence);
    const bool recent = day > data.lastDay() - 60;
    // The extra pair of braces around the line item makes "lines" an array holding one object. The
    // client name repeats the index expression of clientId, so the two must stay the same.
    json invoice = {{"id", YearsData::id("invoice", i)},
                    {"number", number},
                    {"year", std::stoi(issued.substr(0, 4))},
                    {"sequence", sequence},
                    {"clientId", YearsData::id("client", i * clients / invoices)},
                    {"clientName", "Client " + std::to_string(i * clients / invoices + 1)},
                    {"issueDate", issued},
                    {"dueDate", YearsData::day(day + 14)},
                    {"lines", {{{"id", "line-1"}, {"description", "Work"}, {"quantity", 8}, {"unitPriceCents", 9500}}}},
                    {"status", recent ? "sent" : "paid"},
                    {"sentAt", YearsData::instant(day, i)},
                    {"createdAt", YearsData::instant(day, i)}};
    // Paid invoices are at least 60 days old, so payment on day 10 falls before both the due date
    // and the last day. Unpaid ones have no paidDate key.
    if (!recent) invoice["paidDate"] = YearsData::day(day + 10);
    data.add("bizInvoices", std::move(invoice));
  }
  const int expenses = data.count(800);
  for (int i = 0; i < expenses; ++i) {
    const DayNumber day = data.spreadDay(i, expenses);
    const int cents = 500 + (i % 50) * 137;
    // The amount includes the 21 percent, so the share is taken out as 21/121 and rounded down:
    // 637 cents contain 13377 / 121 = 110.
    data.add("bizExpenses", {{"id", YearsData::id("expense", i)},
                             {"date", YearsData::day(day)},
                             {"supplier", "Supplier " + std::to_string(i % 40)},
                             {"description", "Supplies " + std::to_string(i)},
                             {"category", i % 2 ? "Office" : "Travel"},
                             {"amountCents", cents},
                             {"btwCents", cents * 21 / 121},
                             {"btwRate", 21},
                             {"createdAt", YearsData::instant(day, i)}});
  }
}

void makeWishlistYears(YearsData& data) {
  // A dozen wishes a year: most bought or dropped within months, this year's
  // still wanted, some saved towards.
  constexpr const char* kPriorities[] = {"high", "medium", "low"};
  constexpr const char* kCategories[] = {"Home", "Hobby", "Tech", "Garden"};
  const int wishes = data.count(12);
  for (int i = 0; i < wishes; ++i) {
    const DayNumber added = data.spreadDay(i, wishes);
    // Every tenth wish stays wanted however old it is. Dropped is tested after that, so it never
    // overlaps with wanted, and whatever is left counts as bought.
    const bool wanted = added > data.lastDay() - 365 || i % 10 == 0;
    const bool dropped = !wanted && i % 4 == 1;
    const std::int64_t price = 5000 + (i % 25) * 4000;
    // Saved money appears only together with the saving flag, as half the price, because both
    // fields use the same condition.
    json wish = {{"id", YearsData::id("wish", i)},
                 {"name", "Wish " + std::to_string(i + 1)},
                 {"priceCents", price},
                 {"link", i % 2 ? "https://shop.example.com/item/" + std::to_string(i) : ""},
                 {"priority", kPriorities[i % 3]},
                 {"category", kCategories[i % 4]},
                 {"saving", wanted && i % 3 == 0},
                 {"savedCents", wanted && i % 3 == 0 ? price / 2 : 0},
                 {"addedOn", YearsData::day(added)},
                 {"status", wanted    ? "wanted"
                            : dropped ? "dropped"
                                      : "bought"},
                 {"createdAt", YearsData::instant(added, i)}};
    if (!wanted && !dropped) {
      // The purchase comes at least 20 days after the wish was added, and std::min keeps it from
      // passing the last day.
      const DayNumber bought = std::min(data.lastDay(), added + 20 + data.pick(120));
      wish["boughtOn"] = YearsData::day(bought);
      // Takes a tenth off the price, so a wish of 5000 cents was bought for 4500.
      wish["paidCents"] = price - price / 10;
      wish["store"] = "Store " + std::to_string(i % 6 + 1);
    }
    data.add("wishItems", std::move(wish));
  }
}

}  // namespace quorbit::bench
