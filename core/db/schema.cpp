/*
 * Holds the list of tables each schema version introduced, from which an older file's missing
 * tables can be worked out.
 */
#include "core/db/schema.hpp"

namespace quorbit::db {

const std::vector<std::vector<std::string_view>>& tablesByVersion() {
  // Row i belongs to version i + 1, so a version 4 file lacks the rows from index 4, "changes",
  // onward. New tables go in a new last row, together with a higher kSchemaVersion and, for record
  // tables, an entry in kSyncedTables.
  static const std::vector<std::vector<std::string_view>> versions = {
      {"meta", "lists", "tasks"},
      {"bills", "payments", "categories"},
      {"habits"},
      {"journal", "goals", "notes", "noteFolders"},
      {"changes"},
      {"deadlines"},
      {"media", "readingGoals"},
      {"checklistTemplates", "checklistRuns"},
      {"vehicles", "vehicleLogs", "vehicleReminders"},
      {"bizProfile", "bizClients", "bizTimeEntries", "bizInvoices", "bizExpenses", "bizFiles"},
      {"recipes", "mealPlan", "groceryItems"},
      {"careerApplications", "peActivities", "courses", "careerFiles", "careerSettings"},
      {"attachments", "vaultItems", "homeMaintenance", "homeAppliances", "meters", "meterReadings", "homeContracts"},
      {"trips", "tripBookings", "packingTemplates"},
      {"wishItems"},
      {"lifeAreas", "dreams", "wheelRatings", "goalCheckins", "futureLetters", "yearThemes"},
  };
  return versions;
}

}  // namespace quorbit::db
