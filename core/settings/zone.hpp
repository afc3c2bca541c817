#pragma once
// Dates and times in a named time zone (IANA names, ICU's zone data).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/clock.hpp"
#include "core/dates/calendar_date.hpp"

namespace quorbit {

// A resolved time zone, kept so that repeated questions skip the lookup.
// A name the platform does not know falls back to the device's own zone,
// so a date computation never fails on a bad setting.
class Zone {
 public:
  explicit Zone(std::string_view name);

  // False when the name was not usable and the device zone stands in.
  bool usable() const { return usable_; }

  CalendarDate dateAt(std::int64_t msSinceEpoch) const;
  // Minutes since local midnight, 0..1439.
  int minuteOfDayAt(std::int64_t msSinceEpoch) const;
  // The instant of a wall time here. A time the clock skips (spring
  // forward) is read with the offset from before the change, so 02:30 on
  // that day becomes 03:30; a time that comes twice is its first.
  std::int64_t instantOf(const CalendarDate& date, int minuteOfDay) const;

  // Today in the zone. Remembers the span of instants that share today's
  // date, so asking again and again (a view formatting thousands of
  // relative days) costs no zone lookups.
  CalendarDate today(const Clock& clock) const;
  std::string todayIso(const Clock& clock) const { return toIsoDate(today(clock)); }
  std::string timeNow(const Clock& clock) const;  // `HH:mm`

  // The calendar date of an ISO instant here; the first 10 characters of
  // the text when it names no instant (no offset, or unreadable).
  std::string dateOfInstant(std::string_view isoDateTime) const;

 private:
  std::int64_t offsetMs(std::int64_t msSinceEpoch) const;

  struct Platform;
  std::shared_ptr<const Platform> platform_;
  bool usable_ = false;
};

// True when the platform knows the zone name (in any letter case, as
// browsers accept it).
bool zoneIsValid(std::string_view name);

// The current date in the zone as `yyyy-MM-dd` (device zone if unusable).
std::string todayInZone(std::string_view zone, const Clock& clock);

// The calendar date of the instant in the zone (the device zone when the
// zone is unusable, as for "today"); the first 10 characters of the text
// when it has no offset or cannot be read.
std::string dateOfInstant(std::string_view isoDateTime, std::string_view zone);

// The current time `HH:mm` in the zone (device zone if unusable).
std::string timeNowInZone(std::string_view zone, const Clock& clock);

// Every real location zone the platform knows plus "UTC", sorted by name.
const std::vector<std::string>& timeZoneList();

}  // namespace quorbit
