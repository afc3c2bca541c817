/*
 * Checks the expiry status, wording and reminder labels, and then the vault rules that work on
 * whole items: which are expiring, which match a search and which become calendar reminders. Dates
 * are mostly given as distances from one fixed day, so a case reads as days left against a window
 * and does not depend on when the tests run.
 */
#include "household/vault/expiry_status.hpp"

#include <gtest/gtest.h>

#include "core/dates/calendar_date.hpp"
#include "household/vault/vault_rules.hpp"

using namespace quorbit;
using namespace quorbit::vault;

namespace {

// A fixed day: these are calendar computations with today as an argument.
const std::string kToday = "2026-03-10";

std::optional<std::string> inDays(std::int64_t n) { return addDays(kToday, n); }

// The id is copied before the title is moved, and tests rely on the two being equal. `remindDays`
// is the item's own window, 30 unless a test says otherwise.
VaultItem item(std::string title, std::optional<std::string> expiry, std::int64_t remindDays = 30) {
  VaultItem v;
  v.id = title;
  v.title = std::move(title);
  v.expiryDate = std::move(expiry);
  v.remindDays = remindDays;
  return v;
}

}  // namespace

TEST(ExpiryStatus, ByDaysLeftAgainstTheWindow) {
  struct Case {
    const char* name;
    std::optional<std::string> date;
    std::int64_t window;
    ExpiryStatus expected;
  };
  // The window's last day still counts: 30 days left with a window of 30 is `Soon`, 31 is `Later`.
  // A window of 0 drops all advance notice, yet the day itself is still `Today`.
  const std::vector<Case> cases = {
      {"no date", std::nullopt, 30, {ExpiryState::None, 0}},
      {"not a date", std::string("soon"), 30, {ExpiryState::None, 0}},
      {"yesterday", inDays(-1), 30, {ExpiryState::Overdue, 1}},
      {"long ago", inDays(-400), 30, {ExpiryState::Overdue, 400}},
      {"today", inDays(0), 30, {ExpiryState::Today, 0}},
      {"tomorrow", inDays(1), 30, {ExpiryState::Soon, 1}},
      {"the window's last day", inDays(30), 30, {ExpiryState::Soon, 30}},
      {"a day past the window", inDays(31), 30, {ExpiryState::Later, 31}},
      {"window 0, tomorrow", inDays(1), 0, {ExpiryState::Later, 1}},
      {"window 0, in 3 days", inDays(3), 0, {ExpiryState::Later, 3}},
      {"window 0, today", inDays(0), 0, {ExpiryState::Today, 0}},
  };
  for (const auto& c : cases) {
    const ExpiryStatus status = expiryStatus(c.date, kToday, c.window);
    EXPECT_EQ(status, c.expected) << c.name;
    // Worked out from the expected state and not from the returned one, so a wrong status cannot
    // also bend this expectation.
    const bool expiring = c.expected.state == ExpiryState::Overdue || c.expected.state == ExpiryState::Today ||
                          c.expected.state == ExpiryState::Soon;
    EXPECT_EQ(isExpiring(status), expiring) << c.name;
  }
}

TEST(ExpiryStatus, WordingPerKindOfVerb) {
  struct Case {
    ExpiryStatus status;
    std::string expires, ends;
  };
  const std::vector<Case> cases = {
      {{ExpiryState::Overdue, 1}, "Expired yesterday", "Ended yesterday"},
      {{ExpiryState::Overdue, 5}, "Expired 5 days ago", "Ended 5 days ago"},
      {{ExpiryState::Today, 0}, "Expires today", "Ends today"},
      {{ExpiryState::Soon, 1}, "Expires tomorrow", "Ends tomorrow"},
      {{ExpiryState::Soon, 12}, "Expires in 12 days", "Ends in 12 days"},
      {{ExpiryState::Later, 90}, "Expires 8 Jun 2026", "Ends 8 Jun 2026"},
      {{ExpiryState::None, 0}, "No expiry date", "No expiry date"},
  };
  // Every case receives the formatted date, but only the `Later` wording may show it.
  for (const auto& c : cases) {
    EXPECT_EQ(expiryWording(c.status, false, "8 Jun 2026"), c.expires);
    EXPECT_EQ(expiryWording(c.status, true, "8 Jun 2026"), c.ends);
  }
  EXPECT_EQ(expiryTone(ExpiryState::Overdue), "danger");
  EXPECT_EQ(expiryTone(ExpiryState::Today), "warning");
  EXPECT_EQ(expiryTone(ExpiryState::Soon), "accent");
  EXPECT_EQ(expiryTone(ExpiryState::Later), "muted");
  EXPECT_EQ(expiryTone(ExpiryState::None), "muted");
}

TEST(ExpiryStatus, ReminderChoicesKeepAStoredValueAndLabelMonths) {
  using Days = std::vector<std::int64_t>;
  EXPECT_EQ(reminderChoices(30), (Days{0, 7, 14, 30, 60, 90, 180, 270, 365}));
  // A stored value outside the presets is slotted in by size, here between 30 and 60, so it can
  // still be shown as the current choice. 730 goes after the last preset.
  EXPECT_EQ(reminderChoices(45), (Days{0, 7, 14, 30, 45, 60, 90, 180, 270, 365}));
  EXPECT_EQ(reminderChoices(730), (Days{0, 7, 14, 30, 60, 90, 180, 270, 365, 730}));
  // Months appear only for multiples of 30 from 60 upwards: 720 is 24 months, while 30, 45 and 365
  // stay in days.
  const std::vector<std::pair<std::int64_t, std::string>> labels = {
      {0, "No reminder"},       {7, "7 days before"},     {30, "30 days before"},
      {45, "45 days before"},   {60, "2 months before"},  {90, "3 months before"},
      {270, "9 months before"}, {365, "365 days before"}, {720, "24 months before"},
  };
  for (const auto& [days, label] : labels) EXPECT_EQ(reminderLabel(days), label) << days;
}

TEST(VaultRules, APassportWithItsDefaultWindowIsExpiringWhereADocumentIsNot) {
  const VaultItem passport = item("Passport", inDays(100), 180);
  const VaultItem lease = item("Lease", inDays(100), 30);
  const VaultItem expired = item("Card", inDays(-1));
  const VaultItem someday = item("Key", inDays(3), 0);
  const VaultItem undated = item("Diploma", std::nullopt);
  // Passport and lease both have 100 days left; only the passport's window of 180 reaches that
  // far. The key has 3 days left but a window of 0. The expired card is passed in last and must
  // come out first.
  const auto expiring = expiringItems({&lease, &passport, &someday, &undated, &expired}, kToday);
  ASSERT_EQ(expiring.size(), 2u);
  EXPECT_EQ(expiring[0]->title, "Card");  // by expiry date; expired ones stay
  EXPECT_EQ(expiring[1]->title, "Passport");
}

TEST(VaultRules, SearchNeedsEveryWordInAnyOfTheFiveFieldsIgnoringCase) {
  VaultItem passport = item("Passport", std::nullopt);
  passport.number = "NX-4821";
  passport.holder = "Émile";
  passport.issuer = "Gemeente Utrecht";
  passport.notes = "In the blue folder";
  struct Case {
    const char* query;
    bool found;
  };
  // Words may match in different fields, as "ÉMILE BLUE" does in holder and notes, but one word
  // without a match fails the search, as in "passport car". Case is ignored for accented letters
  // too, and tabs or repeated spaces separate words.
  const std::vector<Case> cases = {
      {"", true},           {"passport nx-4821", true}, {"  PASSPORT   utrecht ", true}, {"émile", true},
      {"ÉMILE BLUE", true}, {"passport car", false},    {"gemeente\tfolder", true},      {"visa", false},
  };
  for (const auto& c : cases) EXPECT_EQ(matchesSearch(passport, vaultSearchWords(c.query)), c.found) << c.query;
}

TEST(VaultRules, ExpiryDatesBecomeCalendarReminders) {
  VaultItem passport = item("Passport", std::string("2027-01-31"));
  passport.notes = "Renew at the town hall";
  const VaultItem undated = item("Diploma", std::nullopt);
  // The undated diploma yields no reminder. The passport's falls on the expiry date itself, and
  // its id is the item's id behind "vault-".
  EXPECT_EQ(expiryReminders({&passport, &undated}),
            (std::vector<exports::CalendarReminder>{
                {"vault-Passport", "Passport expires", "2027-01-31", "Renew at the town hall", 0}}));
}
