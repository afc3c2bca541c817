#pragma once
// The travel module's pure computations: phase and countdown, the next trip,
// ID validity warnings against the vault, spending, the day-by-day
// itinerary, list changes and template copies, and the calendar reminders.
// No store and no clock: `today` comes in as an argument.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/export/calendar_reminder.hpp"
#include "household/travel/trip.hpp"
#include "household/vault/vault_item.hpp"
#include "money/bills/bill.hpp"

namespace quorbit::travel {

enum class Phase { upcoming, now, past };
Phase phaseOf(const Trip& trip, std::string_view today);
// "Day 2 of 5", "Tomorrow", "In 12 days" or "Done".
std::string countdownText(const Trip& trip, std::string_view today);
// Ends today or later (cancelled ones too): the travel page's "Upcoming".
bool isUpcoming(const Trip& trip, std::string_view today);
// The earliest-starting trip that is not cancelled and has not ended.
const Trip* nextTrip(const std::vector<const Trip*>& trips, std::string_view today);

struct IdWarning {
  const vault::VaultItem* item = nullptr;
  bool expired = false;  // on or before the trip's end; else within the 6 months after it
};
// ID documents expiring before the trip's end plus 6 calendar months, by
// expiry date; none once the trip is past.
std::vector<IdWarning> idWarnings(const Trip& trip, const std::vector<const vault::VaultItem*>& items,
                                  std::string_view today);

struct Spending {
  std::int64_t bookingsCents = 0;
  std::int64_t categoryCents = 0;
  std::int64_t totalCents() const { return bookingsCents + categoryCents; }
};
// The trip's bookings plus, with a linked category, its payments paid during the trip.
Spending spendingOf(const Trip& trip, const std::vector<const Booking*>& bookings,
                    const std::vector<const bills::Payment*>& payments);
// min(100, round(total / budget * 100)); 0 for a budget of 0.
int budgetBarPercent(std::int64_t totalCents, std::int64_t budgetCents);

enum class Part { start, during, end };
struct ItineraryEntry {
  const Booking* booking = nullptr;
  Part part = Part::start;
};
struct ItineraryDay {
  std::string date;
  std::optional<std::int64_t> tripDay;  // 1 on the start date; nothing outside the trip
  std::vector<ItineraryEntry> entries;
};
inline constexpr std::int64_t kItineraryMaxDays = 400;
// Every day from the earliest to the latest of the trip's and its bookings'
// days; nothing when that is more than 400 days.
std::vector<ItineraryDay> itinerary(const Trip& trip, const std::vector<const Booking*>& bookings);

// One change to a packing list or checklist, applied to the list as stored
// so two quick changes (or a sync in between) never undo each other.
struct ListChange {
  enum class Kind { tick, add, remove, untickAll } kind = Kind::tick;
  std::string itemId;   // tick, remove
  bool checked = true;  // tick
  std::string text;     // add
  std::string section;  // add
};
// "That item is no longer on the list." for a tick of an item gone; a
// removal of one gone changes nothing.
std::vector<ListItem> applyListChange(std::vector<ListItem> list, const ListChange& change,
                                      const std::function<std::string()>& newId);

// The template's items appended as new unticked items, except those whose
// section and text (ignoring case) the list already has.
std::vector<ListItem> copyTemplate(std::vector<ListItem> list, const PackingTemplate& from,
                                   const std::function<std::string()>& newId);

// The pre-trip checklist with new ids.
std::vector<ListItem> preTripChecklist(const std::function<std::string()>& newId);

// One reminder per trip that is not cancelled and one per booking of such a trip.
std::vector<exports::CalendarReminder> calendarReminders(
    const std::vector<const Trip*>& trips, const std::vector<const Booking*>& bookings,
    const std::function<std::string(std::string_view)>& formatTime);

}  // namespace quorbit::travel
