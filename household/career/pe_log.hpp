#pragma once
// The printable education log: a whole HTML document the view opens in a
// print window (or downloads). Every inserted text is escaped, and the
// document's own policy allows no script, so a missed escape still cannot
// run anything at the app's origin.
#include <string>
#include <vector>

namespace quorbit::career {

struct PeLogRow {
  std::string date;  // as the user reads dates
  std::string activity, notes, provider, category;
  std::string hours;        // at most 2 decimals, no unit
  std::string certificate;  // the file's name, "Yes" when gone, else empty
};

struct PeLogDocument {
  std::string periodLabel;  // "all years", "cycle 2023–2025" or the year
  std::string displayName;  // empty: left out
  std::string today;        // as the user reads dates
  std::string totalHours;
  std::vector<std::pair<std::string, std::string>> categories;  // name, hours
  std::vector<PeLogRow> rows;                                   // by date ascending
};

std::string printableLog(const PeLogDocument& log);

}  // namespace quorbit::career
