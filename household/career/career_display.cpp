/*
 * Reads the day, the decimal mark and the career settings once, at construction, and derives from
 * them the texts, file rows and date ranges that the career views share. The store and the
 * formatter are held by reference, so both must outlive the context. A context kept past midnight
 * goes on working with its old day.
 */
#include "household/career/career_display.hpp"

#include "core/files/stored_file.hpp"
#include "core/text/formats.hpp"

namespace quorbit::career {

// Members are initialised in the order the class declares them, so today_ must stay declared
// before settings_, which is read with it.
CareerContext::CareerContext(const CareerStore& store, const Formatter& formatter)
    : store_(store),
      formatter_(formatter),
      today_(formatter.todayIso()),
      mark_(formatter.inputContext().value("decimalSeparator", ",")),
      settings_(store.settings(today_)) {}

std::int64_t CareerContext::year() const { return std::stoll(today_.substr(0, 4)); }

Cycle CareerContext::currentCycle() const { return cycleOf(year(), settings_.cycleStartYear, settings_.cycleYears); }

std::string CareerContext::relativeDay(std::string_view isoDate) const {
  return quorbit::relativeDay(isoDate, today_, formatter_.settings().dateFormat);
}

std::string CareerContext::number(double value) const { return texts::groupedNumber(value, 2, mark_); }
std::string CareerContext::hours(double value) const { return number(value) + " h"; }
std::string CareerContext::editableNumber(double value) const {
  std::string text = number(value);
  // With the mark "," a text such as "1.234,5" loses its dots and becomes "1234,5"; with any other
  // mark the commas go.
  std::erase(text, mark_ == "," ? '.' : ',');
  return text;
}

nlohmann::json CareerContext::fileRow(const std::optional<std::string>& fileId) const {
  const CareerFile* file = fileId ? store_.findFile(*fileId) : nullptr;
  if (!file) return nullptr;
  return {{"id", file->id},
          {"name", file->name},
          {"size", files::sizeText(static_cast<std::uint64_t>(file->size))},
          {"downloadLabel", "Download " + file->name},
          {"removeLabel", "Remove " + file->name}};
}

LogPeriod CareerContext::period(std::string_view key) const {
  if (key == "all") return {"all", "all years", "", ""};
  if (key == "cycle") {
    const Cycle c = currentCycle();
    return {"cycle", "cycle " + std::to_string(c.from) + "–" + std::to_string(c.to), std::to_string(c.from) + "-01-01",
            std::to_string(c.to) + "-12-31"};
  }
  std::string year = std::to_string(this->year());
  // "2024" gives 2024-01-01 to 2024-12-31, while "24" or "20x4" keeps the current year.
  if (key.size() == 4 && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; }))
    year = std::string(key);
  return {year, year, year + "-01-01", year + "-12-31"};
}

}  // namespace quorbit::career
