#include <unicode/numberformatter.h>

#include "core/settings/amount.hpp"
#include "core/settings/icu_support.hpp"
#include "core/settings/money_format.hpp"
#include "core/settings/number_locale.hpp"

namespace quorbit {

struct MoneyFormat::Platform {
  icu::number::LocalizedNumberFormatter formatter;
};

MoneyFormat::MoneyFormat(std::string_view numberLocale, std::string_view currency)
    : currency_(currency),
      symbol_(currencySymbolOf(currency, numberLocale)),
      decimalSeparator_(decimalSeparatorOf(numberLocale)) {
  const auto locale = localeFromTag(numberLocale);
  if (!locale || !isCurrencyCode(currency)) return;
  UErrorCode status = U_ZERO_ERROR;
  const std::u16string code = currencyUnitCode(currency);
  icu::CurrencyUnit unit(code.c_str(), status);
  if (U_FAILURE(status)) return;
  // Half away from zero, as people round money (and as browsers do); ICU's
  // default is half-even, which matters for currencies without decimals.
  // The formatter takes cents and scales them by 10^-2 in decimal, which is
  // exact and much faster than formatting a decimal text.
  auto formatter = icu::number::NumberFormatter::withLocale(*locale)
                       .unit(unit)
                       .scale(icu::number::Scale::powerOfTen(-2))
                       .roundingMode(UNUM_ROUND_HALFUP);
  // Probe once so a combination the platform rejects falls back up front.
  formatter.formatInt(1, status);
  if (U_FAILURE(status)) return;
  platform_ = std::make_shared<const Platform>(Platform{std::move(formatter)});
}

std::string MoneyFormat::format(std::int64_t cents) const {
  if (platform_) {
    UErrorCode status = U_ZERO_ERROR;
    const auto formatted = platform_->formatter.formatInt(cents, status);
    if (U_SUCCESS(status)) {
      const auto text = formatted.toString(status);
      if (U_SUCCESS(status)) return toUtf8(text);
    }
  }
  return currency_ + " " + amountWithSeparator(cents, ".");
}

}  // namespace quorbit
