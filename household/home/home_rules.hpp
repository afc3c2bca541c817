#pragma once
// Pure computations of the home module: repeat intervals and their wording,
// marking a job done and the reopen rule, due and warranty pills, contract
// states, the coming-up list, the reading order check, interpolated meter
// values and monthly use, the overview figures, calendar reminders and the
// phone link. No store, no clock: today comes in as an argument.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/dates/calendar_date.hpp"
#include "exchange/export/calendar_reminder.hpp"
#include "household/home/home_records.hpp"

namespace quorbit::home {

inline constexpr std::int64_t kComingUpDays = 30;
inline constexpr std::int64_t kBadgeDays = 14;
inline constexpr std::int64_t kWarrantyPillDays = 60;

// A date in the user's format, for the wording below.
using DateText = std::function<std::string(std::string_view isoDate)>;

// `date` plus `every` weeks, calendar months or calendar years; a day missing
// in the target month becomes its last day.
std::string addInterval(std::string_view date, std::int64_t every, std::string_view unit);
// "Doesn't repeat", "Every month", "Every 3 months".
std::string repeatWording(std::int64_t every, std::string_view unit);

// The log gets the entry (kept by date); a repeating job is planned from the
// done date, a one-off one becomes done with its date kept.
Job markedDone(Job job, const CostEntry& entry);
// Whether an edit of a done job opens it again: a new date or a repeat.
bool reopens(const Job& before, const Job& after);

struct Pill {
  std::string text;
  std::string tone;  // danger | warning | accent | muted
  friend bool operator==(const Pill&, const Pill&) = default;
};
// "Overdue by 3 days", "Due today", "Due in 5 days", "Due {date}" (window 30).
Pill jobDuePill(const Job& job, std::string_view today, const DateText& dateText);
// "Warranty ended yesterday", "Warranty ends in 5 days", "Warranty until {date}" (window 60).
Pill warrantyPill(const std::optional<std::string>& end, std::string_view today, const DateText& dateText);

enum class ContractState { Open, Ended, NoticePassed, Remind, Running };
// The end date minus the notice period; none without an end date.
std::optional<std::string> noticeDeadline(const Contract& contract);
ContractState contractState(const Contract& contract, std::string_view today);
bool isActive(const Contract& contract, std::string_view today);  // no end, or ending today or later
// The row's line or pill by state; `pill` false for the plain open and running lines.
struct ContractLine {
  Pill pill;
  bool isPill = true;
  friend bool operator==(const ContractLine&, const ContractLine&) = default;
};
ContractLine contractLine(const Contract& contract, std::string_view today, const DateText& dateText);

// One row of the coming-up list: exactly one of the three is set.
struct ComingUp {
  const Job* job = nullptr;
  const Contract* contract = nullptr;
  const Appliance* appliance = nullptr;
  std::string date;
};
// Open jobs due within the window (or overdue), contracts in their reminder
// time, and appliances whose `warrantyEnd` lies within the window, by date.
std::vector<ComingUp> comingUp(const std::vector<const Job*>& jobs, const std::vector<const Contract*>& contracts,
                               const std::vector<const Appliance*>& appliances, std::string_view today,
                               std::int64_t window);

// The sentence refusing a new or changed reading, from the meter's other
// readings newest first; nothing when it fits.
std::optional<std::string> readingConflict(const Reading& reading,
                                           const std::vector<const Reading*>& othersNewestFirst);

// A reading as a day number and the meter's total.
struct MeterPoint {
  DayNumber day = 0;
  double value = 0;
};
// The readings by date ascending, as points.
std::vector<MeterPoint> meterPoints(const std::vector<const Reading*>& readings);
std::optional<double> interpolatedValue(const std::vector<MeterPoint>& ascending, DayNumber day);

struct MonthUse {
  int year = 1970, month = 1;
  std::optional<double> use, lastYear;
};
// The 12 months ending with today's, oldest first.
std::vector<MonthUse> monthlyUse(const std::vector<MeterPoint>& ascending, std::string_view today);
// The use of month M: the values on the first day of M and of the next month.
std::optional<double> useOfMonth(const std::vector<MeterPoint>& ascending, int year, int month);

// The newest month before the current one with a use, and how it compares.
struct UseHighlight {
  MonthUse month;
  std::optional<std::int64_t> percent;  // only when last year's use is above 0
  bool good = false;                    // the success colour
};
std::optional<UseHighlight> useHighlight(const std::vector<MonthUse>& months, std::string_view meterKind);
// round((use − last year) ÷ last year × 100); none unless last year is above 0.
std::optional<std::int64_t> percentChange(double use, std::optional<double> lastYear);
// At or below 0 is good; for solar production at or above 0.
bool percentIsGood(std::int64_t percent, std::string_view meterKind);
// "(+10% vs last year)", "(-4% vs last year)".
std::string percentNote(std::int64_t percent);

struct OverviewFigures {
  std::int64_t contractsMonthlyCents = 0;
  std::size_t activeContracts = 0;
  std::int64_t upkeepThisYearCents = 0;
  std::size_t plannedJobs = 0;
  std::size_t appliances = 0, underWarranty = 0;
  std::size_t meters = 0;  // not archived
};
OverviewFigures overviewFigures(const std::vector<const Job*>& jobs, const std::vector<const Contract*>& contracts,
                                const std::vector<const Appliance*>& appliances,
                                const std::vector<const Meter*>& meters, std::string_view today);
std::int64_t loggedCents(const Job& job);

// One per open job and one per contract with an end date.
std::vector<exports::CalendarReminder> calendarReminders(const std::vector<const Job*>& jobs,
                                                         const std::vector<const Contract*>& contracts);

// "tel:" with only the digits and a leading "+"; empty when no digit is left.
std::string phoneLink(std::string_view phone);

}  // namespace quorbit::home
