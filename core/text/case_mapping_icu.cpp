/*
 * Turns UTF-8 into ICU's UTF-16 strings, maps them there and converts back. The root locale is
 * passed for every mapping, so results do not depend on the device's language.
 */
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "core/text/case_mapping.hpp"

namespace quorbit::texts {

namespace {
icu::UnicodeString unicodeOf(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}
}  // namespace

std::string lowerCaseUnicode(std::string_view text) {
  std::string out;
  unicodeOf(text).toLower(icu::Locale::getRoot()).toUTF8String(out);
  return out;
}

std::string upperCaseUnicode(std::string_view text) {
  std::string out;
  unicodeOf(text).toUpper(icu::Locale::getRoot()).toUTF8String(out);
  return out;
}

// Returns a string because one character can become several: "ß" gives "SS".
std::string upperCaseChar(char32_t c) {
  std::string out;
  icu::UnicodeString(static_cast<UChar32>(c)).toUpper(icu::Locale::getRoot()).toUTF8String(out);
  return out;
}

std::string foldChar(char32_t c) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
  icu::UnicodeString decomposed;
  // Without a normalizer the character stays composed, so an accent is kept and only the
  // lower-casing below applies.
  if (U_FAILURE(status))
    decomposed = icu::UnicodeString(static_cast<UChar32>(c));
  else
    nfd->normalize(icu::UnicodeString(static_cast<UChar32>(c)), decomposed, status);
  icu::UnicodeString kept;
  for (int32_t i = 0; i < decomposed.length();) {
    const UChar32 part = decomposed.char32At(i);
    if (u_charType(part) != U_NON_SPACING_MARK) kept.append(part);
    // Characters above U+FFFF take two UTF-16 units; stepping by one would land inside a pair.
    i += U16_LENGTH(part);
  }
  kept.toLower(icu::Locale::getRoot());
  std::string out;
  kept.toUTF8String(out);
  return out;
}

}  // namespace quorbit::texts
