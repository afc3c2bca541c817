/*
 * Computes the dates, states, wording and figures of the home module from records and a `today`
 * passed in, and keeps nothing between calls. Dates are ISO strings, so comparing them as text
 * also orders them in time. For contracts, noticeDeadline feeds contractState, which in turn
 * decides the line shown and the entry in the coming-up list. For meters, meterPoints sorts the
 * readings, interpolatedValue estimates the total on a day, useOfMonth subtracts two such totals,
 * and monthlyUse and useHighlight build on that. The whole meter chain relies on points in
 * ascending order.
 */
#include "household/home/home_rules.hpp"

#include <algorithm>
#include <cmath>

#include "core/text/formats.hpp"
#include "core/text/unicode.hpp"
#include "household/vault/expiry_status.hpp"

namespace quorbit::home {
namespace {

using vault::ExpiryState;

// Only exactly 1 takes the singular, so 0 gives "0 days".
std::string homeCountOf(std::int64_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

// An unknown key falls back to the table's second entry, so wording never fails; the table must
// keep at least two entries.
const RepeatUnit& repeatUnitOf(std::string_view key) {
  for (const RepeatUnit& unit : kRepeatUnits)
    if (unit.key == key) return unit;
  return kRepeatUnits[1];
}

Pill homeStatusPill(const vault::ExpiryStatus& status, std::string text) {
  return {std::move(text), std::string(vault::expiryTone(status.state))};
}

// Two decimals hide the long fractions that interpolation produces: 12.346 becomes 12.35.
double homeRounded(double value) { return std::round(value * 100) / 100; }

}  // namespace

// Weeks are plain days: 2 weeks after 2024-01-31 is 2024-02-14. Years become 12 months each, and
// any unit other than "week" or "year" counts as months. An unreadable date comes back unchanged
// on the month and year path.
std::string addInterval(std::string_view date, std::int64_t every, std::string_view unit) {
  if (unit == "week") return addDays(date, every * 7);
  const auto parsed = parseIsoDate(date);
  if (!parsed) return std::string(date);
  return toIsoDate(addMonths(*parsed, unit == "year" ? every * 12 : every));
}

std::string repeatWording(std::int64_t every, std::string_view unit) {
  if (every <= 0) return "Doesn't repeat";
  const RepeatUnit& u = repeatUnitOf(unit);
  if (every == 1) return "Every " + std::string(u.singular);
  return "Every " + std::to_string(every) + " " + std::string(u.plural);
}

// Works on its own copy, so the caller's job stays as it was and can serve as the state before the
// change.
Job markedDone(Job job, const CostEntry& entry) {
  job.log.push_back(entry);
  // The sort puts a back-dated entry in its place. Being stable, it leaves the new entry after
  // others of the same day.
  std::stable_sort(job.log.begin(), job.log.end(),
                   [](const CostEntry& a, const CostEntry& b) { return a.date < b.date; });
  job.lastDone = entry.date;
  if (job.every > 0) {
    // Counts from the day the job was done, not from the old due date: a monthly job due 1 March
    // but done on 10 March is next due on 10 April.
    job.nextDue = addInterval(entry.date, job.every, job.unit);
    job.done = false;
  } else {
    job.done = true;
  }
  return job;
}

// Doesn't look at the done flag itself, so the caller must ask only about done jobs. With a repeat
// set, the answer is yes even if nothing was edited.
bool reopens(const Job& before, const Job& after) { return after.nextDue != before.nextDue || after.every > 0; }

Pill jobDuePill(const Job& job, std::string_view today, const DateText& dateText) {
  const auto status = vault::expiryStatus(job.nextDue, today, kComingUpDays);
  switch (status.state) {
    case ExpiryState::None: return homeStatusPill(status, "No date");
    case ExpiryState::Overdue: return homeStatusPill(status, "Overdue by " + homeCountOf(status.days, "day", "days"));
    case ExpiryState::Today: return homeStatusPill(status, "Due today");
    case ExpiryState::Soon:
      return homeStatusPill(status,
                            status.days == 1 ? "Due tomorrow" : "Due in " + std::to_string(status.days) + " days");
    case ExpiryState::Later: break;
  }
  return homeStatusPill(status, "Due " + dateText(job.nextDue));
}

Pill warrantyPill(const std::optional<std::string>& end, std::string_view today, const DateText& dateText) {
  const auto status = vault::expiryStatus(end, today, kWarrantyPillDays);
  switch (status.state) {
    case ExpiryState::None: return homeStatusPill(status, "No warranty date");
    case ExpiryState::Overdue:
      return homeStatusPill(status, status.days == 1 ? "Warranty ended yesterday"
                                                     : "Warranty ended " + std::to_string(status.days) + " days ago");
    case ExpiryState::Today: return homeStatusPill(status, "Warranty ends today");
    case ExpiryState::Soon:
      return homeStatusPill(status, status.days == 1 ? "Warranty ends tomorrow"
                                                     : "Warranty ends in " + std::to_string(status.days) + " days");
    case ExpiryState::Later: break;
  }
  // Dereferences `end` unchecked, relying on expiryStatus to report None when there is no date.
  return homeStatusPill(status, "Warranty until " + dateText(*end));
}

// An end on 2025-06-30 with 30 days' notice gives 2025-05-31.
std::optional<std::string> noticeDeadline(const Contract& contract) {
  if (!contract.endDate) return std::nullopt;
  return addDays(*contract.endDate, -contract.noticeDays);
}

// The order of the tests matters: the first one guarantees an end date for the rest. With a
// deadline of 2025-05-31 and remindDays 14, 16 May is Running, 17 May is Remind and 1 June is
// NoticePassed. The end date itself is not yet Ended.
ContractState contractState(const Contract& contract, std::string_view today) {
  if (!contract.endDate) return ContractState::Open;
  if (*contract.endDate < today) return ContractState::Ended;
  // If the days can't be measured, the deadline is treated as today.
  const auto days = daysBetween(today, *noticeDeadline(contract)).value_or(0);
  if (days < 0) return ContractState::NoticePassed;
  return days <= contract.remindDays ? ContractState::Remind : ContractState::Running;
}

// The exact opposite of the Ended state, so change both tests together.
bool isActive(const Contract& contract, std::string_view today) {
  return !contract.endDate || *contract.endDate >= today;
}

ContractLine contractLine(const Contract& contract, std::string_view today, const DateText& dateText) {
  switch (contractState(contract, today)) {
    case ContractState::Open:
      return {{"Runs on · " + std::to_string(contract.noticeDays) + " days' notice", "muted"}, false};
    case ContractState::Ended: return {{"Ended " + dateText(*contract.endDate), "muted"}, true};
    case ContractState::NoticePassed:
      return {{"Notice date passed · ends " + dateText(*contract.endDate), "warning"}, true};
    case ContractState::Remind: {
      // Remind rules out a negative count, so 0 is the only value needing its own sentence.
      const auto days = daysBetween(today, *noticeDeadline(contract)).value_or(0);
      if (days == 0) return {{"Cancel today at the latest", "warning"}, true};
      return {{"Cancel within " + homeCountOf(days, "day", "days"), "danger"}, true};
    }
    case ContractState::Running: break;
  }
  return {{"Cancel by " + dateText(*noticeDeadline(contract)), "muted"}, false};
}

// The rows point at the caller's records, which must outlive the result.
std::vector<ComingUp> comingUp(const std::vector<const Job*>& jobs, const std::vector<const Contract*>& contracts,
                               const std::vector<const Appliance*>& appliances, std::string_view today,
                               std::int64_t window) {
  std::vector<ComingUp> out;
  for (const Job* job : jobs)
    if (!job->done && vault::isExpiring(vault::expiryStatus(job->nextDue, today, window)))
      out.push_back({job, nullptr, nullptr, job->nextDue});
  // Contracts follow their own remindDays; the window doesn't apply to them.
  for (const Contract* contract : contracts)
    if (contractState(*contract, today) == ContractState::Remind)
      out.push_back({nullptr, contract, nullptr, *noticeDeadline(*contract)});
  for (const Appliance* appliance : appliances) {
    if (!appliance->warrantyEnd) continue;
    const auto days = daysBetween(today, *appliance->warrantyEnd);
    // Both ends count: with a window of 30, a warranty ending today or in 30 days is listed. One
    // that has already ended is not, unlike an overdue job.
    if (days && *days >= 0 && *days <= window) out.push_back({nullptr, nullptr, appliance, *appliance->warrantyEnd});
  }
  // Rows of the same date keep the order of the loops above: jobs, contracts, appliances.
  std::stable_sort(out.begin(), out.end(), [](const ComingUp& a, const ComingUp& b) { return a.date < b.date; });
  return out;
}

// Stops at the first conflict, so the order of the list decides which reading the sentence names.
// Equal values pass, since a meter may stand still.
std::optional<std::string> readingConflict(const Reading& reading,
                                           const std::vector<const Reading*>& othersNewestFirst) {
  for (const Reading* other : othersNewestFirst) {
    // Skips the stored version of the reading being edited. A new reading has no id yet and is
    // compared with every other.
    if (other->id == reading.id && !reading.id.empty()) continue;
    if (other->date == reading.date) return "There is already a reading on that day. Edit that one instead.";
    if (other->date < reading.date && other->value > reading.value)
      return "Meter readings only go up: on " + other->date + " it already read " +
             texts::shortestNumber(other->value) + ".";
    if (other->date > reading.date && other->value < reading.value)
      return "Meter readings only go up: a later reading on " + other->date + " is only " +
             texts::shortestNumber(other->value) + ".";
  }
  return std::nullopt;
}

// Readings whose date can't be read are left out, so the result may be shorter than the input.
std::vector<MeterPoint> meterPoints(const std::vector<const Reading*>& readings) {
  std::vector<MeterPoint> points;
  points.reserve(readings.size());
  for (const Reading* r : readings) {
    MeterPoint point;
    if (toDayNumber(r->date, point.day)) {
      point.value = r->value;
      points.push_back(point);
    }
  }
  std::sort(points.begin(), points.end(), [](const MeterPoint& a, const MeterPoint& b) { return a.day < b.day; });
  return points;
}

std::optional<double> interpolatedValue(const std::vector<MeterPoint>& ascending, DayNumber day) {
  const auto next = std::lower_bound(ascending.begin(), ascending.end(), day,
                                     [](const MeterPoint& p, DayNumber d) { return p.day < d; });
  // Tested before the range check, so a day that matches the oldest reading still gets its value.
  if (next != ascending.end() && next->day == day) return next->value;
  // Nothing is guessed outside the readings; an empty list ends here too.
  if (next == ascending.end() || next == ascending.begin()) return std::nullopt;
  const MeterPoint& prev = *(next - 1);
  // With 100 on day 10 and 150 on day 20, day 14 gives 100 + 50 × 4 / 10 = 120. The day lies
  // strictly between the two, so the divisor can't be 0.
  return prev.value +
         (next->value - prev.value) * static_cast<double>(day - prev.day) / static_cast<double>(next->day - prev.day);
}

std::optional<double> useOfMonth(const std::vector<MeterPoint>& ascending, int year, int month) {
  const CalendarDate first{year, month, 1};
  const auto start = interpolatedValue(ascending, daysSinceEpoch(first));
  const auto end = interpolatedValue(ascending, daysSinceEpoch(addMonths(first, 1)));
  if (!start || !end) return std::nullopt;
  // A total that falls between the two days counts as no use, not as negative use.
  return homeRounded(std::max(0.0, *end - *start));
}

std::vector<MonthUse> monthlyUse(const std::vector<MeterPoint>& ascending, std::string_view today) {
  const auto now = parseIsoDate(today);
  if (!now) return {};
  std::vector<MonthUse> months;
  for (int back = 11; back >= 0; --back) {
    // Starting from day 1 avoids any end-of-month adjustment. For a today in March 2025 the list
    // runs from April 2024 to March 2025.
    const CalendarDate first = addMonths({now->year, now->month, 1}, -back);
    months.push_back({first.year, first.month, useOfMonth(ascending, first.year, first.month),
                      useOfMonth(ascending, first.year - 1, first.month)});
  }
  return months;
}

// Use of 110 against 100 gives 10. The test for 0 also prevents a division by zero.
std::optional<std::int64_t> percentChange(double use, std::optional<double> lastYear) {
  if (!lastYear || *lastYear <= 0) return std::nullopt;
  return static_cast<std::int64_t>(std::llround((use - *lastYear) / *lastYear * 100));
}

bool percentIsGood(std::int64_t percent, std::string_view meterKind) {
  return meterKind == "solar" ? percent >= 0 : percent <= 0;
}

// to_string writes the minus but no plus, and 0 stays without a sign.
std::string percentNote(std::int64_t percent) {
  return "(" + std::string(percent > 0 ? "+" : "") + std::to_string(percent) + "% vs last year)";
}

std::optional<UseHighlight> useHighlight(const std::vector<MonthUse>& months, std::string_view meterKind) {
  // The index is lowered before the body and then reduced by one more, which skips the last,
  // current month: 12 months are visited from index 10 down to 0. Lists of 0 or 1 never enter the
  // loop.
  for (std::size_t i = months.size(); i-- > 1;) {
    const MonthUse& m = months[i - 1];
    if (!m.use) continue;
    UseHighlight highlight{m, percentChange(*m.use, m.lastYear), false};
    // Without a percentage there is nothing to compare, so `good` stays false.
    if (highlight.percent) highlight.good = percentIsGood(*highlight.percent, meterKind);
    return highlight;
  }
  return std::nullopt;
}

std::int64_t loggedCents(const Job& job) {
  std::int64_t sum = 0;
  for (const CostEntry& e : job.log) sum += e.costCents;
  return sum;
}

OverviewFigures overviewFigures(const std::vector<const Job*>& jobs, const std::vector<const Contract*>& contracts,
                                const std::vector<const Appliance*>& appliances,
                                const std::vector<const Meter*>& meters, std::string_view today) {
  OverviewFigures f;
  for (const Contract* c : contracts)
    if (isActive(*c, today)) {
      f.contractsMonthlyCents += c->monthlyCents;
      ++f.activeContracts;
    }
  // The first four characters of an ISO date are the year, so costs are matched by prefix.
  const std::string_view year = today.substr(0, 4);
  for (const Job* job : jobs) {
    if (!job->done) ++f.plannedJobs;
    // Sits outside the done test, so money spent on finished jobs still counts.
    for (const CostEntry& e : job->log)
      if (std::string_view(e.date).substr(0, 4) == year) f.upkeepThisYearCents += e.costCents;
  }
  f.appliances = appliances.size();
  for (const Appliance* a : appliances)
    if (a->warrantyEnd && *a->warrantyEnd >= today) ++f.underWarranty;
  for (const Meter* m : meters)
    if (!m->archived) ++f.meters;
  return f;
}

std::vector<exports::CalendarReminder> calendarReminders(const std::vector<const Job*>& jobs,
                                                         const std::vector<const Contract*>& contracts) {
  std::vector<exports::CalendarReminder> out;
  for (const Job* job : jobs) {
    if (job->done) continue;
    // The repeat is given in whole months: every 2 years is 24. Weeks don't fit that and give 0,
    // the value contracts use as well.
    const std::int64_t months = job->unit == "month" ? job->every : job->unit == "year" ? job->every * 12 : 0;
    // The prefix keeps a job and a contract with the same id apart.
    out.push_back({"home-maintenance-" + job->id, job->area.empty() ? job->title : job->title + " · " + job->area,
                   job->nextDue, job->notes, static_cast<int>(months)});
  }
  for (const Contract* c : contracts)
    if (const auto deadline = noticeDeadline(*c))
      out.push_back({"home-contract-" + c->id, "Last day to cancel " + c->provider, *deadline, c->notes, 0});
  return out;
}

// "+1 555-0100" becomes "tel:+15550100". A plus counts only as the first character after trimming.
std::string phoneLink(std::string_view phone) {
  const std::string trimmed = texts::trim(phone);
  std::string digits;
  for (const char ch : trimmed)
    if (ch >= '0' && ch <= '9') digits += ch;
  if (digits.empty()) return {};
  return "tel:" + std::string(!trimmed.empty() && trimmed.front() == '+' ? "+" : "") + digits;
}

}  // namespace quorbit::home
