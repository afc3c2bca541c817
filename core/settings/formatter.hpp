#pragma once
// The formatting context every screen and view query uses: dates, times,
// relative days and money in the user's formats and time zone. Build one per
// settings change; it caches the platform objects, so formatting in loops
// stays cheap. "Now" always comes from the injected clock.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/clock.hpp"
#include "core/settings/money_format.hpp"
#include "core/settings/settings.hpp"
#include "core/settings/zone.hpp"

namespace quorbit {

class Formatter {
 public:
  // Keeps a reference to the clock, which must outlive the formatter.
  Formatter(const Settings& settings, const Clock& clock);

  const Settings& settings() const { return settings_; }
  const Zone& zone() const { return zone_; }
  const Clock& clock() const { return *clock_; }

  // Today's date `yyyy-MM-dd` in the user's zone.
  std::string todayIso() const;
  // The current time `HH:mm` in the user's zone.
  std::string timeNow() const;
  // The calendar date of an ISO instant in the user's zone.
  std::string dateOfInstant(std::string_view isoDateTime) const;

  // `yyyy-MM-dd` in `dateFormat`; unparsable input comes back unchanged.
  std::string formatDate(std::string_view isoDate) const;
  // `HH:mm` in `timeFormat`; unparsable input comes back unchanged.
  std::string formatTime(std::string_view hhmm) const;
  // "Today", "Tomorrow", "Yesterday", a weekday name for 2 to 6 days ahead,
  // otherwise the formatted date.
  std::string relativeDay(std::string_view isoDate) const;

  // Money from integer cents, shown in whole units.
  std::string formatMoney(std::int64_t cents) const { return money_.format(cents); }
  // Two decimals, no grouping, the locale's separator ("1234,50").
  std::string amountForEditing(std::int64_t cents) const { return money_.forEditing(cents); }
  const std::string& currencySymbol() const { return money_.currencySymbol(); }

  // What the front end's inputs need: {currency, currencySymbol,
  // decimalSeparator, numberLocale, weekStartsOn, timeFormat, today}.
  nlohmann::json inputContext() const;

 private:
  Settings settings_;
  const Clock* clock_;
  Zone zone_;
  MoneyFormat money_;
};

// Relative day against a known today (both `yyyy-MM-dd`).
std::string relativeDay(std::string_view isoDate, std::string_view todayIso, DateFormat format);

}  // namespace quorbit
