/*
 * Holds the fixed tables of collections in a backup, with their keys, their names for the user and
 * the order for importing, plus two helpers that adapt those names to a sentence. The tables are
 * plain constants without shared state. Both must list the same keys, so a new collection has to
 * be added to each of them. The helpers take a label, not a key, and return a new string.
 */
#include "exchange/backup/collection_list.hpp"

namespace quorbit::backup {
namespace {

// The size check has to come first. For "bills" and "activities" the subtraction 5 - 10 would wrap
// around to a huge position, and substr would throw.
bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace

// Each entry pairs a key with a plural label. The key is matched literally elsewhere:
// oldestCreatedAt skips "categories", for example, so renaming one here affects more than this
// table. Labels are free text and can resemble another key: "attachments" is the label of
// bizFiles, while the key attachments is labelled "attached files". The size is written by hand:
// with too few entries the array would still compile and end in blank ones, while too many would
// not compile.
const std::array<CollectionName, 49> kCollectionList = {{
    {"lists", "task lists"},
    {"tasks", "tasks"},
    {"categories", "categories"},
    {"bills", "bills"},
    {"payments", "payments"},
    {"habits", "habits"},
    {"lifeAreas", "life areas"},
    {"dreams", "dreams"},
    {"goals", "goals"},
    {"goalCheckins", "goal check-ins"},
    {"wheelRatings", "Wheel of Life months"},
    {"futureLetters", "letters to your future self"},
    {"yearThemes", "yearly themes"},
    {"journal", "journal entries"},
    {"noteFolders", "note folders"},
    {"notes", "notes"},
    {"deadlines", "deadlines"},
    {"media", "reading & media items"},
    {"readingGoals", "reading goals"},
    {"checklistTemplates", "checklist templates"},
    {"checklistRuns", "checklist runs"},
    {"vehicles", "vehicles"},
    {"vehicleLogs", "fuel and charging entries"},
    {"vehicleReminders", "vehicle reminders"},
    {"recipes", "recipes"},
    {"mealPlan", "planned meals"},
    {"groceryItems", "shopping list items"},
    {"attachments", "attached files"},
    {"vaultItems", "vault items"},
    {"homeAppliances", "appliances"},
    {"homeMaintenance", "maintenance jobs"},
    {"meters", "meters"},
    {"meterReadings", "meter readings"},
    {"homeContracts", "contracts"},
    {"trips", "trips"},
    {"tripBookings", "bookings"},
    {"packingTemplates", "packing templates"},
    {"wishItems", "wishes"},
    {"careerApplications", "job applications"},
    {"peActivities", "education activities"},
    {"courses", "courses"},
    {"careerFiles", "career files"},
    {"careerSettings", "career settings"},
    {"bizProfile", "business profiles"},
    {"bizClients", "clients"},
    {"bizTimeEntries", "time entries"},
    {"bizInvoices", "invoices"},
    {"bizExpenses", "business expenses"},
    {"bizFiles", "attachments"},
}};

// The same 49 keys as in kCollectionList, but in another sequence: categories come after payments,
// journal follows habits, careerFiles come before careerApplications, and bizFiles lead the other
// biz keys. The two tables therefore cannot be matched by index, only by key. Here too, a
// forgotten entry would show up as an empty key at the end rather than as a compile error.
const std::array<std::string_view, 49> kImportOrder = {"lists",
                                                       "tasks",
                                                       "bills",
                                                       "payments",
                                                       "categories",
                                                       "habits",
                                                       "journal",
                                                       "lifeAreas",
                                                       "dreams",
                                                       "goals",
                                                       "wheelRatings",
                                                       "goalCheckins",
                                                       "futureLetters",
                                                       "yearThemes",
                                                       "noteFolders",
                                                       "notes",
                                                       "deadlines",
                                                       "media",
                                                       "readingGoals",
                                                       "checklistTemplates",
                                                       "checklistRuns",
                                                       "vehicles",
                                                       "vehicleLogs",
                                                       "vehicleReminders",
                                                       "recipes",
                                                       "mealPlan",
                                                       "groceryItems",
                                                       "attachments",
                                                       "vaultItems",
                                                       "homeAppliances",
                                                       "homeMaintenance",
                                                       "meters",
                                                       "meterReadings",
                                                       "homeContracts",
                                                       "trips",
                                                       "tripBookings",
                                                       "packingTemplates",
                                                       "wishItems",
                                                       "careerFiles",
                                                       "careerApplications",
                                                       "peActivities",
                                                       "courses",
                                                       "careerSettings",
                                                       "bizFiles",
                                                       "bizProfile",
                                                       "bizClients",
                                                       "bizTimeEntries",
                                                       "bizInvoices",
                                                       "bizExpenses"};

// Works through the endings from special to general and returns at the first match, so the order
// of the checks matters. It knows only a few endings and is not a general rule for English, so a
// new label should be tried against it.
std::string singularOf(std::string_view label) {
  const std::string text(label);
  // Expects that text ends with tail, which each caller has just checked; it cuts off that many
  // characters and appends the replacement. "education activities" loses 10 characters and becomes
  // "education activity".
  const auto swapTail = [&](std::string_view tail, std::string_view with) {
    return text.substr(0, text.size() - tail.size()) + std::string(with);
  };
  if (endsWith(text, "activities")) return swapTail("activities", "activity");
  // Must stand before the general "s" rule, which would turn "career settings" into "career
  // setting".
  if (endsWith(text, "settings")) return text;
  // Must stand before the "entries" rule, which would give "fuel and charging entry" and keep the
  // "and".
  if (text == "fuel and charging entries") return "fuel or charging entry";
  // Covers "journal entries" and "time entries"; the plain "s" rule would leave "journal entrie".
  if (endsWith(text, "entries")) return swapTail("entries", "entry");
  if (endsWith(text, "categories")) return swapTail("categories", "category");
  // The general case: "bills" becomes "bill" and "vehicle reminders" becomes "vehicle reminder".
  if (endsWith(text, "s")) return text.substr(0, text.size() - 1);
  return text;
}

// Changes only a first letter from a to z, so "task lists" becomes "Task lists" while "Wheel of
// Life months" and an empty label come back unchanged.
std::string capitalised(std::string_view label) {
  std::string text(label);
  // Works on a single byte without the locale. The first byte of a character outside ASCII is not
  // in this range, so UTF-8 text is not broken.
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

}  // namespace quorbit::backup
