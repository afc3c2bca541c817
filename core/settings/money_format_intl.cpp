// Money in the browser build: Intl.NumberFormat with the currency, rounding
// half away from zero as the native build does (the worker keeps one
// formatter per locale and currency).
#include "core/settings/amount.hpp"
#include "core/settings/money_format.hpp"
#include "core/settings/number_locale.hpp"
#include "core/text/browser_platform.hpp"

namespace quorbit {

struct MoneyFormat::Platform {
  std::string localeAndCurrency;  // "nl-NL EUR"
};

MoneyFormat::MoneyFormat(std::string_view numberLocale, std::string_view currency)
    : currency_(currency),
      symbol_(currencySymbolOf(currency, numberLocale)),
      decimalSeparator_(decimalSeparatorOf(numberLocale)) {
  if (!isUsableLocaleTag(numberLocale) || !isCurrencyCode(currency)) return;
  std::string key = std::string(numberLocale) + " " + std::string(currency);
  // Probe once so a combination the platform rejects falls back up front.
  if (!texts::askBrowser("money", key, "1")) return;
  platform_ = std::make_shared<const Platform>(Platform{std::move(key)});
}

std::string MoneyFormat::format(std::int64_t cents) const {
  if (platform_) {
    if (auto text = texts::askBrowser("money", platform_->localeAndCurrency, std::to_string(cents))) return *text;
  }
  return currency_ + " " + amountWithSeparator(cents, ".");
}

}  // namespace quorbit
