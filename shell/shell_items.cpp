/*
 * Holds the fixed tables behind the application frame and the lookups over them. Saved orders
 * contain only ids; the page builders resolve each id here to its route, texts, colour, module and
 * optional switch. The tables are constant and live as long as the program, so the spans and
 * pointers handed out stay valid and need no freeing. Ids link the tables to each other and to
 * saved settings, so renaming one means changing every place that uses it.
 */
#include "shell/shell_items.hpp"

#include <array>

namespace quorbit::shell {
namespace {

// The figures that let a section appear, kept as named arrays because DashboardSection stores only
// a span. The span does not own its elements, so they need static storage; a temporary list in the
// table row would leave it dangling.
constexpr std::array<std::string_view, 1> kVehiclesData{"activeVehicles"};
// One figure above 0 is enough: no invoices but 2 clients still counts as having data.
constexpr std::array<std::string_view, 2> kBusinessData{"invoices", "clients"};
// Names here must match the keys in the career module's counts answer, as they are looked up by
// text.
constexpr std::array<std::string_view, 3> kCareerData{"applications", "educationActivities", "courses"};

// In default navigation order.
const std::array<NavItem, 18> kNavItems{{
    {"today", "/", "Today", "Today (dashboard)", "Your dashboard", "accent", "shell"},
    {"habits",
     "/habits",
     "Habits",
     "Habits",
     "Daily habits and streaks",
     "#30D158",
     "habits",
     nullptr,
     false,
     {"habits", "toDo", "Habits left to do today"}},
    {"goals", "/goals", "Goals", "Dreams & Goals", "Goals, bucket list, vision and letters", "#FF9F0A", "goals",
     &Settings::goalsEnabled},
    {"checklists",
     "/checklists",
     "Checklists",
     "Checklists",
     "Reusable templates, runs and history",
     "#34C759",
     "checklists",
     nullptr,
     false,
     {"checklists", "inProgress", "Checklists in progress"}},
    {"journal", "/journal", "Journal", "Journal", "Mood, gratitude and weekly reviews", "#BF5AF2", "journal"},
    {"notes", "/notes", "Notes", "Notes", "Markdown notes in folders", "#E5B800", "notes"},
    {"deadlines",
     "/deadlines",
     "Deadlines",
     "Deadlines",
     "Renewals, returns and expiry dates",
     "#FF375F",
     "deadlines",
     nullptr,
     false,
     {"deadlines", "upcoming", "Deadlines coming up or overdue"}},
    {"media", "/media", "Reading & Media", "Reading & Media", "Books, films, series, podcasts and your reading goal",
     "#FF9F0A", "media"},
    {"meals",
     "/meals",
     "Meals",
     "Meals & groceries",
     "Recipes, weekly meal plan and shopping list",
     "#FF9F0A",
     "meals",
     &Settings::mealsEnabled,
     false,
     {"meals", "shoppingLeft", "Items left on the shopping list"}},
    {"career", "/career", "Career", "Career & learning", "Job applications, education log and courses", "#0A84FF",
     "career", &Settings::careerEnabled},
    {"home",
     "/home",
     "Home",
     "Home",
     "Maintenance, appliances, meters and contracts",
     "#AC8E68",
     "home",
     &Settings::homeEnabled,
     false,
     {"home", "dueSoon", "Home jobs, contracts and warranties due in the next 14 days"}},
    {"vault",
     "/vault",
     "Vault",
     "Vault (documents)",
     "IDs, warranties, policies and documents",
     "#64D2FF",
     "vault",
     nullptr,
     false,
     {"vault", "expiringSoon", "Documents expiring soon"}},
    {"travel", "/travel", "Travel", "Travel", "Trips, bookings, itinerary and packing lists", "#40C8E0", "travel",
     &Settings::travelEnabled},
    {"wishlist", "/wishlist", "Wishlist", "Wishlist", "Big purchases, saving up and cooling-off", "#FF2D55", "wishlist",
     &Settings::wishlistEnabled},
    {"vehicles",
     "/vehicles",
     "Vehicles",
     "Vehicles",
     "Fuel & charging, APK, service and tyres",
     "#FF453A",
     "vehicles",
     nullptr,
     false,
     {"vehicles", "dueSoon", "Vehicle reminders due in the next 14 days"}},
    {"business",
     "/business",
     "Business",
     "Business admin",
     "Hours, invoices, expenses and BTW (ZZP)",
     "#5E5CE6",
     "business",
     &Settings::businessEnabled,
     false,
     {"business", "overdueInvoices", "Overdue invoices"}},
    {"tasks", "/tasks", "Tasks", "Tasks (smart views and lists)", "Today, upcoming and your lists", "#0A84FF", "tasks",
     nullptr, true},
    {"finance", "/finance", "Finance", "Finance (overview, bills, budgets)", "Bills and budgets", "#30D158", "bills",
     nullptr, true},
}};

// In default dashboard order.
const std::array<DashboardSection, 16> kSections{{
    {"greeting", "Greeting", "Hello, the date and a summary of your day", "#FF9F0A", ""},
    {"tasks", "Today's tasks", "Tasks due today and overdue, with quick add", "#0A84FF", "tasks"},
    {"habits", "Habits", "Habits to check off today", "#30D158", "habits"},
    {"bills", "Bills due soon", "Overdue bills and bills due in the next 7 days", "#FF453A", "bills"},
    {"deadlines", "Deadlines", "Life admin deadlines you asked to be reminded of", "#FF375F", "deadlines"},
    {"media", "Reading & Media", "What you're reading, watching and listening to, and your reading goal", "#FF9F0A",
     "media"},
    {"checklists", "Checklists", "Checklists in progress, including ones a schedule started today", "#34C759",
     "checklists"},
    {"vehicles", "Vehicles",
     "APK, service, tyres and insurance due in the next 30 days. Only shown once you add a vehicle.", "#FF453A",
     "vehicles", nullptr, kVehiclesData},
    {"business", "Business", "Timer and open or overdue invoices. Only shown when business admin is on and has data.",
     "#5E5CE6", "business", &Settings::businessEnabled, kBusinessData},
    {"meals", "Meals", "Today's planned meals and what's left on the shopping list. Only shown when Meals is on.",
     "#FF9F0A", "meals", &Settings::mealsEnabled},
    {"career", "Career",
     "Next steps for job applications, expiring certificates and your PE hours. Only shown when Career is on and has "
     "data.",
     "#0A84FF", "career", &Settings::careerEnabled, kCareerData},
    {"home", "Home",
     "Maintenance due, contract notice dates and warranties ending in the next 30 days. Only shown when Home is on.",
     "#AC8E68", "home", &Settings::homeEnabled},
    {"vault", "Vault", "IDs, warranties and policies that expire soon", "#64D2FF", "vault"},
    {"travel", "Travel", "Your next trip: countdown, packing and passport warnings. Only shown when Travel is on.",
     "#40C8E0", "travel", &Settings::travelEnabled},
    {"wishlist", "Wishlist", "Top wishes and how much you have saved. Only shown when Wishlist is on.", "#FF2D55",
     "wishlist", &Settings::wishlistEnabled},
    {"goals", "Dreams & Goals",
     "This year's theme, goal progress, check-ins due and letters ready to open. Only shown when Dreams & Goals is "
     "on.",
     "#FF9F0A", "goals", &Settings::goalsEnabled},
}};

// Listed in display order. An id may differ from its module: the data link depends on the backup
// module being present, not on one called data. The frame page uses each row twice, as a sidebar
// link and as an entry at the end of the More page, where the label serves as the title.
const std::array<FrameLink, 3> kFrameLinks{{
    {"data", "/data", "Backup & export", "Backups, CSV, calendar and SQLite", "backup"},
    {"sync", "/sync", "Sync", "Keep your devices in step via your own server", "sync"},
    {"settings", "/settings", "Settings", "Look, formats, security and data", "settings"},
}};

// One row for each navigation item that has a switch, matched by navId. When framePage meets a
// switched-off item it drops it from the navigation and looks for its row here; without one, the
// page gets neither a notice nor a place among More's routes. A new item with a switch therefore
// needs a row here too.
const std::array<SwitchedOffNotice, 7> kSwitchedOff{{
    {"travel", "Travel is switched off", "Turn it back on under Settings › Modules. Your trips are kept."},
    {"wishlist", "Wishlist is switched off", "Turn it back on under Settings › Modules. Your list is kept."},
    {"goals", "Dreams & Goals is switched off",
     "Turn it back on under Settings › Modules. Your goals and dreams are kept."},
    {"career", "Career is switched off",
     "Turn it back on under Settings › Modules. Your applications, education log and courses are kept."},
    {"meals", "Meals is switched off", "Turn it back on under Settings › Modules. Your recipes and lists are kept."},
    {"home", "Home is switched off", "Turn it back on under Settings › Modules. Your home data is kept."},
    {"business", "Business admin is switched off",
     "Turn it back on under Settings › Modules. Your business data is kept."},
}};

}  // namespace

// The table order is the default one. A user's own order comes from Settings, so callers that show
// the sidebar walk the saved ids and resolve them with findNavItem instead of walking this span.
std::span<const NavItem> navItems() { return kNavItems; }
std::span<const DashboardSection> dashboardSections() { return kSections; }
std::span<const FrameLink> frameLinks() { return kFrameLinks; }
std::span<const SwitchedOffNotice> switchedOffNotices() { return kSwitchedOff; }

// Linear search by exact id, short enough at 18 entries to need no index. The id is the navigation
// id, not the module name: "finance" finds the entry whose module is bills, while "bills" finds
// nothing.
const NavItem* findNavItem(std::string_view id) {
  for (const auto& item : kNavItems)
    if (item.id == id) return &item;
  // Null is an ordinary answer, since ids come from saved settings and callers' input. Callers
  // must test it before reading the item.
  return nullptr;
}

// Same search over the dashboard table. Section ids are a separate set from navigation ids, even
// where the words agree: "bills" is a section and "finance" is not.
const DashboardSection* findSection(std::string_view id) {
  for (const auto& section : kSections)
    if (section.id == id) return &section;
  // Null for an unknown id. Callers that dereference the result directly rely on their id list
  // holding only ids from this table.
  return nullptr;
}

bool isSwitchedOn(const NavItem& item, const Settings& settings) {
  // The null test must come first, because reading a setting through a null member pointer is
  // undefined. Tasks has no switch and is on whatever the settings say; for meals the result is
  // the current value of settings.mealsEnabled.
  return item.enabled == nullptr || settings.*item.enabled;
}

}  // namespace quorbit::shell
