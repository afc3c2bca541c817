// The orders the palette lists things in, whichever module registers first:
// result kinds (for groups that tie), quick-create entries and create entries.
#include <array>

#include "shell/palette/palette_registry.hpp"

namespace quorbit::palette {
namespace {

// A name's index here is its place, and placeOf throws for a kind that is missing. The size must
// match the number of names: spare elements would be empty views, so an empty name would find a
// place instead of being refused.
constexpr std::array<std::string_view, 25> kKinds{
    "task",      "list",         "habit",   "goal",    "note",        "journal",     "bill",      "deadline", "media",
    "checklist", "checklistRun", "vehicle", "recipe",  "vaultItem",   "maintenance", "appliance", "contract", "trip",
    "booking",   "wish",         "client",  "invoice", "application", "course",      "pe"};

// Slots here are separate from kCreates: "newTask" exists only in this list and "addTask" only in
// the other, while "newNote" has a place in both.
constexpr std::array<std::string_view, 21> kQuickCreates{
    "newTask",        "newNote",         "journalToday", "newHabit",       "newGoal",      "newMedia",   "newDeadline",
    "newChecklist",   "newBill",         "logFuel",      "newApplication", "logEducation", "newRecipe",  "newVaultItem",
    "newMaintenance", "newMeterReading", "newWish",      "newTrip",        "newVehicle",   "startTimer", "newInvoice"};

constexpr std::array<std::string_view, 8> kCreates{"addTask",     "newNote",     "newGoal",  "newRecipe",
                                                   "addShopping", "newDeadline", "newMedia", "newChecklist"};

}  // namespace

// The spans stay valid for the whole program, as the arrays behind them have static storage.
std::span<const std::string_view> Registry::kindOrder() { return kKinds; }
std::span<const std::string_view> Registry::quickCreateOrder() { return kQuickCreates; }
std::span<const std::string_view> Registry::createOrder() { return kCreates; }

}  // namespace quorbit::palette
