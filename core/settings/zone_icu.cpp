/*
 * Supplies zone names and offsets from ICU for the native build. resolveName decides whether a
 * name is usable, open turns the resolved id into a Handle that owns an ICU zone, and offsetMs
 * queries that handle. A lower-case index of all ids, built when first needed, serves names whose
 * letter case ICU does not match directly.
 */
#include <unicode/strenum.h>
#include <unicode/timezone.h>

#include <map>

#include "core/settings/icu_support.hpp"
#include "core/settings/zone_platform.hpp"

namespace quorbit::zone_platform {

struct Handle {
  std::unique_ptr<const icu::TimeZone> zone;
};

namespace {

icu::UnicodeString unicodeFrom(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string asciiLower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// Every zone id ICU knows (aliases too), by its lower-case spelling; browsers
// accept zone names in any case, so stored values may come spelled that way.
const std::map<std::string, std::string>& zoneIdsByLowerCase() {
  static const std::map<std::string, std::string> ids = [] {
    std::map<std::string, std::string> out;
    std::unique_ptr<icu::StringEnumeration> all(icu::TimeZone::createEnumeration());
    UErrorCode status = U_ZERO_ERROR;
    // A failed enumeration leaves the map empty instead of failing. The id belongs to the
    // enumeration and is valid only until the next step, so it is copied to UTF-8 at once.
    while (all) {
      const icu::UnicodeString* id = all->snext(status);
      if (U_FAILURE(status) || id == nullptr) break;
      const std::string utf8 = toUtf8(*id);
      out.emplace(asciiLower(utf8), utf8);
    }
    return out;
  }();
  return ids;
}

}  // namespace

std::optional<std::string> resolveName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString canonical;
  UBool isSystemId = false;
  // The canonical id serves only as a test. The name is returned as given, so the alias
  // "US/Eastern" is not rewritten to "America/New_York".
  icu::TimeZone::getCanonicalID(unicodeFrom(name), canonical, isSystemId, status);
  // Custom ids such as "GMT+3" are not zone names; "Etc/Unknown" is ICU's
  // marker for a failed lookup.
  if (U_SUCCESS(status) && isSystemId && canonical != icu::UnicodeString(u"Etc/Unknown")) {
    return std::string(name);
  }
  // Reached when the direct lookup fails: "europe/amsterdam" is found here and returned as
  // "Europe/Amsterdam".
  const auto& ids = zoneIdsByLowerCase();
  const auto it = ids.find(asciiLower(std::string(name)));
  if (it == ids.end() || it->second == "Etc/Unknown") return std::nullopt;
  return it->second;
}

std::shared_ptr<const Handle> open(const std::optional<std::string>& id) {
  auto handle = std::make_shared<Handle>();
  // Both ICU calls hand over a new object, which the handle then owns. createTimeZone answers an
  // unknown id with a GMT zone rather than an error, so pass only ids from resolveName.
  handle->zone.reset(id ? icu::TimeZone::createTimeZone(unicodeFrom(*id)) : icu::TimeZone::createDefault());
  return handle;
}

std::int64_t offsetMs(const Handle& zone, std::int64_t ms) {
  UErrorCode status = U_ZERO_ERROR;
  int32_t rawOffset = 0;
  int32_t dstOffset = 0;
  // The false says that ms is UTC, not local wall time. ICU reports the standard offset and the
  // daylight saving part separately: Amsterdam in summer gives 3600000 + 3600000. On failure the
  // result is 0, which reads as UTC.
  zone.zone->getOffset(static_cast<UDate>(ms), false, rawOffset, dstOffset, status);
  return U_FAILURE(status) ? 0 : std::int64_t{rawOffset} + dstOffset;
}

std::vector<std::string> locationZoneIds() {
  std::vector<std::string> out;
  UErrorCode status = U_ZERO_ERROR;
  // The two null arguments mean no filter by region or by offset.
  std::unique_ptr<icu::StringEnumeration> ids(
      icu::TimeZone::createTimeZoneIDEnumeration(UCAL_ZONE_TYPE_CANONICAL_LOCATION, nullptr, nullptr, status));
  if (U_SUCCESS(status) && ids) {
    while (const icu::UnicodeString* id = ids->snext(status)) {
      // An error midway keeps the ids gathered so far.
      if (U_FAILURE(status)) break;
      out.push_back(toUtf8(*id));
    }
  }
  return out;
}

}  // namespace quorbit::zone_platform
