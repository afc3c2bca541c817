#include "core/settings/zone.hpp"

#include <unicode/strenum.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

#include "core/settings/icu_support.hpp"
#include "core/settings/instant.hpp"

namespace quorbit {
namespace {

constexpr std::int64_t kMsPerDay = 86400000;

icu::UnicodeString unicodeFrom(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

}  // namespace

struct Zone::Platform {
  std::unique_ptr<const icu::TimeZone> zone;

  // Instants in [todayFrom, todayUntil) fall on `today`.
  mutable std::mutex todayLock;
  mutable std::int64_t todayFrom = 0;
  mutable std::int64_t todayUntil = 0;
  mutable CalendarDate today;
};

namespace {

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

// The platform's id for a zone name, or nothing when it names no zone.
std::optional<std::string> resolveZoneName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeString canonical;
  UBool isSystemId = false;
  icu::TimeZone::getCanonicalID(unicodeFrom(name), canonical, isSystemId, status);
  // Custom ids such as "GMT+3" are not zone names; "Etc/Unknown" is ICU's
  // marker for a failed lookup.
  if (U_SUCCESS(status) && isSystemId && canonical != icu::UnicodeString(u"Etc/Unknown")) {
    return std::string(name);
  }
  const auto& ids = zoneIdsByLowerCase();
  const auto it = ids.find(asciiLower(std::string(name)));
  if (it == ids.end() || it->second == "Etc/Unknown") return std::nullopt;
  return it->second;
}

}  // namespace

bool zoneIsValid(std::string_view name) { return resolveZoneName(name).has_value(); }

Zone::Zone(std::string_view name) {
  const auto id = resolveZoneName(name);
  usable_ = id.has_value();
  auto platform = std::make_shared<Platform>();
  platform->zone.reset(id ? icu::TimeZone::createTimeZone(unicodeFrom(*id)) : icu::TimeZone::createDefault());
  platform_ = std::move(platform);
}

std::int64_t Zone::offsetMs(std::int64_t ms) const {
  UErrorCode status = U_ZERO_ERROR;
  int32_t rawOffset = 0;
  int32_t dstOffset = 0;
  platform_->zone->getOffset(static_cast<UDate>(ms), false, rawOffset, dstOffset, status);
  return U_FAILURE(status) ? 0 : std::int64_t{rawOffset} + dstOffset;
}

CalendarDate Zone::dateAt(std::int64_t ms) const {
  return dateFromDaysSinceEpoch(floorDiv(ms + offsetMs(ms), kMsPerDay));
}

CalendarDate Zone::today(const Clock& clock) const {
  const std::int64_t now = clock.nowMs();
  const Platform& p = *platform_;
  std::lock_guard lock(p.todayLock);
  if (now >= p.todayFrom && now < p.todayUntil) return p.today;

  const std::int64_t offset = offsetMs(now);
  const std::int64_t local = now + offset;
  const std::int64_t intoDay = local - floorDiv(local, kMsPerDay) * kMsPerDay;
  p.today = dateFromDaysSinceEpoch(floorDiv(local, kMsPerDay));
  p.todayFrom = now - intoDay;
  p.todayUntil = now + (kMsPerDay - intoDay);
  // A day with an offset change (daylight saving) is not remembered: its
  // edges are not where a constant offset puts them.
  if (offsetMs(p.todayFrom) != offset || offsetMs(p.todayUntil - 1) != offset) {
    p.todayFrom = now;
    p.todayUntil = now + 1;
  }
  return p.today;
}

int Zone::minuteOfDayAt(std::int64_t ms) const {
  const std::int64_t local = ms + offsetMs(ms);
  return static_cast<int>((local - floorDiv(local, kMsPerDay) * kMsPerDay) / 60000);
}

std::string Zone::timeNow(const Clock& clock) const {
  const int minutes = minuteOfDayAt(clock.nowMs());
  std::string out = "00:00";
  out[0] = static_cast<char>('0' + minutes / 600);
  out[1] = static_cast<char>('0' + minutes / 60 % 10);
  out[3] = static_cast<char>('0' + minutes % 60 / 10);
  out[4] = static_cast<char>('0' + minutes % 10);
  return out;
}

std::string todayInZone(std::string_view zone, const Clock& clock) { return Zone(zone).todayIso(clock); }

std::string timeNowInZone(std::string_view zone, const Clock& clock) { return Zone(zone).timeNow(clock); }

std::string dateOfInstant(std::string_view isoDateTime, std::string_view zone) {
  return Zone(zone).dateOfInstant(isoDateTime);
}

std::string Zone::dateOfInstant(std::string_view isoDateTime) const {
  const auto ms = parseIsoInstant(isoDateTime);
  return ms ? toIsoDate(dateAt(*ms)) : std::string(isoDateTime.substr(0, 10));
}

const std::vector<std::string>& timeZoneList() {
  static const std::vector<std::string> zones = [] {
    std::vector<std::string> out;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::StringEnumeration> ids(
        icu::TimeZone::createTimeZoneIDEnumeration(UCAL_ZONE_TYPE_CANONICAL_LOCATION, nullptr, nullptr, status));
    if (U_SUCCESS(status) && ids) {
      while (const icu::UnicodeString* id = ids->snext(status)) {
        if (U_FAILURE(status)) break;
        out.push_back(toUtf8(*id));
      }
    }
    out.emplace_back("UTC");
    std::sort(out.begin(), out.end());
    return out;
  }();
  return zones;
}

}  // namespace quorbit
