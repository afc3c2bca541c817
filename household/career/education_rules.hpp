#pragma once
// Pure rules of the education log and courses: typed hours, the cycle a
// year falls in, progress against a target at an even pace, hours per
// category, a course's renewal reminder and its expiry state. No store, no
// clock: `today` and the settings come in.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "household/career/application_rules.hpp"
#include "household/career/career_records.hpp"

namespace quorbit::career {

inline constexpr std::string_view kUncategorised = "Uncategorised";

double roundToHundredths(double value);

// "1:30" (minutes 00 to 59) is 1.5; "2,25" and "2.25" are 2.25; one to four
// digits before the mark, one or two after. Anything else is nothing.
std::optional<double> readHours(std::string_view typed);
// What an activity takes: hours that read and are above 0, rounded to 2 decimals.
std::optional<double> activityHours(std::string_view typed);

struct Cycle {
  std::int64_t from = 0, to = 0;  // first and last year
  friend bool operator==(const Cycle&, const Cycle&) = default;
};
// The cycle holding `year`; years before the start fall in earlier cycles.
Cycle cycleOf(std::int64_t year, std::int64_t startYear, std::int64_t length);

struct PeProgress {
  double hours = 0;
  double target = 0;
  double expected = 0;  // hours at an even pace by today
  double ratio = 0;     // 0..1
  double pace = 0;      // share of the period gone by, 0..1
  bool reached = false;
  bool behind = false;
  double shortHours = 0;  // whole hours short of the even pace, rounded up
  double toGo = 0;        // hours still to the target, 2 decimals
};
PeProgress peProgress(double hours, double target, std::string_view start, std::string_view end,
                      std::string_view today);

struct CategoryHours {
  std::string category;  // kUncategorised for none
  double hours = 0;
};
// Most hours first; equal hours by name.
std::vector<CategoryHours> hoursByCategory(std::span<const PeActivity* const> activities);
double totalHours(std::span<const PeActivity* const> activities);

// "Renew {title}" due `remindDaysBefore` before the expiry; none when
// dropped or without an expiry.
ReminderWish courseReminder(const Course& course);

enum class ExpiryState { None, Ok, Soon, Expired };
ExpiryState expiryState(const Course& course, std::string_view today);

}  // namespace quorbit::career
