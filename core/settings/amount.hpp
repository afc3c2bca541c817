#pragma once
// Money amounts as people type them ("12,50", "1.234", "€ 7", "1,234.56")
// read into integer cents, with no floating point anywhere.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorbit {

// The largest amount in cents that stays exact in the front end's numbers (2^53 - 1).
inline constexpr std::int64_t kMaxExactCents = 9007199254740991;

// Integer cents, or nothing when the text is not a (non-negative) amount.
std::optional<std::int64_t> parseAmount(std::string_view text);

// For optional amount fields: blank is allowed, anything else must parse.
struct OptionalAmount {
  enum class State { blank, valid, invalid };
  State state = State::blank;
  std::int64_t cents = 0;  // meaningful when valid
  bool blank() const { return state == State::blank; }
  bool valid() const { return state == State::valid; }
  bool invalid() const { return state == State::invalid; }
};
OptionalAmount parseOptionalAmount(std::string_view text);

// Exactly two decimals, no grouping, with the given decimal separator:
// 123450 cents and "," give "1234,50".
std::string amountWithSeparator(std::int64_t cents, std::string_view decimalSeparator);

// The same with the decimal separator of a locale tag ("1234,50" in nl-NL).
// Formatter::amountForEditing uses a cached separator instead.
std::string amountForEditing(std::int64_t cents, std::string_view numberLocale);

}  // namespace quorbit
