/*
 * Checks how stored JSON becomes a settings record and how records are merged and restored.
 * Loading is tested with whole values of the wrong shape, then one field at a time, then with the
 * dashboard and navigation lists, whose rules are about order and repeats. The merge and restore
 * tests build a current or device record that differs from the defaults, so that a kept value, a
 * new value and a fallback can be told apart. No database is involved.
 */
#include <gtest/gtest.h>

#include "core/settings/settings.hpp"

namespace quorbit {
namespace {

using nlohmann::json;

// Turns literals into the std::string vectors that the layouts hold, so expected lists can be
// compared directly.
std::vector<std::string> ids(std::initializer_list<const char*> list) { return {list.begin(), list.end()}; }

TEST(SettingsRecord, EmptyOrDamagedValuesLoadAsTheDefaults) {
  // Only the first of these is an object; null, text, a list and a number must load just as an
  // empty one does.
  for (const json& stored : {json::object(), json(nullptr), json("settings"), json::array(), json(42)}) {
    EXPECT_EQ(settingsFromJson(stored), Settings{}) << stored;
  }
  const Settings defaults;
  EXPECT_EQ(defaults.dashboard.order.size(), 16u);
  EXPECT_TRUE(defaults.dashboard.hidden.empty());
  // The first and last entries of kNavigationIds, which the navigation tests below rely on.
  EXPECT_EQ(defaults.navOrder.front(), "today");
  EXPECT_EQ(defaults.navOrder.back(), "finance");
}

TEST(SettingsRecord, BadThemeAndAutoLockTakeTheirFallbacksAlone) {
  // "blue" is no theme, and 300 is above the 240 minutes the table below shows as the highest
  // accepted value.
  const Settings s = settingsFromJson({{"theme", "blue"}, {"autoLockMinutes", 300}});
  EXPECT_EQ(s, Settings{});
}

// One field at a time: the stored value and what it loads as (as JSON).
struct FieldCase {
  const char* field;
  json stored;
  json loaded;
};

TEST(SettingsRecord, EachFieldKeepsValidValuesAndFallsBackOnInvalidOnes) {
  // Limits come in pairs: 240 and 241 minutes, 365 and 366 days, 40 and 41 characters. Types are
  // strict, so true, 7.5 and "0" are no whole numbers and 0 is no boolean, yet 0.0 counts as 0. An
  // accent is trimmed but keeps its letter case, and one without "#" falls back;
  // checkedAccentInput, which handles typed text, adds the "#" and raises the case instead.
  const FieldCase cases[] = {
      {"theme", "dark", "dark"},
      {"theme", "light", "light"},
      {"theme", "Dark", "system"},
      {"theme", 1, "system"},
      {"accent", "#0a84ff", "#0a84ff"},
      {"accent", " #0A84FF ", "#0A84FF"},
      {"accent", "0A84FF", "#5E5CE6"},
      {"accent", "#12345", "#5E5CE6"},
      {"accent", "#12345G", "#5E5CE6"},
      {"timeZone", "America/New_York", "America/New_York"},
      {"timeZone", "  ", "Europe/Amsterdam"},
      {"timeZone", "Mars/Olympus", "Mars/Olympus"},  // kept; formatting falls back
      {"weekStartsOn", 0, 0},
      {"weekStartsOn", 0.0, 0},
      {"weekStartsOn", 6, 1},
      {"weekStartsOn", "0", 1},
      {"timeFormat", "12h", "12h"},
      {"timeFormat", "12", "24h"},
      {"dateFormat", "d MMM yyyy", "d MMM yyyy"},
      {"dateFormat", "MM/dd/yyyy", "MM/dd/yyyy"},
      {"dateFormat", "dd.MM.yyyy", "dd-MM-yyyy"},
      {"currency", "USD", "USD"},
      {"currency", "€€€", "€€€"},  // three characters, not three bytes
      {"currency", "EURO", "EUR"},
      {"currency", "EU", "EUR"},
      {"numberLocale", "en-GB", "en-GB"},
      {"numberLocale", "d", "nl-NL"},
      {"autoLockMinutes", 0, 0},
      {"autoLockMinutes", 240, 240},
      {"autoLockMinutes", 241, 15},
      {"autoLockMinutes", -1, 15},
      {"autoLockMinutes", 7.5, 15},
      {"autoLockMinutes", true, 15},
      {"displayName", "  Anna  ", "Anna"},
      {"displayName", std::string(40, 'x'), std::string(40, 'x')},
      {"displayName", std::string(41, 'x'), ""},
      {"displayName", "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ", "ÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉÉ"},
      {"displayName", 7, ""},
      {"lastBackupAt", "2026-12-05T09:30:00.000Z", "2026-12-05T09:30:00.000Z"},
      {"lastBackupAt", "last week", nullptr},
      {"lastBackupAt", nullptr, nullptr},
      {"backupSnoozedUntil", "2026-12-12T09:30:00.000Z", "2026-12-12T09:30:00.000Z"},
      {"backupSnoozedUntil", 12, nullptr},
      {"backupReminder", false, false},
      {"backupReminder", "false", true},
      {"businessEnabled", false, false},
      {"mealsEnabled", false, false},
      {"goalsEnabled", false, false},
      {"homeEnabled", false, false},
      {"travelEnabled", false, false},
      {"wishlistEnabled", 0, true},
      {"careerEnabled", false, false},
      {"wishlistCoolingDays", 365, 365},
      {"wishlistCoolingDays", 366, 30},
  };
  for (const auto& c : cases) {
    // Comparing as JSON lets one table cover enums, numbers and optional values. An unset optional
    // has to appear as null: a missing key would fail the comparison of whole records below.
    const json loaded = toJson(settingsFromJson({{c.field, c.stored}}));
    EXPECT_EQ(loaded[c.field], c.loaded) << c.field << " stored as " << c.stored;
    // Every other field stays at its fallback.
    json expected = toJson(Settings{});
    expected[c.field] = c.loaded;
    EXPECT_EQ(loaded, expected) << c.field;
  }
}

TEST(SettingsRecord, JsonRoundTripDropsUnknownFields) {
  // Each value set here differs from its default, so a field lost on the way out or back would
  // break the equality.
  Settings s;
  s.theme = Theme::dark;
  s.timeFormat = TimeFormat::h12;
  s.dateFormat = DateFormat::dayMonthNameYear;
  s.displayName = "Anna";
  s.lastBackupAt = "2026-12-05T09:30:00.000Z";
  s.dashboard.hidden = ids({"vault"});
  json stored = toJson(s);
  // An extra key must neither disturb loading nor survive into the next write.
  stored["somethingNew"] = 1;
  EXPECT_EQ(settingsFromJson(stored), s);
  EXPECT_FALSE(toJson(settingsFromJson(stored)).contains("somethingNew"));
}

TEST(DashboardLayout, NormalisesOrderAndHidden) {
  const auto defaults = defaultDashboardLayout();
  // Order and hidden are judged separately: in the second case the order is a text and falls back,
  // while "vault" is still hidden, once. In the fourth, the 1 spoils the hidden list, so
  // "greeting" stays visible.
  struct Case {
    json stored;
    std::vector<std::string> orderStart;  // the rest follows in default order
    std::vector<std::string> hidden;
  } cases[] = {
      {{{"order", {"tasks", "tasks", "foo", "bills"}}, {"hidden", json::array()}}, ids({"tasks", "bills"}), {}},
      {{{"order", "tasks"}, {"hidden", {"vault", "vault", "nope"}}}, {}, ids({"vault"})},
      {{{"order", {"goals", 3}}}, {}, {}},  // not a list of texts: default order
      {{{"hidden", {"greeting", 1}}}, {}, {}},
      {{{"order", json::array()}, {"hidden", {"goals", "tasks"}}}, {}, ids({"goals", "tasks"})},
      {json("grid"), {}, {}},
  };
  for (const auto& c : cases) {
    const DashboardLayout layout = normaliseDashboard(c.stored);
    // Rebuilds the full expected order. From "tasks" and "bills" the loop adds the other fourteen
    // sections; from an empty start it gives the default order itself.
    std::vector<std::string> expectedOrder = c.orderStart;
    for (const auto& id : defaults.order) {
      if (std::find(expectedOrder.begin(), expectedOrder.end(), id) == expectedOrder.end()) {
        expectedOrder.push_back(id);
      }
    }
    EXPECT_EQ(layout.order, expectedOrder) << c.stored;
    EXPECT_EQ(layout.hidden, c.hidden) << c.stored;
  }
}

TEST(DashboardLayout, TheDocumentedExample) {
  // The second "tasks" and the unknown "foo" drop out. "greeting" comes third, as the first
  // default section not yet listed.
  const auto layout = normaliseDashboard({{"order", {"tasks", "tasks", "foo", "bills"}}});
  EXPECT_EQ(layout.order, ids({"tasks", "bills", "greeting", "habits", "deadlines", "media", "checklists", "vehicles",
                               "business", "meals", "career", "home", "vault", "travel", "wishlist", "goals"}));
  // visibleDashboardSections only filters: it is given three sections and returns two, without
  // adding those absent from the order.
  EXPECT_EQ(visibleDashboardSections({ids({"tasks", "bills", "goals"}), ids({"bills"})}), ids({"tasks", "goals"}));
}

TEST(NavOrder, KeepsKnownIdsOnceAndAppendsTheMissing) {
  // Dropping "finance" and reversing the rest gives a list that is both incomplete and far from
  // the default order. The result must keep the reversal and add only "finance" at the end.
  auto withoutFinance = defaultNavOrder();
  withoutFinance.pop_back();
  std::reverse(withoutFinance.begin(), withoutFinance.end());
  auto expected = withoutFinance;
  expected.push_back("finance");
  EXPECT_EQ(normaliseNavOrder(withoutFinance), expected);

  // The repeat and the unknown "settings" leave no gap, so "tasks" moves up to index 1 and the
  // missing ids start at index 2 with "today".
  auto withExtras = normaliseNavOrder({"finance", "finance", "settings", "tasks"});
  EXPECT_EQ(withExtras[0], "finance");
  EXPECT_EQ(withExtras[1], "tasks");
  EXPECT_EQ(withExtras[2], "today");
  EXPECT_EQ(withExtras.size(), 18u);

  // A text, a list containing null and a bare null are all no list of texts, so each gives the
  // default order.
  EXPECT_EQ(normaliseNavOrder("today"), defaultNavOrder());
  EXPECT_EQ(normaliseNavOrder({"today", nullptr}), defaultNavOrder());
  EXPECT_EQ(normaliseNavOrder(nullptr), defaultNavOrder());
}

TEST(SettingsMerge, InvalidValuesTakeTheFallbackNotTheCurrentValue) {
  Settings current;
  // 30 is valid but not the default, so the 15 expected below can only come from the fallback.
  current.autoLockMinutes = 30;
  current.theme = Theme::dark;
  current.displayName = "Anna";
  const Settings merged = mergeSettings(current, {{"autoLockMinutes", 500}, {"timeFormat", "12h"}, {"unknown", true}});
  EXPECT_EQ(merged.autoLockMinutes, 15);
  EXPECT_EQ(merged.timeFormat, TimeFormat::h12);
  // Fields the partial record does not mention keep their current values, and the unknown key is
  // ignored.
  EXPECT_EQ(merged.theme, Theme::dark);
  EXPECT_EQ(merged.displayName, "Anna");
}

TEST(SettingsMerge, ADashboardReplacesTheWholeLayout) {
  Settings current;
  current.dashboard.hidden = ids({"vault"});
  // The partial dashboard has no hidden list, which counts as empty rather than unchanged. A
  // caller that changes only the order must send the hidden ids along to keep them.
  const Settings merged = mergeSettings(current, {{"dashboard", {{"order", {"goals"}}}}});
  EXPECT_EQ(merged.dashboard.order.front(), "goals");
  EXPECT_TRUE(merged.dashboard.hidden.empty());
}

TEST(SettingsRestore, KeepsThisDevicesBackupBookkeeping) {
  Settings device;
  device.lastBackupAt = "2026-12-05T09:30:00.000Z";
  // Left unset on purpose: the backup does hold a value for this field, and the device's empty one
  // must still win.
  device.backupSnoozedUntil = std::nullopt;
  const json fromBackup = {{"theme", "dark"},
                           {"lastBackupAt", "2025-01-01T00:00:00.000Z"},
                           {"backupSnoozedUntil", "2025-01-08T00:00:00.000Z"}};
  const Settings restored = restoredSettings(fromBackup, device);
  // The theme shows that the backup was really applied, not just the device record returned.
  EXPECT_EQ(restored.theme, Theme::dark);
  EXPECT_EQ(restored.lastBackupAt, device.lastBackupAt);
  EXPECT_EQ(restored.backupSnoozedUntil, std::nullopt);
}

}  // namespace
}  // namespace quorbit
