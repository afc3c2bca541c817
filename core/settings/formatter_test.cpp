/*
 * Checks the Formatter from the outside: money in several locales and currencies, relative days
 * around midnight, dates and times in a chosen zone, and the context handed to input fields. Each
 * test fills a Settings, pairs it with a ManualClock and compares exact texts, including the
 * no-break spaces some locales put around symbols and between digit groups. The money tests leave
 * the clock at its default, since their results don't depend on the time.
 */
#include "core/settings/formatter.hpp"

#include <gtest/gtest.h>

#include "core/settings/instant.hpp"
#include "core/testing/test_now.hpp"

namespace quorbit {
namespace {

using testing::at;

// Changes only the locale and currency; the other settings keep their defaults.
Settings withMoney(const char* locale, const char* currency) {
  Settings s;
  s.numberLocale = locale;
  s.currency = currency;
  return s;
}

TEST(FormatterMoney, LocalesAndCurrenciesOfTheSettingsScreen) {
  const ManualClock clock;
  struct Case {
    const char* locale;
    const char* currency;
    std::int64_t cents;
    const char* expected;
  } cases[] = {
      {"nl-NL", "EUR", 123450, "€\u00a01.234,50"},
      {"de-DE", "EUR", 123450, "1.234,50\u00a0€"},
      {"fr-FR", "EUR", 123450, "1\u202f234,50\u00a0€"},
      {"en-US", "EUR", 123450, "€1,234.50"},
      {"en-GB", "EUR", 123450, "€1,234.50"},
      {"en-US", "USD", 123456, "$1,234.56"},
      {"en-GB", "GBP", 5, "£0.05"},
      {"nl-NL", "EUR", 0, "€\u00a00,00"},
      {"nl-NL", "EUR", 100000000, "€\u00a01.000.000,00"},
      {"nl-NL", "EUR", 900719925474099, "€\u00a09.007.199.254.740,99"},
      // No minor unit: whole yen, halves rounded away from zero.
      {"nl-NL", "JPY", 123450, "JP¥\u00a01.235"},
      {"nl-NL", "JPY", 123449, "JP¥\u00a01.234"},
      {"en-US", "JPY", 50, "¥1"},
      // Lower-case codes are read as the currency they name.
      {"en-US", "usd", 100, "$1.00"},
      // Unusable locale or currency: code, blank, two decimals with a point.
      {"!!", "EUR", 123456, "EUR 1234.56"},
      {"nl-NL", "€€€", 123456, "€€€ 1234.56"},
      {"nl-NL", "E1R", 5, "E1R 0.05"},
  };
  for (const auto& c : cases) {
    const Formatter f(withMoney(c.locale, c.currency), clock);
    // In yen 123450 cents are 1234.5 and give 1.235, while 123449 are 1234.49 and give 1.234.
    // Half-even rounding would turn the 50 cent row into 0 instead of 1. "E1R" has the right
    // length but contains a digit, so it takes the fallback, where 5 cents must still be padded to
    // 0.05.
    EXPECT_EQ(f.formatMoney(c.cents), c.expected) << c.locale << " " << c.currency << " " << c.cents;
  }
}

TEST(FormatterMoney, SymbolsAndEditingForInputs) {
  const ManualClock clock;
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      {"nl-NL", "EUR", "€", "1234,50"},   {"en-US", "USD", "$", "1234.50"},   {"nl-NL", "USD", "US$", "1234,50"},
      {"en-GB", "GBP", "£", "1234.50"},   {"nl-NL", "JPY", "JP¥", "1234,50"}, {"fr-FR", "CHF", "CHF", "1234,50"},
      {"nl-NL", "€€€", "€€€", "1234,50"}, {"!!", "EUR", "EUR", "1234.50"},
  };
  for (const auto& [locale, currency, symbol, editing] : cases) {
    const Formatter f(withMoney(locale, currency), clock);
    EXPECT_EQ(f.currencySymbol(), symbol) << locale << " " << currency;
    // The editing text depends on the locale and not on the currency: yen keeps two decimals here
    // although its display has none, and "€€€" still gets the Dutch comma. Only the unusable
    // locale falls back to a point.
    EXPECT_EQ(f.amountForEditing(123450), editing) << locale << " " << currency;
  }
}

TEST(FormatterDates, RelativeDaysAroundMidnightInAmsterdam) {
  Settings s;
  s.dateFormat = DateFormat::dayMonthNameYear;
  ManualClock clock(at("2026-12-14T22:59:59.000Z"));  // Monday 14 Dec, 23:59:59 in Amsterdam
  // The formatter refers to this clock and does not copy its time, so the advance further down
  // changes today without a new formatter.
  const Formatter f(s, clock);
  EXPECT_EQ(f.todayIso(), "2026-12-14");
  EXPECT_EQ(f.relativeDay("2026-12-14"), "Today");
  EXPECT_EQ(f.relativeDay("2026-12-15"), "Tomorrow");
  EXPECT_EQ(f.relativeDay("2026-12-13"), "Yesterday");
  EXPECT_EQ(f.relativeDay("2026-12-20"), "Sunday");       // today + 6
  EXPECT_EQ(f.relativeDay("2026-12-21"), "21 Dec 2026");  // today + 7
  EXPECT_EQ(f.relativeDay("2026-12-12"), "12 Dec 2026");  // today - 2

  clock.advance(1000);  // midnight in Amsterdam, still the 14th in UTC
  EXPECT_EQ(f.todayIso(), "2026-12-15");
  EXPECT_EQ(f.relativeDay("2026-12-15"), "Today");
  EXPECT_EQ(f.relativeDay("2026-12-14"), "Yesterday");
  // The 21st was seven days ahead before the advance and showed as a date; now it is six days
  // ahead and gets its weekday.
  EXPECT_EQ(f.relativeDay("2026-12-21"), "Monday");
  // Text that is not a date comes back unchanged.
  EXPECT_EQ(f.relativeDay("someday"), "someday");
}

TEST(FormatterDates, DatesTimesAndInstantsFollowTheSettings) {
  Settings s;
  s.timeZone = "America/New_York";
  s.dateFormat = DateFormat::monthDayYearSlash;
  s.timeFormat = TimeFormat::h12;
  // New York is five hours behind UTC in December, so this is 23:05 on the 14th there. Both the
  // date and the time have to be converted.
  const ManualClock clock(at("2026-12-15T04:05:00.000Z"));
  const Formatter f(s, clock);
  EXPECT_EQ(f.todayIso(), "2026-12-14");
  EXPECT_EQ(f.timeNow(), "23:05");
  // `timeNow` gives `HH:mm` even when the user chose 12h; the chosen format is applied only by
  // `formatTime`.
  EXPECT_EQ(f.formatTime(f.timeNow()), "11:05 PM");
  EXPECT_EQ(f.formatTime("00:05"), "12:05 AM");
  EXPECT_EQ(f.formatDate("2026-12-05"), "12/05/2026");
  EXPECT_EQ(f.dateOfInstant("2026-12-15T04:05:00.000Z"), "2026-12-14");
  // This is the free function, which takes today as an argument and needs neither clock nor
  // settings. Two days ahead gives a weekday, seven days ahead the date.
  EXPECT_EQ(relativeDay("2026-12-16", "2026-12-14", DateFormat::yearMonthDay), "Wednesday");
  EXPECT_EQ(relativeDay("2026-12-21", "2026-12-14", DateFormat::yearMonthDay), "2026-12-21");
}

TEST(FormatterDates, DefaultsReadDutchDates) {
  const ManualClock clock(at("2026-12-05T12:00:00.000Z"));
  const Formatter f(Settings{}, clock);
  EXPECT_EQ(f.formatDate(f.todayIso()), "05-12-2026");
  EXPECT_EQ(f.formatTime("09:30"), "09:30");
}

TEST(FormatterInputs, ContextForTheFrontEnd) {
  Settings s = withMoney("en-GB", "GBP");
  s.weekStartsOn = 0;
  const ManualClock clock(at("2026-12-05T12:00:00.000Z"));
  const nlohmann::json expected = {
      {"currency", "GBP"}, {"currencySymbol", "£"}, {"decimalSeparator", "."}, {"numberLocale", "en-GB"},
      {"weekStartsOn", 0}, {"timeFormat", "24h"},   {"today", "2026-12-05"},
  };
  // The whole object is compared, so an extra key fails the test just as a missing one does.
  EXPECT_EQ(Formatter(s, clock).inputContext(), expected);
}

}  // namespace
}  // namespace quorbit
