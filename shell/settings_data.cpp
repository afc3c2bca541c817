/*
 * Turns collection counts and the user's format settings into the sentences the settings page
 * shows. The note and the confirmation both get their figures from countsOf, which asks the
 * supplied callback, so nothing here touches a store and the two texts count alike. The date and
 * money examples need only a Formatter.
 */
#include "shell/settings_data.hpp"

namespace quorbit::shell {
namespace {

// Figures already turned into text. The initialiser in countsOf is positional and every field is a
// string, so a change of order here must be repeated there: the compiler would accept swapped
// figures.
struct Counts {
  std::string tasks, lists, habits, goals, journal, notes, deadlines, media, checklists, bills, vehicles;
};

Counts countsOf(const CountOf& count) {
  const auto n = [&](std::string_view key) { return std::to_string(count(key)); };
  // Templates and runs are separate collections but one figure in the texts: 3 templates and 2
  // runs read as 5 checklists. They are added as numbers, before the conversion to text.
  return {n("tasks"),     n("lists"),   n("habits"),
          n("goals"),     n("journal"), n("notes"),
          n("deadlines"), n("media"),   std::to_string(count("checklistTemplates") + count("checklistRuns")),
          n("bills"),     n("vehicles")};
}

}  // namespace

const std::string_view kNotedCollections[18] = {
    "lists",         "tasks",    "bills",       "payments",        "categories", "habits",       "goals",
    "journal",       "notes",    "noteFolders", "deadlines",       "media",      "readingGoals", "checklistTemplates",
    "checklistRuns", "vehicles", "vehicleLogs", "vehicleReminders"};

std::string dataNote(const CountOf& count, int unreadable) {
  const Counts c = countsOf(count);
  std::string note = c.tasks + " tasks, " + c.lists + " lists, " + c.habits + " habits, " + c.goals + " goals, " +
                     c.journal + " journal entries, " + c.notes + " notes, " + c.deadlines + " deadlines, " + c.media +
                     " books & media, " + c.checklists + " checklists, " + c.bills + " bills and " + c.vehicles +
                     " vehicles stored on this device.";
  if (unreadable > 0)
    note += " " + std::to_string(unreadable) + (unreadable == 1 ? " item" : " items") +
            " could not be read and were skipped (they are kept, not deleted).";
  return note;
}

std::string clearAllText(const CountOf& count) {
  const Counts c = countsOf(count);
  return "All " + c.tasks + " tasks, " + c.lists + " lists, " + c.habits + " habits, " + c.goals + " goals, " +
         c.journal + " journal entries, " + c.notes + " notes, " + c.deadlines + " deadlines, " + c.media +
         " books & media, reading goals, " + c.checklists + " checklists, " + c.bills +
         " bills, payments and budget categories, and " + c.vehicles +
         " vehicles with their logs, will be deleted from this device.";
}

bool anythingToClear(const CountOf& count) {
  // Stops at the first collection that holds a record. Payments alone do not count: if they are
  // the only records, the answer is false.
  for (auto key : kNotedCollections)
    if (key != "payments" && count(key) > 0) return true;
  return false;
}

std::string dateNote(const Formatter& formatter) {
  return "Today is " + formatter.formatDate(formatter.todayIso()) + ", " + formatter.formatTime(formatter.timeNow()) +
         " in " + formatter.settings().timeZone + ".";
}

std::string moneyNote(const Formatter& formatter) {
  return "Example: " + formatter.formatMoney(123456) + ". Used for bills and budgets.";
}

}  // namespace quorbit::shell
