/*
 * Works out figures and states from lists of log entries and reminders passed in as pointers. The
 * consumption and per-stop figures first put the entries in order with chronological, since they
 * depend on which stop came before; the monthly costs and odometer checks scan the entries in any
 * order. For reminders, dueState gives a kind and a day count, which dueWording, dueKindName and
 * comingUp then interpret. Results such as StopFigures point back at the caller's entries, which
 * must outlive them.
 */
#include "household/vehicles/vehicle_rules.hpp"

#include <algorithm>
#include <cmath>

#include "core/dates/calendar_date.hpp"

namespace quorbit::vehicles {

// ISO dates sort correctly as text, so no parsing is needed. Entries equal in date, odometer and
// createdAt have no fixed order among themselves, because std::sort is not stable.
std::vector<const VehicleLog*> chronological(std::vector<const VehicleLog*> entries) {
  std::sort(entries.begin(), entries.end(), [](const VehicleLog* a, const VehicleLog* b) {
    if (a->date != b->date) return a->date < b->date;
    if (a->odometer != b->odometer) return a->odometer < b->odometer;
    return a->createdAt < b->createdAt;
  });
  return entries;
}

Consumption consumption(const std::vector<const VehicleLog*>& entries) {
  const auto ordered = chronological(entries);
  Consumption c;
  c.entries = ordered.size();
  if (ordered.empty()) return c;
  c.distanceKm = ordered.back()->odometer - ordered.front()->odometer;
  c.lastOdometer = ordered.back()->odometer;
  double fuel = 0, charge = 0;
  bool anyFuel = false, anyCharge = false;
  std::int64_t laterCosts = 0;
  for (std::size_t i = 0; i < ordered.size(); ++i) {
    const VehicleLog& e = *ordered[i];
    c.totalCostCents += e.costCents;
    // The first entry counts towards the total cost but not towards the averages, as its energy
    // went into kilometres driven before the measured distance began.
    if (i == 0) continue;
    laterCosts += e.costCents;
    (e.kind == "charge" ? charge : fuel) += e.amount;
    (e.kind == "charge" ? anyCharge : anyFuel) = true;
  }
  // Without a positive distance the averages stay empty, which also avoids dividing by zero. With
  // 800 km and 52 litres after the first stop, fuelPer100 is 52 / 800 * 100 = 6.5.
  if (c.distanceKm > 0) {
    const auto distance = static_cast<double>(c.distanceKm);
    if (anyFuel) c.fuelPer100 = fuel / distance * 100;
    if (anyCharge) c.chargePer100 = charge / distance * 100;
    if (ordered.size() > 1) c.costPer100Cents = std::llround(static_cast<double>(laterCosts) / distance * 100);
  }
  return c;
}

std::vector<StopFigures> perStop(const std::vector<const VehicleLog*>& entries) {
  const auto ordered = chronological(entries);
  // With mixed kinds, the distance since the previous stop can't be credited to one of them, so
  // per100 stays empty. An empty list is fine: the lambda, and with it front(), is then not
  // called.
  const bool oneKind = std::all_of(ordered.begin(), ordered.end(),
                                   [&](const VehicleLog* e) { return e->kind == ordered.front()->kind; });
  std::vector<StopFigures> out;
  out.reserve(ordered.size());
  for (std::size_t i = 0; i < ordered.size(); ++i) {
    const VehicleLog& e = *ordered[i];
    StopFigures f{&e, std::nullopt, std::nullopt, std::nullopt};
    if (i > 0) {
      f.distanceKm = e.odometer - ordered[i - 1]->odometer;
      if (oneKind && *f.distanceKm > 0) f.per100 = e.amount / static_cast<double>(*f.distanceKm) * 100;
    }
    if (e.amount > 0) f.unitPriceCents = std::llround(static_cast<double>(e.costCents) / e.amount);
    out.push_back(f);
  }
  return out;
}

std::vector<MonthCost> monthlyCost(const std::vector<const VehicleLog*>& entries, std::string_view today) {
  const auto day = parseIsoDate(today);
  if (!day) return {};
  std::vector<MonthCost> months;
  for (int back = 11; back >= 0; --back) {
    // Counting back from the 1st keeps month lengths out of it: from the 31st, a shorter month
    // would need its day adjusted. The first 7 characters of the ISO date are the yyyy-MM key.
    const std::string month = toIsoDate(addMonths(CalendarDate{day->year, day->month, 1}, -back)).substr(0, 7);
    months.push_back({month, 0, 0});
  }
  const std::string& first = months.front().month;
  for (const VehicleLog* e : entries) {
    const std::string_view month = std::string_view(e->date).substr(0, 7);
    // The yyyy-MM keys compare as text in calendar order, so entries outside the window are
    // dropped before the search.
    if (month < first || month > months.back().month) continue;
    const auto at = std::find_if(months.begin(), months.end(), [&](const MonthCost& m) { return m.month == month; });
    if (at == months.end()) continue;
    (e->kind == "charge" ? at->chargeCents : at->fuelCents) += e->costCents;
  }
  return months;
}

std::optional<OdometerClash> odometerClash(std::string_view date, std::int64_t odometer,
                                           const std::vector<const VehicleLog*>& others) {
  const VehicleLog* higherBefore = nullptr;
  const VehicleLog* lowerAfter = nullptr;
  for (const VehicleLog* e : others) {
    // Both comparisons are strict, so an equal reading on another day is accepted. The scan covers
    // the whole list, because stored readings may themselves be out of order.
    if (e->date < date && e->odometer > odometer && (!higherBefore || e->odometer > higherBefore->odometer))
      higherBefore = e;
    if (e->date > date && e->odometer < odometer && (!lowerAfter || e->odometer < lowerAfter->odometer)) lowerAfter = e;
  }
  if (higherBefore) return OdometerClash{true, higherBefore->date, higherBefore->odometer};
  if (lowerAfter) return OdometerClash{false, lowerAfter->date, lowerAfter->odometer};
  return std::nullopt;
}

std::optional<std::int64_t> lastReading(const std::vector<const VehicleLog*>& entries, std::string_view date) {
  std::optional<std::int64_t> highest;
  for (const VehicleLog* e : entries)
    if (e->date <= date && (!highest || e->odometer > *highest)) highest = e->odometer;
  return highest;
}

DueState dueState(const VehicleReminder& reminder, std::string_view today, std::int64_t window) {
  if (reminder.done) return {DueKind::Done, 0};
  // If no day count can be worked out, the fallback 0 makes the reminder due today.
  const std::int64_t d = daysBetween(today, reminder.dueDate).value_or(0);
  if (d < 0) return {DueKind::Overdue, -d};
  if (d == 0) return {DueKind::Today, 0};
  return {d <= window ? DueKind::Soon : DueKind::Later, d};
}

std::string dueWording(const DueState& state, std::string_view formattedDueDate) {
  const std::string n = std::to_string(state.days);
  switch (state.kind) {
    case DueKind::Done: return "Done";
    case DueKind::Overdue: return state.days == 1 ? "Overdue by 1 day" : "Overdue by " + n + " days";
    case DueKind::Today: return "Due today";
    case DueKind::Soon: return state.days == 1 ? "Due tomorrow" : "Due in " + n + " days";
    case DueKind::Later: break;
  }
  return "Due " + std::string(formattedDueDate);
}

std::string_view dueKindName(DueKind kind) {
  switch (kind) {
    case DueKind::Done: return "done";
    case DueKind::Overdue: return "overdue";
    case DueKind::Today: return "today";
    case DueKind::Soon: return "soon";
    case DueKind::Later: break;
  }
  return "later";
}

bool comingUp(const DueState& state) {
  return state.kind == DueKind::Overdue || state.kind == DueKind::Today || state.kind == DueKind::Soon;
}

VehicleReminder markedDone(VehicleReminder reminder, std::string_view today) {
  reminder.lastDoneDate = std::string(today);
  if (reminder.repeatMonths > 0) {
    // The next date counts from the day of marking, not from the old due date. If `today` can't be
    // parsed, the old due date is kept and the reminder stays open.
    if (const auto day = parseIsoDate(today)) reminder.dueDate = toIsoDate(addMonths(*day, reminder.repeatMonths));
    reminder.done = false;
  } else {
    reminder.done = true;
  }
  return reminder;
}

bool staysDone(const VehicleReminder& before, const VehicleReminder& after) {
  return before.done && before.dueDate == after.dueDate && after.repeatMonths == 0;
}

std::vector<exports::CalendarReminder> calendarReminders(const std::vector<const VehicleReminder*>& reminders,
                                                         const std::vector<const Vehicle*>& vehicles) {
  std::vector<exports::CalendarReminder> out;
  for (const VehicleReminder* r : reminders) {
    if (r->done) continue;
    const auto vehicle =
        std::find_if(vehicles.begin(), vehicles.end(), [&](const Vehicle* v) { return v->id == r->vehicleId; });
    // A missing vehicle must be ruled out first, since the iterator can't be dereferenced at the
    // end of the list.
    if (vehicle == vehicles.end() || (*vehicle)->archived) continue;
    out.push_back({"vehicle-reminder-" + r->id, displayTitle(*r) + " · " + (*vehicle)->name, r->dueDate, r->notes,
                   static_cast<int>(r->repeatMonths)});
  }
  return out;
}

}  // namespace quorbit::vehicles
