#pragma once
// Money in the user's number locale and currency. Build one per settings
// change and reuse it: the platform formatter behind it is costly to create
// and cheap to use.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace quorbit {

class MoneyFormat {
 public:
  MoneyFormat(std::string_view numberLocale, std::string_view currency);

  // Whole units in the locale ("€ 1.234,50" for 123450 cents in nl-NL, EUR).
  // When the platform cannot format the combination: the code, a blank and
  // the amount with two decimals and a point ("EUR 1234.50").
  std::string format(std::int64_t cents) const;

  // Exactly two decimals, no grouping, the locale's separator ("1234,50").
  std::string forEditing(std::int64_t cents) const;

  const std::string& currencySymbol() const { return symbol_; }
  const std::string& decimalSeparator() const { return decimalSeparator_; }

 private:
  struct Platform;
  std::shared_ptr<const Platform> platform_;  // null when the combination is unusable
  std::string currency_;
  std::string symbol_;
  std::string decimalSeparator_;
};

// One-off formatting; prefer a kept MoneyFormat (or Formatter) in loops.
std::string formatMoney(std::int64_t cents, std::string_view numberLocale, std::string_view currency);

}  // namespace quorbit
