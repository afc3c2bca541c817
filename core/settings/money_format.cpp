/*
 * Money functions that need no platform call of their own: editing text from the stored separator,
 * and one-off formatting through a temporary MoneyFormat.
 */
#include "core/settings/money_format.hpp"

#include "core/settings/amount.hpp"

namespace quorbit {

std::string MoneyFormat::forEditing(std::int64_t cents) const { return amountWithSeparator(cents, decimalSeparator_); }

std::string formatMoney(std::int64_t cents, std::string_view numberLocale, std::string_view currency) {
  return MoneyFormat(numberLocale, currency).format(cents);
}

}  // namespace quorbit
