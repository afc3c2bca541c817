/*
 * Checks zone dates, times and names against ICU's real zone data, mostly with tables of known
 * instants. The cases gather where offsets matter: the last and first moments of a day, clock
 * changes, a skipped date and zones on either side of UTC. ManualClock supplies the current time,
 * so results do not depend on when the tests run. One test also replaces ICU's default zone, to
 * make the fallback for unusable names predictable.
 */
#include "core/settings/zone.hpp"

#include <gtest/gtest.h>
#include <unicode/timezone.h>

#include <algorithm>

#include "core/settings/instant.hpp"
#include "core/testing/test_now.hpp"

namespace quorbit {
namespace {

using testing::at;

// Makes the device zone known for the duration of a test.
class DeviceZone {
 public:
  // The old default is copied before the body replaces it. adoptDefault takes ownership of the
  // zone it is given, so the new one is not deleted here.
  explicit DeviceZone(const char16_t* name) : previous_(icu::TimeZone::createDefault()) {
    icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone(name));
  }
  // Hands the saved zone back to ICU, which then owns it; deleting it here as well would free it
  // twice.
  ~DeviceZone() { icu::TimeZone::adoptDefault(previous_); }

 private:
  // Owned by this object until the destructor passes it on.
  icu::TimeZone* previous_;
};

// Many cases come in pairs, the last moment of one local day and the first of the next, so an
// offset wrong by even a minute shows up. Date and time are checked together because they take
// different paths through Zone.
TEST(Zone, TodayAroundMidnightAndDaylightSavingChanges) {
  struct Case {
    const char* zone;
    const char* instant;
    // The local date expected in the zone, which may differ from the date written in the instant.
    const char* today;
    const char* time;
  } cases[] = {
      // Amsterdam in winter: UTC+1.
      {"Europe/Amsterdam", "2026-12-14T22:59:59.999Z", "2026-12-14", "23:59"},
      {"Europe/Amsterdam", "2026-12-14T23:00:00.000Z", "2026-12-15", "00:00"},
      // Spring forward on 29 March 2026: midnight is still UTC+1.
      {"Europe/Amsterdam", "2026-03-28T22:59:59.999Z", "2026-03-28", "23:59"},
      {"Europe/Amsterdam", "2026-03-28T23:00:00.000Z", "2026-03-29", "00:00"},
      {"Europe/Amsterdam", "2026-03-29T01:00:00.000Z", "2026-03-29", "03:00"},
      // Fall back on 25 October 2026: that day lasts 25 hours.
      {"Europe/Amsterdam", "2026-10-24T21:59:59.999Z", "2026-10-24", "23:59"},
      {"Europe/Amsterdam", "2026-10-24T22:00:00.000Z", "2026-10-25", "00:00"},
      {"Europe/Amsterdam", "2026-10-25T22:59:59.999Z", "2026-10-25", "23:59"},
      {"Europe/Amsterdam", "2026-10-25T23:00:00.000Z", "2026-10-26", "00:00"},
      // West of UTC the local date lags behind.
      {"America/New_York", "2026-12-15T04:59:00.000Z", "2026-12-14", "23:59"},
      {"America/New_York", "2026-12-15T05:00:00.000Z", "2026-12-15", "00:00"},
      {"America/New_York", "2026-03-08T07:00:00.000Z", "2026-03-08", "03:00"},
      // São Paulo once sprang forward at midnight: 4 November 2018 began at 01:00.
      {"America/Sao_Paulo", "2018-11-04T02:59:59.000Z", "2018-11-03", "23:59"},
      {"America/Sao_Paulo", "2018-11-04T03:00:00.000Z", "2018-11-04", "01:00"},
      // Samoa skipped 30 December 2011 altogether.
      {"Pacific/Apia", "2011-12-30T09:59:00.000Z", "2011-12-29", "23:59"},
      {"Pacific/Apia", "2011-12-30T10:00:00.000Z", "2011-12-31", "00:00"},
      // Half-hour offsets.
      {"Asia/Kolkata", "2026-12-14T18:29:00.000Z", "2026-12-14", "23:59"},
      {"Asia/Kolkata", "2026-12-14T18:30:00.000Z", "2026-12-15", "00:00"},
      {"UTC", "1969-12-31T23:59:00.000Z", "1969-12-31", "23:59"},
  };
  for (const auto& c : cases) {
    // Each case builds its own clock, and the helpers build a new Zone, so no remembered day
    // carries over from the case before.
    const ManualClock clock(at(c.instant));
    EXPECT_EQ(todayInZone(c.zone, clock), c.today) << c.zone << " at " << c.instant;
    EXPECT_EQ(timeNowInZone(c.zone, clock), c.time) << c.zone << " at " << c.instant;
  }
}

// The reverse direction: a local date and minute must give one exact instant, including on days
// when a wall time is missing or occurs twice.
TEST(Zone, WallTimesBecomeInstantsAcrossDaylightSavingChanges) {
  struct Case {
    const char* zone;
    const char* date;
    // Minutes since local midnight, so 9 * 60 is 09:00.
    int minute;
    const char* instant;
  };
  // The first two rows fix the ordinary offsets: 09:00 in Amsterdam is 08:00Z in winter time and
  // 07:00Z in summer time.
  const Case cases[] = {
      {"Europe/Amsterdam", "2026-03-10", 9 * 60, "2026-03-10T08:00:00.000Z"},
      {"Europe/Amsterdam", "2026-07-10", 9 * 60, "2026-07-10T07:00:00.000Z"},
      {"Europe/Amsterdam", "2026-03-29", 1 * 60, "2026-03-29T00:00:00.000Z"},
      {"Europe/Amsterdam", "2026-03-29", 2 * 60 + 30, "2026-03-29T01:30:00.000Z"},  // skipped: read as 03:30
      {"Europe/Amsterdam", "2026-03-29", 9 * 60, "2026-03-29T07:00:00.000Z"},
      {"Europe/Amsterdam", "2026-10-25", 2 * 60 + 30, "2026-10-25T00:30:00.000Z"},  // twice: the first
      {"Europe/Amsterdam", "2026-10-25", 9 * 60, "2026-10-25T08:00:00.000Z"},
      {"America/New_York", "2026-01-05", 23 * 60 + 59, "2026-01-06T04:59:00.000Z"},
      {"UTC", "2026-03-10", 0, "2026-03-10T00:00:00.000Z"},
  };
  // The parsed date is dereferenced unchecked, so each date in the table must be valid.
  for (const Case& c : cases)
    EXPECT_EQ(isoInstant(Zone(c.zone).instantOf(*parseIsoDate(c.date), c.minute)), c.instant)
        << c.zone << " " << c.date << " " << c.minute;
}

TEST(Zone, TodayFollowsAClockThatMovesBothWays) {
  // One zone asked repeatedly, as a formatter does, across midnight and a
  // daylight saving change.
  const Zone zone("Europe/Amsterdam");
  // The last millisecond of 24 October, while Amsterdam is still at UTC+2.
  ManualClock clock(at("2026-10-24T21:59:59.999Z"));
  EXPECT_EQ(zone.todayIso(clock), "2026-10-24");
  clock.advance(1);
  EXPECT_EQ(zone.todayIso(clock), "2026-10-25");
  // The day has 25 hours and now ends at UTC+1, so this is still the 25th. A span of 24 hours from
  // its midnight would have ended an hour earlier.
  clock.set(at("2026-10-25T22:59:59.999Z"));
  EXPECT_EQ(zone.todayIso(clock), "2026-10-25");
  clock.advance(1);
  EXPECT_EQ(zone.todayIso(clock), "2026-10-26");
  // The last instant of an ordinary day, answered from the span remembered by the previous
  // question.
  clock.set(at("2026-10-26T22:59:59.999Z"));
  EXPECT_EQ(zone.todayIso(clock), "2026-10-26");
  clock.advance(1);
  EXPECT_EQ(zone.todayIso(clock), "2026-10-27");
  // One millisecond back falls before the start of the remembered span, so the day must be
  // computed again rather than reused.
  clock.advance(-1);
  EXPECT_EQ(zone.todayIso(clock), "2026-10-26");
  // A jump back of several days, into summer time, must not be answered from the later day either.
  clock.set(at("2026-10-20T12:00:00.000Z"));
  EXPECT_EQ(zone.todayIso(clock), "2026-10-20");
}

TEST(Zone, AnUnusableZoneFallsBackToTheDeviceClock) {
  // Tokyo is nine hours ahead, so at this instant its date differs from the UTC date. A fallback
  // to UTC instead of the device zone would fail here.
  const DeviceZone device(u"Asia/Tokyo");
  const ManualClock clock(at("2026-12-14T15:30:00.000Z"));  // 00:30 on the 15th in Tokyo
  // An unknown place, an empty name and a bare offset form must all end in the same fallback.
  for (const char* zone : {"Mars/Olympus", "", "GMT+3"}) {
    EXPECT_EQ(todayInZone(zone, clock), "2026-12-15") << zone;
    EXPECT_EQ(timeNowInZone(zone, clock), "00:30") << zone;
    EXPECT_FALSE(Zone(zone).usable()) << zone;
  }
  // A usable name is not affected by the device zone: in Amsterdam it is 16:30 on the 14th.
  EXPECT_EQ(todayInZone("Europe/Amsterdam", clock), "2026-12-14");
  // The date of an instant agrees with "today" on the same fallback.
  EXPECT_EQ(dateOfInstant("2026-12-14T15:30:00.000Z", "Mars/Olympus"), "2026-12-15");
}

TEST(Zone, ValidNames) {
  // Aliases and other letter cases are accepted too, so a name stored in an older or unusual form
  // keeps working.
  for (const char* zone : {"Europe/Amsterdam", "America/New_York", "UTC", "Etc/UTC", "Asia/Calcutta", "Etc/GMT+5",
                           "Europe/Kyiv", "europe/amsterdam", "US/Eastern"}) {
    EXPECT_TRUE(zoneIsValid(zone)) << zone;
  }
  // Ciudad_Juarez is newer than the zone data ICU 72 carries.
  for (const char* zone :
       {"", "Mars/Olympus", "Etc/Unknown", "GMT+3", "+01:00", "Europe/Amsterdam ", "America/Ciudad_Juarez"}) {
    // "Etc/Unknown" is ICU's own id for a zone it cannot identify, so it must not pass as a real
    // one. The name with a trailing blank shows that names are not trimmed.
    EXPECT_FALSE(zoneIsValid(zone)) << zone;
  }
}

TEST(Zone, DateOfInstant) {
  // 23:30Z is already 00:30 the next day in Amsterdam but 18:30 the same day in New York. In the
  // third row, 00:30 at +02:00 is 22:30Z on the day before.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"2026-12-14T23:30:00.000Z", "Europe/Amsterdam", "2026-12-15"},
      {"2026-12-14T23:30:00.000Z", "America/New_York", "2026-12-14"},
      {"2026-12-15T00:30:00+02:00", "UTC", "2026-12-14"},
      {"2026-12-14T23:30:00.000Z", "europe/amsterdam", "2026-12-15"},
      // Without an offset or unreadable: the first 10 characters.
      {"2026-12-14T23:30:00", "Europe/Amsterdam", "2026-12-14"},
      {"2026-12-14", "Asia/Tokyo", "2026-12-14"},
      {"garbage text", "Asia/Tokyo", "garbage te"},
      {"short", "Asia/Tokyo", "short"},
  };
  for (const auto& [instant, zone, expected] : cases) {
    EXPECT_EQ(dateOfInstant(instant, zone), expected) << instant << " in " << zone;
  }
}

TEST(Zone, ListHoldsRealLocationZonesSorted) {
  const auto& zones = timeZoneList();
  // Only a lower bound, because the count changes with the zone data.
  EXPECT_GT(zones.size(), 400u);
  EXPECT_TRUE(std::is_sorted(zones.begin(), zones.end()));
  for (const char* zone : {"Europe/Amsterdam", "Europe/London", "America/New_York", "UTC"}) {
    EXPECT_NE(std::find(zones.begin(), zones.end(), zone), zones.end()) << zone;
  }
  // Old aliases are not offered.
  EXPECT_EQ(std::find(zones.begin(), zones.end(), "US/Eastern"), zones.end());
  // Every name on offer must also be accepted by the name check, or a user could pick a zone that
  // then falls back to the device's own.
  for (const auto& zone : zones) EXPECT_TRUE(zoneIsValid(zone)) << zone;
}

}  // namespace
}  // namespace quorbit
