/*
 * Answers date and time questions for a named zone by adding the platform's UTC offset to an
 * instant and splitting the local milliseconds into whole days and a remainder. instantOf goes the
 * other way and has to find which offset applies. The constructor resolves the name once, and
 * copies of a Zone share the resolved handle and the remembered day. The free functions build a
 * new Zone on each call, so they gain nothing from that memory.
 */
#include "core/settings/zone.hpp"

#include <algorithm>
#include <mutex>

#include "core/settings/instant.hpp"
#include "core/settings/zone_platform.hpp"

namespace quorbit {
namespace {

constexpr std::int64_t kMsPerDay = 86400000;

}  // namespace

// Zone holds this through a pointer to const, so the remembered day is mutable for today() to
// update, and the lock guards all three of its fields.
struct Zone::Platform {
  std::shared_ptr<const zone_platform::Handle> zone;

  // Instants in [todayFrom, todayUntil) fall on `today`.
  mutable std::mutex todayLock;
  // Equal bounds make an empty span, so the first call to today() has to compute.
  mutable std::int64_t todayFrom = 0;
  mutable std::int64_t todayUntil = 0;
  mutable CalendarDate today;
};

bool zoneIsValid(std::string_view name) { return zone_platform::resolveName(name).has_value(); }

Zone::Zone(std::string_view name) {
  const auto id = zone_platform::resolveName(name);
  usable_ = id.has_value();
  auto platform = std::make_shared<Platform>();
  // An unresolved name passes an empty id, which opens the device's own zone.
  platform->zone = zone_platform::open(id);
  platform_ = std::move(platform);
}

std::int64_t Zone::offsetMs(std::int64_t ms) const { return zone_platform::offsetMs(*platform_->zone, ms); }

CalendarDate Zone::dateAt(std::int64_t ms) const {
  // Rounding down keeps instants before 1970 on the right day: -60000 ms in UTC is day -1, not day
  // 0.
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
  // At 12:00Z in Amsterdam in winter, local time is 13:00, so the span runs from 23:00Z the day
  // before to 23:00Z today.
  p.todayFrom = now - intoDay;
  p.todayUntil = now + (kMsPerDay - intoDay);
  // A day with an offset change (daylight saving) is not remembered: its
  // edges are not where a constant offset puts them.
  if (offsetMs(p.todayFrom) != offset || offsetMs(p.todayUntil - 1) != offset) {
    // A span of one millisecond keeps the fields consistent, while the date just computed is still
    // right.
    p.todayFrom = now;
    p.todayUntil = now + 1;
  }
  return p.today;
}

int Zone::minuteOfDayAt(std::int64_t ms) const {
  const std::int64_t local = ms + offsetMs(ms);
  return static_cast<int>((local - floorDiv(local, kMsPerDay) * kMsPerDay) / 60000);
}

std::int64_t Zone::instantOf(const CalendarDate& date, int minuteOfDay) const {
  // The wall time counted as if it were UTC; subtracting the right offset gives the instant.
  const std::int64_t wall = daysSinceEpoch(date) * kMsPerDay + std::int64_t{minuteOfDay} * 60000;
  // The offsets of the hours around the wall time: the earlier one gives the
  // first of a repeated time and reads a skipped one by the offset before.
  const std::int64_t before = offsetMs(wall - kMsPerDay / 2);
  const std::int64_t after = offsetMs(wall + kMsPerDay / 2);
  // The larger offset gives the earlier instant, kept only if that offset really applies there.
  // For 02:30 on 25 October 2026 in Amsterdam, +2 gives 00:30Z, where +2 still holds.
  const std::int64_t early = wall - std::max(before, after);
  if (offsetMs(early) == std::max(before, after)) return early;
  const std::int64_t late = wall - std::min(before, after);
  if (offsetMs(late) == std::min(before, after)) return late;
  // Reached when neither offset fits, so the time was skipped. For 02:30 on 29 March 2026 in
  // Amsterdam, the earlier +1 gives 01:30Z, which clocks there show as 03:30.
  return wall - before;
}

std::string Zone::timeNow(const Clock& clock) const {
  const int minutes = minuteOfDayAt(clock.nowMs());
  std::string out = "00:00";
  // 1439 minutes gives the digits 2, 3, 5 and 9, so "23:59".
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
  // Text shorter than 10 characters comes back whole.
  return ms ? toIsoDate(dateAt(*ms)) : std::string(isoDateTime.substr(0, 10));
}

const std::vector<std::string>& timeZoneList() {
  // Built on the first call and then shared; "UTC" is added before the sort so that it takes its
  // place by name.
  static const std::vector<std::string> zones = [] {
    std::vector<std::string> out = zone_platform::locationZoneIds();
    out.emplace_back("UTC");
    std::sort(out.begin(), out.end());
    return out;
  }();
  return zones;
}

}  // namespace quorbit
