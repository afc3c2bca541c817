/*
 * Works out what trips mean on a given day: their phase and countdown, ID warnings, spending, the
 * day-by-day itinerary, list changes and calendar reminders. The functions take records, today's
 * date and an id source as arguments and return new values, so they touch no store or clock. Dates
 * are ISO text, compared as strings and converted only where days or months must be counted.
 * Several results hold pointers to the records passed in, so those records must outlive them.
 */
#include "household/travel/trip_rules.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/dates/calendar_date.hpp"
#include "core/errors.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::travel {

// Both ends belong to the trip: one from 3 to 5 June is "now" on the 3rd and still on the 5th, and
// past from the 6th.
Phase phaseOf(const Trip& trip, std::string_view today) {
  if (today < trip.startDate) return Phase::upcoming;
  if (today > trip.endDate) return Phase::past;
  return Phase::now;
}

std::string countdownText(const Trip& trip, std::string_view today) {
  switch (phaseOf(trip, today)) {
    case Phase::now:
      // One is added to each difference because the first and last day both count. On 4 June a
      // trip from 3 to 5 June gives 1 + 1 and 2 + 1, so "Day 2 of 3".
      return "Day " + std::to_string(daysBetween(trip.startDate, today).value_or(0) + 1) + " of " +
             std::to_string(daysBetween(trip.startDate, trip.endDate).value_or(0) + 1);
    case Phase::upcoming: {
      // In this phase today lies before the start, so valid dates give at least 1, and 1 is worded
      // as "Tomorrow".
      const std::int64_t days = daysBetween(today, trip.startDate).value_or(0);
      return days == 1 ? "Tomorrow" : "In " + std::to_string(days) + " days";
    }
    case Phase::past: break;
  }
  return "Done";
}

bool isUpcoming(const Trip& trip, std::string_view today) { return trip.endDate >= today; }

// A trip under way wins over later ones because it started earlier. On equal start dates the
// strict comparison keeps the one that comes first in the list. Gives null when no trip is left
// that is neither cancelled nor over.
const Trip* nextTrip(const std::vector<const Trip*>& trips, std::string_view today) {
  const Trip* next = nullptr;
  for (const Trip* trip : trips)
    if (trip->status != "cancelled" && isUpcoming(*trip, today) && (!next || trip->startDate < next->startDate))
      next = trip;
  return next;
}

std::vector<IdWarning> idWarnings(const Trip& trip, const std::vector<const vault::VaultItem*>& items,
                                  std::string_view today) {
  std::vector<IdWarning> out;
  const auto end = parseIsoDate(trip.endDate);
  if (!end || phaseOf(trip, today) == Phase::past) return out;
  // The six months run from the trip's last day. For a trip ending 2024-06-10 the limit is
  // 2024-12-10: a document expiring 2024-12-09 is reported, one expiring on the 10th is not.
  // Expiry on or before 2024-06-10 sets the expired flag.
  const std::string limit = toIsoDate(addMonths(*end, 6));
  for (const vault::VaultItem* item : items)
    if (item->kind == "id" && item->expiryDate && *item->expiryDate < limit)
      out.push_back({item, *item->expiryDate <= trip.endDate});
  // Soonest expiry first. The dates can be read without a test because the loop above only admits
  // items that have one.
  std::stable_sort(out.begin(), out.end(),
                   [](const IdWarning& a, const IdWarning& b) { return *a.item->expiryDate < *b.item->expiryDate; });
  return out;
}

Spending spendingOf(const Trip& trip, const std::vector<const Booking*>& bookings,
                    const std::vector<const bills::Payment*>& payments) {
  Spending spending;
  for (const Booking* booking : bookings)
    if (booking->tripId == trip.id) spending.bookingsCents += booking->costCents;
  // Payments count only for a trip with a linked category, and only when paid from the first to
  // the last day inclusive. Bookings are added whatever their date, so a flight outside the trip's
  // days still counts.
  if (trip.categoryId)
    for (const bills::Payment* payment : payments)
      if (payment->categoryId == trip.categoryId && payment->paidDate >= trip.startDate &&
          payment->paidDate <= trip.endDate)
        spending.categoryCents += payment->amountCents;
  return spending;
}

int budgetBarPercent(std::int64_t totalCents, std::int64_t budgetCents) {
  // Avoids dividing by zero for a budget of 0.
  if (budgetCents <= 0) return 0;
  const double percent = std::round(static_cast<double>(totalCents) / static_cast<double>(budgetCents) * 100.0);
  // Clamped to 0 to 100 before the cast. Spending 12345 of 50000 cents is 24.69 and gives 25;
  // 120000 of 100000 gives 100.
  return static_cast<int>(std::min(100.0, std::max(0.0, percent)));
}

namespace {

// A booking without an end date ends on the day it starts, so the itinerary can treat both sorts
// alike.
std::string endDayOf(const Booking& booking) { return booking.endDate ? *booking.endDate : booking.date; }

// Timed bookings first by time, then untimed ones, each by title.
std::string itineraryKey(const Booking& booking) { return booking.time.value_or("99:99") + booking.title; }

}  // namespace

std::vector<ItineraryDay> itinerary(const Trip& trip, const std::vector<const Booking*>& bookings) {
  std::string first = trip.startDate, last = trip.endDate;
  for (const Booking* booking : bookings) {
    // Widens the range so bookings outside the trip still get a day. A trip from 10 to 12 June
    // with a flight on the 9th yields four days, the first without a trip day number.
    first = std::min({first, booking->date, endDayOf(*booking)});
    last = std::max({last, booking->date, endDayOf(*booking)});
  }
  DayNumber from = 0, to = 0, start = 0;
  if (!toDayNumber(first, from) || !toDayNumber(last, to) || !toDayNumber(trip.startDate, start)) return {};
  // Days are counted with both ends included. Without the limit, one booking with a far-off year
  // would create an entry for each day in between.
  if (to - from + 1 > kItineraryMaxDays) return {};
  // Sorted once on a copy, so every day lists its bookings in the same order. "99:99" in the key
  // is later than any real time, which puts untimed bookings last.
  std::vector<const Booking*> ordered = bookings;
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const Booking* a, const Booking* b) { return itineraryKey(*a) < itineraryKey(*b); });
  std::vector<ItineraryDay> days;
  days.reserve(static_cast<std::size_t>(to - from + 1));
  for (DayNumber day = from; day <= to; ++day) {
    ItineraryDay out{toIsoDate(day), std::nullopt, {}};
    if (out.date >= trip.startDate && out.date <= trip.endDate) out.tripDay = day - start + 1;
    for (const Booking* booking : ordered) {
      const std::string end = endDayOf(*booking);
      // The start is tested before the end, so a booking that starts and ends on the same day
      // appears once, as a start, and not twice.
      if (booking->date == out.date)
        out.entries.push_back({booking, Part::start});
      else if (end == out.date)
        out.entries.push_back({booking, Part::end});
      else if (booking->date < out.date && out.date < end)
        out.entries.push_back({booking, Part::during});
    }
    days.push_back(std::move(out));
  }
  return days;
}

// Takes the list by value and returns the changed copy, so the caller's list stays as it was until
// the result is stored, also when ticking throws.
std::vector<ListItem> applyListChange(std::vector<ListItem> list, const ListChange& change,
                                      const std::function<std::string()>& newId) {
  const auto found = std::find_if(list.begin(), list.end(), [&](const ListItem& i) { return i.id == change.itemId; });
  switch (change.kind) {
    case ListChange::Kind::tick:
      if (found == list.end()) throw UserError("That item is no longer on the list.");
      found->checked = change.checked;
      break;
    case ListChange::Kind::remove:
      // Removing an item that is already gone is accepted, since the list ends up as wanted.
      // Ticking one is an error, because the tick would be lost.
      if (found != list.end()) list.erase(found);
      break;
    case ListChange::Kind::untickAll:
      for (ListItem& item : list) item.checked = false;
      break;
    case ListChange::Kind::add: list.push_back({newId(), change.text, change.section, false}); break;
  }
  return list;
}

std::vector<ListItem> copyTemplate(std::vector<ListItem> list, const PackingTemplate& from,
                                   const std::function<std::string()>& newId) {
  // Ignores case, and the line break keeps section and text apart: without it, section "a" with
  // text "bc" would match section "ab" with text "c".
  const auto keyOf = [](std::string_view section, std::string_view text) {
    return texts::lowerCase(section) + '\n' + texts::lowerCase(text);
  };
  std::vector<std::string> present;
  for (const ListItem& item : list) present.push_back(keyOf(item.section, item.text));
  for (const TemplateItem& item : from.items) {
    std::string key = keyOf(item.section, item.text);
    // Copying the same template twice therefore adds nothing the second time. Each added key joins
    // present, so repeats within the template are skipped too, while the same text in another
    // section is kept.
    if (std::find(present.begin(), present.end(), key) != present.end()) continue;
    present.push_back(std::move(key));
    list.push_back({newId(), item.text, item.section, false});
  }
  return list;
}

std::vector<ListItem> preTripChecklist(const std::function<std::string()>& newId) {
  std::vector<ListItem> list;
  for (std::string_view text : kPreTripChecklist) list.push_back({newId(), std::string(text), "", false});
  return list;
}

std::vector<exports::CalendarReminder> calendarReminders(
    const std::vector<const Trip*>& trips, const std::vector<const Booking*>& bookings,
    const std::function<std::string(std::string_view)>& formatTime) {
  std::vector<exports::CalendarReminder> out;
  // Keys are views into the trips' ids, so they are valid only as long as those trips. The trips
  // must be handled first: a booking is exported only if its trip is found here, which also drops
  // bookings of cancelled trips.
  std::map<std::string_view, const Trip*> kept;
  for (const Trip* trip : trips) {
    if (trip->status == "cancelled") continue;
    kept.emplace(trip->id, trip);
    std::string title = "Trip: " + trip->name;
    if (!trip->destination.empty()) title += " (" + trip->destination + ")";
    // The prefixes "trip-" and "booking-" keep the two sorts of reminder apart even if a trip and
    // a booking had the same id.
    out.push_back({"trip-" + trip->id, std::move(title), trip->startDate, trip->notes, 0});
  }
  for (const Booking* booking : bookings) {
    if (!kept.contains(booking->tripId)) continue;
    std::string title = booking->time ? formatTime(*booking->time) + " " + booking->title : booking->title;
    std::string notes;
    // Adds a line break only between lines that have text, so missing details leave no blank lines
    // in the notes.
    const auto addLine = [&notes](const std::string& line) {
      if (line.empty()) return;
      if (!notes.empty()) notes += '\n';
      notes += line;
    };
    addLine(booking->location);
    if (!booking->confirmation.empty()) addLine("Confirmation " + booking->confirmation);
    addLine(booking->notes);
    out.push_back({"booking-" + booking->id, std::move(title), booking->date, std::move(notes), 0});
  }
  return out;
}

}  // namespace quorbit::travel
