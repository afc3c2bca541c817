/*
 * Gives collections and their fields their SQL names and types. Tables come from a fixed list,
 * while column names and types are computed from the field. The importer finds its data through
 * the same table and column functions, so a changed name or rule makes it pass over that data in
 * files exported before.
 */
#include "exchange/export/sqlite_tables.hpp"

#include <array>
#include <utility>

namespace quorbit::exports {
namespace {

// Written out because many names don't follow from the key: "wishItems" is stored as "wishlist".
// The count must match the rows: a larger one would leave empty pairs at the end, a smaller one
// doesn't compile.
constexpr std::array<std::pair<std::string_view, std::string_view>, 49> kSqliteTables = {{
    {"lists", "task_lists"},
    {"tasks", "tasks"},
    {"categories", "categories"},
    {"bills", "bills"},
    {"payments", "payments"},
    {"habits", "habits"},
    {"lifeAreas", "life_areas"},
    {"dreams", "dreams"},
    {"goals", "goals"},
    {"goalCheckins", "goal_checkins"},
    {"wheelRatings", "wheel_of_life"},
    {"futureLetters", "future_letters"},
    {"yearThemes", "year_themes"},
    {"journal", "journal_entries"},
    {"noteFolders", "note_folders"},
    {"notes", "notes"},
    {"deadlines", "deadlines"},
    {"media", "media"},
    {"readingGoals", "reading_goals"},
    {"checklistTemplates", "checklist_templates"},
    {"checklistRuns", "checklist_runs"},
    {"vehicles", "vehicles"},
    {"vehicleLogs", "vehicle_energy_log"},
    {"vehicleReminders", "vehicle_reminders"},
    {"recipes", "recipes"},
    {"mealPlan", "meal_plan"},
    {"groceryItems", "shopping_list"},
    {"attachments", "attachments"},
    {"vaultItems", "vault_items"},
    {"homeAppliances", "home_appliances"},
    {"homeMaintenance", "home_maintenance"},
    {"meters", "meters"},
    {"meterReadings", "meter_readings"},
    {"homeContracts", "home_contracts"},
    {"trips", "trips"},
    {"tripBookings", "trip_bookings"},
    {"packingTemplates", "packing_templates"},
    {"wishItems", "wishlist"},
    {"careerApplications", "job_applications"},
    {"peActivities", "pe_activities"},
    {"courses", "courses"},
    {"careerFiles", "career_files"},
    {"careerSettings", "career_settings"},
    {"bizProfile", "business_profile"},
    {"bizClients", "business_clients"},
    {"bizTimeEntries", "business_time_entries"},
    {"bizInvoices", "business_invoices"},
    {"bizExpenses", "business_expenses"},
    {"bizFiles", "business_files"},
}};

}  // namespace

std::string_view sqliteTableOf(std::string_view collection) {
  for (const auto& [key, table] : kSqliteTables)
    if (key == collection) return table;
  return {};
}

std::string sqliteColumnOf(std::string_view field) {
  std::string column;
  // Each capital is handled alone, so "userID" becomes "user_i_d". Only ASCII capitals change;
  // digits, underscores and other bytes pass through.
  for (char c : field) {
    if (c >= 'A' && c <= 'Z') {
      column += '_';
      column += static_cast<char>(c - 'A' + 'a');
    } else {
      column += c;
    }
  }
  return column;
}

std::string_view sqliteTypeOf(stores::ColumnKind kind) {
  switch (kind) {
    // Both number kinds share one column type; the reader tells whole numbers from fractions by
    // the cell, not by the column.
    case stores::ColumnKind::Integer:
    case stores::ColumnKind::Real: return "REAL";
    case stores::ColumnKind::Boolean: return "INTEGER";
    case stores::ColumnKind::Text:
    case stores::ColumnKind::Json: return "TEXT";
  }
  // Reached only by a value that is none of the enumerators.
  return "TEXT";
}

}  // namespace quorbit::exports
