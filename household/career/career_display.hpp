#pragma once
// What every career view reads: the store, the user's formats and today,
// and the few texts several views share (hours, a file's row, periods).
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/settings/formatter.hpp"
#include "household/career/career_store.hpp"
#include "household/career/education_rules.hpp"

namespace quorbit::career {

// A period of the education log: one year, the current cycle or all years.
struct LogPeriod {
  std::string key;       // "2026", "cycle" or "all"
  std::string label;     // "2026", "cycle 2026–2028", "all years"
  std::string from, to;  // inclusive dates; empty for all years
  bool contains(const PeActivity& a) const { return from.empty() || (a.date >= from && a.date <= to); }
};

class CareerContext {
 public:
  CareerContext(const CareerStore& store, const Formatter& formatter);

  const CareerStore& store() const { return store_; }
  const Formatter& formatter() const { return formatter_; }
  const std::string& today() const { return today_; }
  std::int64_t year() const;
  const CareerSettings& settings() const { return settings_; }
  Cycle currentCycle() const;

  // "Today", "Tomorrow", a weekday or the date, against the context's today
  // (asking the formatter would work out the time zone's today each time).
  std::string relativeDay(std::string_view isoDate) const;
  // "1,5 h" in the user's number format, at most 2 decimals.
  std::string hours(double value) const;
  // The same without the unit.
  std::string number(double value) const;
  // Up to 2 decimals, no grouping, for a field being edited.
  std::string editableNumber(double value) const;
  // {id, name, size, downloadLabel, removeLabel} of a file, or null when none or gone.
  nlohmann::json fileRow(const std::optional<std::string>& fileId) const;
  // The period a key names; the current year for anything unknown.
  LogPeriod period(std::string_view key) const;

 private:
  const CareerStore& store_;
  const Formatter& formatter_;
  std::string today_;
  std::string mark_;
  CareerSettings settings_;
};

}  // namespace quorbit::career
