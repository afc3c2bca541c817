#pragma once
// The rules of a bill's schedule, pure and on `yyyy-MM-dd` texts: due-date
// steps with the anchor day, occurrences up to a date, the monthly
// equivalent, the status badge and the counts the navigation shows. No
// store, no clock: today comes in as an argument. Other modules (vehicles,
// trips, sample data) call these too.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/settings/settings.hpp"
#include "money/bills/bill.hpp"

namespace quorbit::bills {

// The day of the month that month- and year-based schedules return to: the
// day of `nextDueDate` for those schedules, else nothing.
std::optional<std::int64_t> anchorDayFor(const Bill& bill);

// One step of the bill's schedule from `date` (month and year steps go from
// the 1st and land on min(anchor, days in the month)); nothing for a one-off
// bill or a text that is not a real date.
std::optional<std::string> nextDueDate(std::string_view date, const Bill& bill);
// The same step backwards (sample data back-fills a bill's payments with it).
std::optional<std::string> previousDueDate(std::string_view date, const Bill& bill);

struct Occurrence {
  const Bill* bill = nullptr;
  std::string dueDate;
};
inline constexpr std::size_t kOccurrenceCap = 500;
// Every due date of every active, unpaid bill from its `nextDueDate` up to
// `until` (at most `cap` per bill), by date, then bill name.
std::vector<Occurrence> occurrences(const std::vector<const Bill*>& bills, std::string_view until,
                                    std::size_t cap = kOccurrenceCap);

// Cents per month, rounded to the nearest cent with halves up; 0 for a one-off.
std::int64_t monthlyEquivalent(const Bill& bill);

struct BillStatus {
  std::string kind;  // paid | paused | overdue | today | soon | later
  std::string label;
  std::int64_t days = 0;  // from today to the due date
};
BillStatus billStatus(const Bill& bill, std::string_view today, DateFormat format);

// For each bill id its latest payment: by paidDate, then createdAt. The
// keys are views into the payments, valid while they are.
std::unordered_map<std::string_view, const Payment*> lastPaymentPerBill(const std::vector<const Payment*>& payments);

struct DueSoonCounts {
  int overdue = 0;
  int dueSoon = 0;  // today up to today + 7 days
};
DueSoonCounts dueSoonCounts(const std::vector<const Bill*>& bills, std::string_view today);

// Active, unpaid bills due on or before today + 7 days, by due date, then name.
std::vector<const Bill*> billsDueWithinWeek(const std::vector<const Bill*>& bills, std::string_view today);

// Active and not a paid one-off: the bills that are still due.
inline bool isOpen(const Bill& bill) { return bill.active && !bill.paid; }

}  // namespace quorbit::bills
