/*
 * Builds a seeded set of records and turns it into a backup document. The constructor fixes the
 * day span, then each maker in turn adds records to the same object, grouped by collection. The
 * makers share one random stream, so reordering them can change the picks that later ones get.
 */
#include "bench/years/years_data.hpp"

#include <algorithm>
#include <cstdio>

namespace quorbit::bench {

YearsData::YearsData(const YearsShape& shape) : years_(shape.years), random_(shape.seed) {
  if (!toDayNumber(shape.today, last_)) last_ = 0;
  // Years count as 365 days, both ends included: 25 years give 9125 days, leap days ignored.
  first_ = last_ - static_cast<DayNumber>(shape.years) * 365 + 1;
}

int YearsData::count(double perYear) const { return std::max(1, static_cast<int>(perYear * years_)); }

DayNumber YearsData::spreadDay(int i, int n) const {
  const DayNumber span = last_ - first_ + 1;
  // Widened to 64 bits before multiplying. With a span of 3650 and n = 10, i = 9 lands 3285 days
  // in, short of the last day.
  return first_ + static_cast<DayNumber>(static_cast<std::int64_t>(i) * span / std::max(1, n));
}

std::string YearsData::instant(DayNumber day, int i) {
  char time[32];
  // Hours stay within 7 to 20; i = 10 gives T17:10:10.000Z.
  std::snprintf(time, sizeof time, "T%02d:%02d:%02d.000Z", 7 + i % 14, (i * 7) % 60, (i * 13) % 60);
  return toIsoDate(day) + time;
}

int YearsData::pick(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(std::max(1, n))); }

std::string YearsData::id(std::string_view prefix, int n) { return std::string(prefix) + "-" + std::to_string(n); }

void YearsData::add(std::string_view collection, nlohmann::json record) {
  auto found = collections_.find(collection);
  if (found == collections_.end()) found = collections_.emplace(std::string(collection), nlohmann::json::array()).first;
  found->second.push_back(std::move(record));
}

std::size_t YearsData::recordCount() const {
  std::size_t sum = 0;
  for (const auto& [key, records] : collections_) sum += records.size();
  return sum;
}

YearsData makeYears(const YearsShape& shape) {
  YearsData data(shape);
  for (YearsMaker make : yearsMakers()) make(data);
  return data;
}

std::string yearsBackupText(const YearsData& data) {
  // The export time comes from the last day, not the clock, so equal data gives equal text.
  nlohmann::json document = {{"format", "quorbit-backup"},
                             {"version", 1},
                             {"appVersion", "0.1.0"},
                             {"exportedAt", YearsData::instant(data.lastDay(), 0)},
                             {"data", nlohmann::json::object()},
                             {"settings", nullptr}};
  for (const auto& [key, records] : data.collections()) document["data"][key] = records;
  return document.dump();
}

}  // namespace quorbit::bench
