/*
 * Fixes the names and order of the record tables and answers whether a given name is one of them.
 * The lookup returns a position in the array, and the yes-or-no test is built on that lookup, so
 * both follow the one list. Everything is constexpr, so names can also be checked while compiling.
 */
#pragma once
// The 49 record tables in their fixed order: the order sync, re-keying and
// the rollback of a failed join walk them. SQL only ever names these tables.
#include <array>
#include <string_view>

namespace quorbit::db {

// The order is that of tablesByVersion() with "meta" and "changes" left out, so a new table goes
// at the end and existing positions stay put. The size must be raised with it: too many names do
// not compile, while too few would leave empty entries at the end.
inline constexpr std::array<std::string_view, 49> kSyncedTables = {"lists",           "tasks",
                                                                   "bills",           "payments",
                                                                   "categories",      "habits",
                                                                   "journal",         "goals",
                                                                   "notes",           "noteFolders",
                                                                   "deadlines",       "media",
                                                                   "readingGoals",    "checklistTemplates",
                                                                   "checklistRuns",   "vehicles",
                                                                   "vehicleLogs",     "vehicleReminders",
                                                                   "bizProfile",      "bizClients",
                                                                   "bizTimeEntries",  "bizInvoices",
                                                                   "bizExpenses",     "bizFiles",
                                                                   "recipes",         "mealPlan",
                                                                   "groceryItems",    "careerApplications",
                                                                   "peActivities",    "courses",
                                                                   "careerFiles",     "careerSettings",
                                                                   "attachments",     "vaultItems",
                                                                   "homeMaintenance", "homeAppliances",
                                                                   "meters",          "meterReadings",
                                                                   "homeContracts",   "trips",
                                                                   "tripBookings",    "packingTemplates",
                                                                   "wishItems",       "lifeAreas",
                                                                   "dreams",          "wheelRatings",
                                                                   "goalCheckins",    "futureLetters",
                                                                   "yearThemes"};

// Position in kSyncedTables, or -1 for any other name.
constexpr int syncedTableIndex(std::string_view table) {
  // Compares whole names, case included: "lists" gives 0, "yearThemes" gives 48 and "Tasks"
  // matches nothing.
  for (std::size_t i = 0; i < kSyncedTables.size(); ++i)
    if (kSyncedTables[i] == table) return static_cast<int>(i);
  // "meta" and "changes" end up here too, although both are real tables.
  return -1;
}
// Compares with 0 because 0 is a valid position, that of "lists", while -1 would count as true.
constexpr bool isSyncedTable(std::string_view table) { return syncedTableIndex(table) >= 0; }

}  // namespace quorbit::db
