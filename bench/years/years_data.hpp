#pragma once
// Years of data for the benches: a seeded, mixed vault of every module as a
// backup document, spread over the given number of years up to `today`.
// Each module adds its records with one maker (bench/years/*_years.cpp),
// listed once in years_makers.cpp; the bench refuses a collection a module
// joined without records, so a new module cannot be left out by accident.
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/dates/calendar_date.hpp"

namespace quorbit::bench {

struct YearsShape {
  int years = 25;
  std::string today;  // yyyy-MM-dd, the last day with records
  std::uint64_t seed = 31;
};

// What a maker writes its records through: the span of days, a seeded
// random source and ids that stay the same for the same shape.
class YearsData {
 public:
  explicit YearsData(const YearsShape& shape);

  int years() const { return years_; }
  // `perYear` records over the span, at least one.
  int count(double perYear) const;
  // The i-th of `n` days spread evenly over the span, oldest first.
  DayNumber spreadDay(int i, int n) const;
  DayNumber firstDay() const { return first_; }
  DayNumber lastDay() const { return last_; }
  // The y-th calendar year of the span, "yyyy" (the oldest is 0).
  std::string yearOf(int y) const { return std::to_string(dateFromDaysSinceEpoch(last_).year - years_ + 1 + y); }
  static std::string day(DayNumber day) { return toIsoDate(day); }
  // That day at a time of day derived from `i`, as a stored timestamp.
  static std::string instant(DayNumber day, int i);
  // 0 .. n-1, and true `percent` out of 100 times.
  int pick(int n);
  bool chance(int percent) { return pick(100) < percent; }
  // "<prefix>-<n>", the same for the same arguments.
  static std::string id(std::string_view prefix, int n);

  void add(std::string_view collection, nlohmann::json record);
  const std::map<std::string, nlohmann::json, std::less<>>& collections() const { return collections_; }
  std::size_t recordCount() const;

 private:
  int years_;
  DayNumber first_ = 0, last_ = 0;
  std::mt19937_64 random_;
  std::map<std::string, nlohmann::json, std::less<>> collections_;
};

using YearsMaker = void (*)(YearsData&);
// One line per module, in years_makers.cpp.
const std::vector<YearsMaker>& yearsMakers();

// Every module's records for `shape`.
YearsData makeYears(const YearsShape& shape);
// The backup document (the file a user imports) holding `data`.
std::string yearsBackupText(const YearsData& data);

}  // namespace quorbit::bench
