/*
 * Turns a bill's frequency into a unit and a count, and derives due dates, monthly cost and anchor
 * day from that one reading. Single steps feed the list of occurrences, while the status, the
 * counts and the week list compare the stored due date with the day passed in. Dates are compared
 * as text, which matches calendar order because they are zero-padded with four-digit years.
 * Results that hold bill or payment pointers are valid only as long as the caller's objects.
 */
#include "money/bills/bill_schedule.hpp"

#include <algorithm>

#include "core/dates/calendar_date.hpp"
#include "core/settings/display_formats.hpp"
#include "core/stores/collation.hpp"

namespace quorbit::bills {
namespace {

struct Step {
  char unit;  // d, w, m, y
  std::int64_t interval;
};

// Nothing means the bill does not repeat: that covers one-off bills and any frequency not listed
// here.
std::optional<Step> stepOf(const Bill& bill) {
  const std::string& f = bill.frequency;
  if (f == "weekly") return Step{'w', 1};
  if (f == "biweekly") return Step{'w', 2};
  if (f == "monthly") return Step{'m', 1};
  if (f == "bimonthly") return Step{'m', 2};
  if (f == "quarterly") return Step{'m', 3};
  if (f == "halfyearly") return Step{'m', 6};
  if (f == "yearly") return Step{'y', 1};
  if (f == "custom") {
    // Keeps the count at 1 or more, so a step always moves the date and monthlyEquivalent never
    // divides by zero.
    const std::int64_t n = std::clamp<std::int64_t>(bill.customInterval, 1, 365);
    const std::string& u = bill.customUnit;
    // Any unit other than day, week or year counts as months.
    return Step{u == "day" ? 'd' : u == "week" ? 'w' : u == "year" ? 'y' : 'm', n};
  }
  return std::nullopt;
}

std::optional<std::string> stepped(std::string_view date, const Bill& bill, int direction) {
  const auto step = stepOf(bill);
  const auto from = parseIsoDate(date);
  if (!step || !from) return std::nullopt;
  const std::int64_t n = step->interval * direction;
  CalendarDate landed;
  if (step->unit == 'd' || step->unit == 'w') {
    landed = dateFromDaysSinceEpoch(daysSinceEpoch(*from) + (step->unit == 'w' ? 7 * n : n));
  } else {
    // Without a usable anchor the day of `date` serves, and a clamped day then sticks: 31 January,
    // 28 February, 28 March.
    const std::int64_t anchor = bill.anchorDay && *bill.anchorDay >= 1 && *bill.anchorDay <= 31
                                    ? *bill.anchorDay
                                    : static_cast<std::int64_t>(from->day);
    // Counting from the 1st keeps a long day from spilling into the following month. With anchor
    // 31, 2026-02-28 steps to 2026-03-31.
    landed = addMonths({from->year, from->month, 1}, step->unit == 'y' ? 12 * n : n, static_cast<int>(anchor));
  }
  // Beyond four-digit years there is no `yyyy-MM-dd`: the schedule ends.
  if (landed.year < 1 || landed.year > 9999) return std::nullopt;
  return toIsoDate(landed);
}

// Rounded to the nearest whole number, halves up (both non-negative).
std::int64_t roundedDivision(std::int64_t amount, std::int64_t numerator, std::int64_t denominator) {
  // The product of amount and numerator can exceed 64 bits, so it is formed in 128.
  __extension__ using Wide = unsigned __int128;
  const Wide n = static_cast<Wide>(amount) * static_cast<Wide>(numerator);
  const Wide d = static_cast<Wide>(denominator);
  // Adds half the divisor before dividing, doubled to stay in whole numbers: 1 over 2 gives (2 +
  // 2) / 4 = 1, and 10000 over 3 gives 20003 / 6 = 3333.
  return static_cast<std::int64_t>((2 * n + d) / (2 * d));
}

}  // namespace

std::optional<std::int64_t> anchorDayFor(const Bill& bill) {
  const auto step = stepOf(bill);
  if (!step || step->unit == 'd' || step->unit == 'w') return std::nullopt;
  const auto date = parseIsoDate(bill.nextDueDate);
  if (!date) return std::nullopt;
  return date->day;
}

std::optional<std::string> nextDueDate(std::string_view date, const Bill& bill) { return stepped(date, bill, 1); }

std::optional<std::string> previousDueDate(std::string_view date, const Bill& bill) { return stepped(date, bill, -1); }

std::vector<Occurrence> occurrences(const std::vector<const Bill*>& bills, std::string_view until, std::size_t cap) {
  std::vector<Occurrence> out;
  for (const Bill* bill : bills) {
    if (!isOpen(*bill) || !parseIsoDate(bill->nextDueDate)) continue;
    std::optional<std::string> date = bill->nextDueDate;
    // `until` itself is included. An open one-off bill gives one date, as its next step is
    // nothing.
    for (std::size_t taken = 0; date && *date <= until && taken < cap; ++taken) {
      out.push_back({bill, *date});
      auto next = nextDueDate(*date, *bill);
      // A step that does not move on would never end.
      if (next && *next <= *date) break;
      date = std::move(next);
    }
  }
  std::stable_sort(out.begin(), out.end(), [](const Occurrence& a, const Occurrence& b) {
    if (a.dueDate != b.dueDate) return a.dueDate < b.dueDate;
    return stores::collate(a.bill->name, b.bill->name) < 0;
  });
  return out;
}

std::int64_t monthlyEquivalent(const Bill& bill) {
  const auto step = stepOf(bill);
  if (!step) return 0;
  // A negative amount counts as 0, which the unsigned arithmetic in roundedDivision relies on.
  const std::int64_t amount = std::max<std::int64_t>(0, bill.amountCents);
  switch (step->unit) {
    case 'd': return roundedDivision(amount, 487, 16 * step->interval);      // 30.4375 days a month
    case 'w': return roundedDivision(amount, 34785, 8000 * step->interval);  // 4.348125 weeks a month
    case 'y': return roundedDivision(amount, 1, 12 * step->interval);
    default: return roundedDivision(amount, 1, step->interval);
  }
}

BillStatus billStatus(const Bill& bill, std::string_view today, DateFormat format) {
  // The flags come before the dates, so a paid or paused bill never shows as overdue.
  if (bill.paid) return {"paid", "Paid", 0};
  if (!bill.active) return {"paused", "Paused", 0};
  const std::int64_t d = daysBetween(today, bill.nextDueDate).value_or(0);
  if (d < 0) return {"overdue", d == -1 ? "Overdue by 1 day" : "Overdue by " + std::to_string(-d) + " days", d};
  if (d == 0) return {"today", "Due today", d};
  if (d <= 7) return {"soon", d == 1 ? "Due tomorrow" : "Due in " + std::to_string(d) + " days", d};
  return {"later", "Due " + formatIsoDate(bill.nextDueDate, format), d};
}

std::unordered_map<std::string_view, const Payment*> lastPaymentPerBill(const std::vector<const Payment*>& payments) {
  std::unordered_map<std::string_view, const Payment*> latest;
  latest.reserve(payments.size() / 8 + 8);
  for (const Payment* payment : payments) {
    // The key stays a view into the first payment seen for the bill, even after a later one takes
    // the slot, so all the payments must outlive the map.
    auto [slot, added] = latest.emplace(payment->billId, payment);
    if (added) continue;
    const Payment* held = slot->second;
    if (payment->paidDate > held->paidDate ||
        (payment->paidDate == held->paidDate && payment->createdAt > held->createdAt))
      slot->second = payment;
  }
  return latest;
}

DueSoonCounts dueSoonCounts(const std::vector<const Bill*>& bills, std::string_view today) {
  DueSoonCounts counts;
  const std::string weekAhead = addDays(today, 7);
  for (const Bill* bill : bills) {
    if (!isOpen(*bill)) continue;
    if (bill->nextDueDate < today)
      ++counts.overdue;
    else if (bill->nextDueDate <= weekAhead)
      ++counts.dueSoon;
  }
  return counts;
}

// Has no lower bound, so overdue bills are listed too, ahead of the others.
std::vector<const Bill*> billsDueWithinWeek(const std::vector<const Bill*>& bills, std::string_view today) {
  const std::string weekAhead = addDays(today, 7);
  std::vector<const Bill*> out;
  for (const Bill* bill : bills)
    if (isOpen(*bill) && bill->nextDueDate <= weekAhead) out.push_back(bill);
  std::stable_sort(out.begin(), out.end(), [](const Bill* a, const Bill* b) {
    if (a->nextDueDate != b->nextDueDate) return a->nextDueDate < b->nextDueDate;
    return stores::collate(a->name, b->name) < 0;
  });
  return out;
}

}  // namespace quorbit::bills
