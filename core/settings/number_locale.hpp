#pragma once
// What a number locale and a currency code mean on this platform (ICU data).
#include <string>
#include <string_view>

namespace quorbit {

// True when the text is a well-formed locale tag ("nl-NL", "en-GB").
bool isUsableLocaleTag(std::string_view tag);

// Three ASCII letters, in any case.
bool isCurrencyCode(std::string_view code);

// The decimal separator of the locale; "." when the tag is not usable.
std::string decimalSeparatorOf(std::string_view numberLocale);

// The grouping separator of the locale ("." in nl-NL); "," when the tag is not usable.
std::string groupSeparatorOf(std::string_view numberLocale);

// The currency's symbol in the locale ("€" for EUR in nl-NL, "JP¥" for JPY);
// the code itself when the platform has no symbol or cannot read the inputs.
std::string currencySymbolOf(std::string_view currency, std::string_view numberLocale);

}  // namespace quorbit
