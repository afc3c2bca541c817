/*
 * Orders text by one ICU collator that the whole process shares. setCollationLocale() builds it
 * and swaps it in, while collate() and collationKey() reach it through current(), which builds one
 * for the default locale when none was set. No lock guards it. Keys compare properly only with
 * keys made under the same locale, so a change of locale means making them again.
 */
#include "core/stores/collation.hpp"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>
#include <unicode/unistr.h>

#include <memory>
#include <stdexcept>

namespace quorbit::stores {
namespace {

std::unique_ptr<icu::Collator>& collator() {
  static std::unique_ptr<icu::Collator> instance;
  return instance;
}

icu::Collator& current() {
  auto& c = collator();
  if (!c) setCollationLocale({});
  return *c;
}

}  // namespace

void setCollationLocale(const std::string& locale) {
  UErrorCode tagStatus = U_ZERO_ERROR;
  icu::Locale loc = locale.empty() ? icu::Locale::getDefault() : icu::Locale::forLanguageTag(locale, tagStatus);
  // A bare C/POSIX environment has no useful language: use English rules.
  if (locale.empty() && (std::string(loc.getLanguage()).empty() || std::string(loc.getVariant()) == "POSIX"))
    loc = icu::Locale::getEnglish();
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(loc, status));
  // A locale without a usable collator falls back to ICU's root order; the call throws only when
  // that fails too.
  if (U_FAILURE(status) || !made) {
    status = U_ZERO_ERROR;
    made.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !made) throw std::runtime_error("No collator is available.");
  }
  // Swapped in last, so a throw above leaves the former collator in use.
  collator() = std::move(made);
}

int collate(std::string_view a, std::string_view b) {
  UErrorCode status = U_ZERO_ERROR;
  const auto result = current().compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                                            icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
  if (U_FAILURE(status)) return a.compare(b);
  return result == UCOL_LESS ? -1 : result == UCOL_GREATER ? 1 : 0;
}

std::string collationKey(std::string_view text) {
  const icu::UnicodeString unicode =
      icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  // Made in a reused buffer, then copied once at its exact length.
  thread_local std::string buffer(256, '\0');
  // getSortKey() returns the full length it needs, ending zero included, even when the buffer is
  // too small: a key of 300 bytes grows the 256-byte buffer to 300 and is made again.
  int32_t length =
      current().getSortKey(unicode, reinterpret_cast<uint8_t*>(buffer.data()), static_cast<int32_t>(buffer.size()));
  if (length > static_cast<int32_t>(buffer.size())) {
    buffer.resize(static_cast<std::size_t>(length));
    length = current().getSortKey(unicode, reinterpret_cast<uint8_t*>(buffer.data()), length);
  }
  return buffer.substr(0, length > 0 ? static_cast<std::size_t>(length - 1) : 0);  // without the trailing zero
}

}  // namespace quorbit::stores
