/*
 * Bridges UTF-8 text and ICU's types, turning ICU's error reports into an empty optional.
 */
#include "core/settings/icu_support.hpp"

namespace quorbit {

std::string toUtf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

std::optional<icu::Locale> localeFromTag(std::string_view tag) {
  if (tag.empty()) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale =
      icu::Locale::forLanguageTag(icu::StringPiece(tag.data(), static_cast<int32_t>(tag.size())), status);
  if (U_FAILURE(status) || locale.isBogus()) return std::nullopt;
  return locale;
}

std::u16string currencyUnitCode(std::string_view code) {
  std::u16string out;
  for (char c : code) {
    // Only a to z are shifted and other bytes pass through unchanged, so callers check the code
    // with isCurrencyCode first.
    out.push_back(static_cast<char16_t>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c));
  }
  return out;
}

}  // namespace quorbit
