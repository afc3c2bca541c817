#pragma once
// Conversions between our UTF-8 texts and ICU's types; internal to this folder.
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <optional>
#include <string>
#include <string_view>

namespace quorbit {

std::string toUtf8(const icu::UnicodeString& text);

// The ICU locale for a BCP 47 tag, or nothing when the tag is malformed.
std::optional<icu::Locale> localeFromTag(std::string_view tag);

// The upper-case UTF-16 code ICU expects for a currency ("eur" -> u"EUR").
std::u16string currencyUnitCode(std::string_view code);

}  // namespace quorbit
