/*
 * Answers questions about locales and currencies from ICU's data. Each lookup first turns the tag
 * into an ICU locale and, when that or a later ICU call fails, returns a fixed separator or the
 * currency code itself, so callers get a text and not an error.
 */
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>
#include <unicode/ucurr.h>
#include <unicode/unistr.h>

#include <memory>

#include "core/settings/icu_support.hpp"
#include "core/settings/number_locale.hpp"

namespace quorbit {

bool isUsableLocaleTag(std::string_view tag) { return localeFromTag(tag).has_value(); }

std::string decimalSeparatorOf(std::string_view numberLocale) {
  const auto locale = localeFromTag(numberLocale);
  if (!locale) return ".";
  // ICU calls do nothing when the status passed in already holds a failure, so it has to start as
  // U_ZERO_ERROR.
  UErrorCode status = U_ZERO_ERROR;
  icu::DecimalFormatSymbols symbols(*locale, status);
  if (U_FAILURE(status)) return ".";
  return toUtf8(symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
}

std::string groupSeparatorOf(std::string_view numberLocale) {
  const auto locale = localeFromTag(numberLocale);
  if (!locale) return ",";
  UErrorCode status = U_ZERO_ERROR;
  icu::DecimalFormatSymbols symbols(*locale, status);
  if (U_FAILURE(status)) return ",";
  return toUtf8(symbols.getConstSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
}

std::string currencySymbolOf(std::string_view currency, std::string_view numberLocale) {
  const auto locale = localeFromTag(numberLocale);
  if (!locale || !isCurrencyCode(currency)) return std::string(currency);
  const std::u16string code = currencyUnitCode(currency);
  UErrorCode status = U_ZERO_ERROR;
  UBool isChoiceFormat = false;
  int32_t length = 0;
  // For a currency ICU has no entry for, the result is the pointer passed in, so `code` must
  // outlive the conversion below.
  const UChar* name =
      ucurr_getName(code.c_str(), locale->getName(), UCURR_SYMBOL_NAME, &isChoiceFormat, &length, &status);
  if (U_FAILURE(status) || name == nullptr || length == 0) return std::string(currency);
  return toUtf8(icu::UnicodeString(name, length));
}

}  // namespace quorbit
