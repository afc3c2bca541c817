// Number locales and currency symbols in the browser build, from Intl.NumberFormat.
#include "core/settings/number_locale.hpp"
#include "core/text/browser_platform.hpp"

namespace quorbit {

// An empty tag is refused without asking the browser. Any other tag counts as usable exactly when
// the browser answers for it.
bool isUsableLocaleTag(std::string_view tag) { return !tag.empty() && texts::askBrowser("localeTag", tag).has_value(); }

std::string decimalSeparatorOf(std::string_view numberLocale) {
  // The same "." covers both an unusable tag and a browser that gives no answer, so callers need
  // no error path.
  if (!isUsableLocaleTag(numberLocale)) return ".";
  return texts::askBrowser("decimalSeparator", numberLocale).value_or(".");
}

std::string groupSeparatorOf(std::string_view numberLocale) {
  if (!isUsableLocaleTag(numberLocale)) return ",";
  return texts::askBrowser("groupSeparator", numberLocale).value_or(",");
}

std::string currencySymbolOf(std::string_view currency, std::string_view numberLocale) {
  // The code stands in for its own symbol, so "EUR" comes back as "EUR" when the locale is
  // unusable.
  if (!isUsableLocaleTag(numberLocale) || !isCurrencyCode(currency)) return std::string(currency);
  return texts::askBrowser("currencySymbol", currency, numberLocale).value_or(std::string(currency));
}

}  // namespace quorbit
