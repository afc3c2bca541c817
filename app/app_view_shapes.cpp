/*
 * Builds the table that maps bridge method names to the shape of their answers. Small helpers
 * describe the larger records, and appViewShapes() puts them together with the short inline ones,
 * once, on first use. Named shapes such as SettingsRecord are reused wherever the same record is
 * answered. The contract tests compare real answers with these shapes, so a field added, renamed
 * or dropped in an answer has to change here too.
 */
#include "app/app_view_shapes.hpp"

#include "core/settings/display_formats.hpp"
#include "core/views/answers.hpp"

namespace quorbit {
namespace {

using namespace views;

// Kept in a static because both the settings record and settings.appearance use it; the reference
// stays valid for the rest of the process.
const Shape& theme() {
  static const Shape shape = oneOf({"light", "dark", "system"}).named("ThemeName");
  return shape;
}

// The allowed names come from kDateFormats through dateFormatName(), so a format added to that
// list is accepted here without a second edit.
Shape dateFormat() {
  std::vector<std::string> names;
  for (auto format : kDateFormats) names.emplace_back(dateFormatName(format));
  return oneOf(std::move(names));
}

// The full settings record, used for settings.get and settings.update and for both halves of
// settings.reset. The two backup dates are the only fields that may be null; every other field
// needs a value of its kind.
Shape settingsRecord() {
  return object({{"theme", theme()},
                 {"accent", text()},
                 {"timeZone", text()},
                 {"weekStartsOn", integer()},
                 {"timeFormat", oneOf({"24h", "12h"})},
                 {"dateFormat", dateFormat()},
                 {"currency", text()},
                 {"numberLocale", text()},
                 {"autoLockMinutes", integer()},
                 {"displayName", text()},
                 {"dashboard", object({{"order", listOf(text())}, {"hidden", listOf(text())}})},
                 {"navOrder", listOf(text())},
                 {"lastBackupAt", text().orNull()},
                 {"backupReminder", boolean()},
                 {"businessEnabled", boolean()},
                 {"mealsEnabled", boolean()},
                 {"goalsEnabled", boolean()},
                 {"homeEnabled", boolean()},
                 {"travelEnabled", boolean()},
                 {"wishlistEnabled", boolean()},
                 {"wishlistCoolingDays", integer()},
                 {"careerEnabled", boolean()},
                 {"backupSnoozedUntil", text().orNull()}})
      .named("SettingsRecord");
}

// One set of colours, used twice by settings.appearance, for light and for dark. A new colour
// needs only its key in the loop, since each is declared as plain text.
Shape palette() {
  std::vector<Field> colours;
  for (const char* key : {"accent", "background", "text", "cardSurface", "mutedSurface", "mutedText", "danger",
                          "success", "warning", "accentText"})
    colours.emplace_back(key, text());
  return object(std::move(colours)).named("Palette");
}

// Each list holds choices whose value has the type of the setting it fills: integers for
// autoLockMinutes and wishlistCoolingDays, as in the settings record, and text for the rest.
Shape settingsChoices() {
  return object({{"accentPresets", listOf(choiceOf(text()))},
                 {"currencies", listOf(choiceOf(text()))},
                 {"numberFormats", listOf(choiceOf(text()))},
                 {"autoLockMinutes", listOf(choiceOf(integer()))},
                 {"wishlistCoolingDays", listOf(choiceOf(integer()))},
                 {"dateFormats", listOf(choiceOf(text()))},
                 {"timeZones", listOf(choiceOf(text()))}});
}

Shape inputContext() {
  return object({{"currency", text()},
                 {"currencySymbol", text()},
                 {"decimalSeparator", text()},
                 {"numberLocale", text()},
                 {"weekStartsOn", integer()},
                 {"timeFormat", oneOf({"24h", "12h"})},
                 {"today", text()}});
}

// weeks is a list of weeks, each a list of CalendarDay, so a day is reached by week first and then
// by position. The shape fixes neither the number of weeks nor the days in one.
Shape calendar() {
  const Shape day =
      object({{"date", text()}, {"day", integer()}, {"inMonth", boolean()}, {"today", boolean()}, {"label", text()}})
          .named("CalendarDay");
  return object({{"month", text()},
                 {"title", text()},
                 {"previous", text()},
                 {"next", text()},
                 {"weekdays", listOf(text())},
                 {"weeks", listOf(listOf(day))},
                 {"quick", object({{"today", text()}, {"tomorrow", text()}, {"nextWeek", text()}})}});
}

}  // namespace

// error is optional, so {"status": "locked"} alone fits the shape. The status list is closed: a
// new session state must be added here before a method may answer it.
views::Shape sessionStateShape() {
  return object({{"status", oneOf({"loading", "error", "setup", "locked", "unlocked"})},
                 {"error", text().optional()}})  // with status "error"
      .named("SessionState");
}

const views::Answers& appViewShapes() {
  // The lambda runs on the first call only, and C++ guards that initialisation between threads.
  // Later calls return the same table by reference.
  static const views::Answers answers = [] {
    const Shape session = sessionStateShape();
    const Shape record = settingsRecord();
    // Each method registered outside test.* needs a declared answer, or the contract test lists it
    // as undeclared. In format.parseAmount and format.parseTime both fields admit null, which
    // leaves room for text that gives no amount or time.
    views::Answers out{{"app.info", object({{"name", text()}, {"version", text()}})},
                       {"settings.get", record},
                       {"settings.update", record},
                       {"settings.reset", object({{"settings", record}, {"previous", record}})},
                       {"settings.appearance", object({{"theme", theme()}, {"light", palette()}, {"dark", palette()}})},
                       {"settings.choices", settingsChoices()},
                       {"format.context", inputContext()},
                       {"format.parseAmount", object({{"cents", integer().orNull()}, {"forEditing", text().orNull()}})},
                       {"format.money", object({{"text", text()}, {"forEditing", text()}})},
                       {"format.parseTime", object({{"time", text().orNull()}, {"text", text().orNull()}})},
                       {"format.dateField", object({{"text", text()}})},
                       {"format.searchWords", object({{"words", listOf(text())}})},
                       {"format.calendar", calendar()},
                       // operations
                       {"settings.setName", notice()},
                       {"settings.setAccent", notice()},
                       {"images.shrink", object({{"dataUrl", text()}})}};
    // Every session method answers the status it leaves the session in.
    for (const char* method :
         {"status", "init", "setup", "unlock", "lock", "changePassword", "eraseEverything", "activity", "visibility"})
      out.emplace_back(std::string("session.") + method, session);
    return out;
  }();
  return answers;
}

}  // namespace quorbit
