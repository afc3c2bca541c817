/*
 * Keeps the fixed table of pages the palette can jump to and the test that decides whether a typed
 * query fits one of them. goToPages hands out a read-only view of the whole table, and pageMatches
 * looks at a single entry's text. Neither consults the settings or the build: a page carries its
 * module prefix and a pointer to its on/off setting, and applying those two is left to the caller.
 * Nothing here changes after start-up, so calls share no mutable state.
 */
#include "shell/palette/go_to_pages.hpp"

#include <array>
#include <string>

#include "core/text/unicode.hpp"

namespace quorbit::palette {
namespace {

// Pointers to members of Settings, not values: a table entry names which switch governs it, and
// the switch is read later from whatever Settings object the caller holds. Entries that give none
// keep the null default, so test the pointer before applying it.
constexpr auto kGoals = &Settings::goalsEnabled;
constexpr auto kMeals = &Settings::mealsEnabled;
constexpr auto kCareer = &Settings::careerEnabled;
constexpr auto kHome = &Settings::homeEnabled;
constexpr auto kWishlist = &Settings::wishlistEnabled;
constexpr auto kTravel = &Settings::travelEnabled;
constexpr auto kBusiness = &Settings::businessEnabled;

// The module column follows the bridge prefix, not the route: "/finance/bills" belongs to "bills"
// while "/finance/budgets" belongs to "finance", and "/goals/dreams" belongs to "vision" yet hangs
// on the goals switch. Keep the array size equal to the number of rows; a larger size compiles and
// adds blank pages at the end.
const std::array<GoToPage, 43> kPages{{
    {"Today (dashboard)", "/", "home start", "shell"},
    {"Today's tasks", "/tasks/today", "", "tasks"},
    {"Upcoming tasks", "/tasks/upcoming", "", "tasks"},
    {"Inbox", "/tasks/inbox", "", "tasks"},
    {"All tasks", "/tasks/all", "", "tasks"},
    {"Habits", "/habits", "", "habits"},
    {"Goals", "/goals", "", "goals", kGoals},
    {"Dreams (bucket list)", "/goals/dreams", "bucket list wishes", "vision", kGoals},
    {"Vision & Wheel of Life", "/goals/vision", "life areas wheel theme", "vision", kGoals},
    {"Letters to future self", "/goals/letters", "time capsule", "vision", kGoals},
    {"Achievements", "/goals/achievements", "trophy achieved", "vision", kGoals},
    {"Checklists", "/checklists", "templates packing routine", "checklists"},
    {"Journal", "/journal", "diary mood", "journal"},
    {"Notes", "/notes", "", "notes"},
    {"Deadlines", "/deadlines", "life admin renewal expiry tax insurance yearly overview", "deadlines"},
    {"Reading & Media", "/media", "books films movies series tv podcasts reading list watchlist", "media"},
    {"Finance overview", "/finance", "money", "finance"},
    {"Bills", "/finance/bills", "subscriptions", "bills"},
    {"Budgets", "/finance/budgets", "", "finance"},
    {"Recipes", "/meals", "meals food cooking", "meals", kMeals},
    {"Meal plan", "/meals/plan", "meals week planner food", "meals", kMeals},
    {"Shopping list", "/meals/shopping", "groceries boodschappen", "meals", kMeals},
    {"Career: job applications", "/career", "jobs vacancies kanban interview", "career", kCareer},
    {"Career: education log", "/career/education", "pe cpd professional hours learning", "career", kCareer},
    {"Career: courses & certifications", "/career/courses", "learning certificate expiry", "career", kCareer},
    {"Home", "/home", "house huis maintenance upkeep", "home", kHome},
    {"Appliances", "/home/appliances", "warranty manual", "home", kHome},
    {"Meter readings", "/home/meters", "electricity gas water solar meterstand energy", "home", kHome},
    {"Contracts", "/home/contracts", "energy internet provider notice cancel", "home", kHome},
    {"Vault", "/vault", "documents passport id warranty insurance papers", "vault"},
    {"Wishlist", "/wishlist", "wish buy purchase saving verlanglijst", "wishlist", kWishlist},
    {"Travel", "/travel", "trips holiday vacation vakantie flights hotel packing", "travel", kTravel},
    {"Vehicles", "/vehicles", "car auto fuel charging apk mot tyres", "vehicles"},
    {"Business", "/business", "zzp work kvk admin", "business", kBusiness},
    {"Invoices", "/business/invoices", "factuur facturen business", "business", kBusiness},
    {"Time tracking", "/business/time", "hours uren timer timesheet", "business", kBusiness},
    {"Clients", "/business/clients", "klanten customers", "business", kBusiness},
    {"Business expenses", "/business/expenses", "kosten bonnetjes receipts", "business", kBusiness},
    {"BTW & hours overview", "/business/reports", "vat btw aangifte quarter kwartaal urencriterium", "business",
     kBusiness},
    {"Business profile", "/business/profile", "kvk btw iban logo invoice number", "business", kBusiness},
    {"Backup & export", "/data", "import restore csv ics calendar sqlite sql database json", "backup"},
    {"Sync", "/sync", "server vps nas postgres postgresql devices cloud", "sync"},
    {"Settings", "/settings", "preferences theme", "settings"},
}};

}  // namespace

// The span points at a constant with static storage, so callers may keep it and the views inside
// it.
std::span<const GoToPage> goToPages() { return kPages; }

// Words match as substrings in any order: "food week" fits "Meal plan", and so does "lann" through
// "planner".
bool pageMatches(const GoToPage& page, std::string_view query) {
  // The blank keeps the label's end and the first extra word apart; without it "Journal" and
  // "diary" would also match "ald".
  const std::string haystack = texts::lowerCase(std::string(page.label) + " " + std::string(page.extraWords));
  const std::string lowered = texts::lowerCase(query);
  // Stays false for an empty or all-blank query, which therefore matches no page.
  bool any = false;
  for (std::size_t i = 0; i < lowered.size();) {
    char32_t c = 0;
    std::size_t step = texts::nextChar(lowered, i, c);
    if (texts::isWhiteSpace(c)) {
      i += step;
      continue;
    }
    // Restarts at the word's first character, already known not to be white space, so end moves
    // past i and the outer loop always advances.
    std::size_t end = i;
    while (end < lowered.size()) {
      step = texts::nextChar(lowered, end, c);
      if (texts::isWhiteSpace(c)) break;
      end += step;
    }
    if (haystack.find(std::string_view(lowered).substr(i, end - i)) == std::string::npos) return false;
    any = true;
    i = end;
  }
  return any;
}

}  // namespace quorbit::palette
