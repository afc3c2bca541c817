// Household records for the years fixture: meals, the vault, vehicles, the
// home, travel and career.
#include "bench/years/household_years.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

namespace quorbit::bench {

using nlohmann::json;

// Fills the YearsData passed in with linked records for six household modules, one make function
// each. No maker reads back what another has added, so they depend on each other only through that
// shared object. Within a maker, a child refers to its parent by calling YearsData::id again with
// the parent's prefix and an index. Nothing here checks such a link, so a prefix or a parent count
// has to change in both places. Dates are offsets from spreadDay, firstDay or lastDay, and
// createdAt is derived from the same days.
void makeMealsYears(YearsData& data) {
  const int recipes = data.count(10);
  for (int i = 0; i < recipes; ++i)
    data.add("recipes", {{"id", YearsData::id("recipe", i)},
                         {"title", "Recipe " + std::to_string(i + 1)},
                         {"ingredients",
                          {{{"id", "ing-1"}, {"name", "Rice"}, {"amount", 200}, {"unit", "g"}},
                           {{"id", "ing-2"}, {"name", "Onion"}, {"amount", 1}}}},
                         {"steps", {"Cook the rice.", "Fry the onion."}},
                         {"createdAt", YearsData::instant(data.spreadDay(i, recipes), i)}});
  const int meals = data.count(700);
  for (int i = 0; i < meals; ++i) {
    const DayNumber day = data.spreadDay(i, meals);
    // The recipe is picked by index, so the reference holds as long as pick stays below the number
    // of recipes made above.
    data.add("mealPlan", {{"id", YearsData::id("meal", i)},
                          {"date", YearsData::day(day)},
                          {"slot", i % 2 ? "dinner" : "lunch"},
                          {"recipeId", YearsData::id("recipe", data.pick(recipes))},
                          {"order", i + 1},
                          {"createdAt", YearsData::instant(day, i)}});
  }
  // The grocery list stays at 60 items whatever the length of the period, with creation days
  // stepping back one at a time from the last day. The key is the item's name in lower case, so
  // the two texts have to change together.
  for (int i = 0; i < 60; ++i)
    data.add("groceryItems", {{"id", YearsData::id("grocery", i)},
                              {"name", "Item " + std::to_string(i + 1)},
                              {"checked", i % 3 == 0},
                              {"key", "item " + std::to_string(i + 1)},
                              {"createdAt", YearsData::instant(data.lastDay() - i, i)}});
}

// Spreads documents over the period, each expiring 3650 days after its issue. In a period longer
// than that, the oldest ones have already expired by the last day while the newer ones are still
// valid.
void makeVaultYears(YearsData& data) {
  const int items = data.count(3);
  for (int i = 0; i < items; ++i) {
    const DayNumber day = data.spreadDay(i, items);
    data.add("vaultItems", {{"id", YearsData::id("vault", i)},
                            {"kind", "other"},
                            {"title", "Document " + std::to_string(i + 1)},
                            {"issueDate", YearsData::day(day)},
                            {"expiryDate", YearsData::day(day + 3650)},
                            {"createdAt", YearsData::instant(day, i)}});
  }
}

// Adds three cars, then deals the logs and reminders out to them in turn by index modulo
// kVehicles. The archived third car gets its share too, so its history runs on to the end like
// that of the others.
void makeVehiclesYears(YearsData& data) {
  constexpr int kVehicles = 3;
  for (int v = 0; v < kVehicles; ++v)
    data.add("vehicles", {{"id", YearsData::id("vehicle", v)},
                          {"name", "Car " + std::to_string(v + 1)},
                          {"fuelType", v == 0 ? "electric" : "petrol"},
                          {"archived", v == 2},
                          {"createdAt", YearsData::instant(data.firstDay(), v)}});
  const int logs = data.count(150);
  for (int i = 0; i < logs; ++i) {
    const DayNumber day = data.spreadDay(i, logs);
    // A car's own logs are three indexes apart, so its odometer rises by exactly 400 between them:
    // car 0 reads 1000 at i = 0 and 1400 at i = 3, car 1 reads 1133 and then 1533. The kind
    // follows the same modulo, which matches charges to car 0, the electric one.
    data.add("vehicleLogs", {{"id", YearsData::id("log", i)},
                             {"vehicleId", YearsData::id("vehicle", i % kVehicles)},
                             {"date", YearsData::day(day)},
                             {"odometer", 1000 + i * 400 / kVehicles},
                             {"kind", i % kVehicles == 0 ? "charge" : "fuel"},
                             {"amount", 40},
                             {"costCents", 6000},
                             {"createdAt", YearsData::instant(day, i)}});
  }
  const int reminders = data.count(4);
  for (int i = 0; i < reminders; ++i) {
    // Due dates lie 90 days after the spread day, and createdAt takes those 90 days off again.
    // Reminders spread over the final 90 days therefore come due on or after the last day and stay
    // open.
    const DayNumber day = data.spreadDay(i, reminders) + 90;
    data.add("vehicleReminders", {{"id", YearsData::id("reminder", i)},
                                  {"vehicleId", YearsData::id("vehicle", i % kVehicles)},
                                  {"kind", "service"},
                                  {"title", "Service"},
                                  {"dueDate", YearsData::day(day)},
                                  {"done", day < data.lastDay()},
                                  {"createdAt", YearsData::instant(day - 90, i)}});
  }
}

namespace {

// Recurring upkeep, each with its cost log of every time it was done.
void addHomeUpkeepYears(YearsData& data, int appliances) {
  // The three arrays are read with the same index and must stay in step: kDaysBetween holds the
  // length in days of the interval that kEvery and kUnit describe, so 3 months is 91 days and 6
  // months is 182.
  constexpr int kUnits = 3;
  constexpr const char* kUnit[kUnits] = {"month", "month", "year"};
  constexpr int kEvery[kUnits] = {3, 6, 1};
  constexpr int kDaysBetween[kUnits] = {91, 182, 365};
  const int jobs = data.count(0.8);
  for (int i = 0; i < jobs; ++i) {
    const int kind = i % kUnits;
    // Asking for twice as many slots as there are jobs uses just the first half of them, so the
    // jobs start early and gather long logs.
    const DayNumber start = data.spreadDay(i, jobs * 2);
    json log = json::array();
    DayNumber day = start;
    // The loop leaves day on the first date past the last day, and the record below relies on
    // that: it is nextDue, and one interval earlier is the newest log entry. A 91-day job started
    // 200 days before the end is logged at 200, 109 and 18 days before it and is next due 73 days
    // after it. The start must not lie past the last day, or there would be no entry for lastDone
    // to match.
    for (int n = 0; day <= data.lastDay(); ++n, day += kDaysBetween[kind])
      log.push_back({{"id", "entry-" + std::to_string(n)},
                     {"date", YearsData::day(day)},
                     {"costCents", n % 4 == 0 ? 8500 : 0},
                     {"note", n % 4 == 0 ? "Supplier" : ""}});
    // Every fourth job belongs to an appliance. The modulo keeps the index within the appliances
    // made by the caller, which must have made at least one, since job 0 already divides by that
    // count. Both branches are wrapped in json because a conditional expression needs one common
    // type.
    data.add("homeMaintenance",
             {{"id", YearsData::id("job", i)},
              {"title", "Upkeep " + std::to_string(i + 1)},
              {"area", i % 2 ? "Garden" : "House"},
              {"every", kEvery[kind]},
              {"unit", kUnit[kind]},
              {"nextDue", YearsData::day(day)},
              {"lastDone", YearsData::day(day - kDaysBetween[kind])},
              {"supplierName", i % 3 == 0 ? "Van Dijk Onderhoud" : ""},
              {"applianceId", i % 4 == 0 ? json(YearsData::id("appliance", i % appliances)) : json(nullptr)},
              {"log", std::move(log)},
              {"createdAt", YearsData::instant(start, i)}});
  }
}

// A reading a month of each meter; the gas meter was replaced half way and
// the old one kept, archived, with its readings.
void addHomeMetersYears(YearsData& data) {
  struct HomeYearsMeter {
    const char* name;
    const char* kind;
    const char* unit;
    double perMonth;
    int fromYear, toYear;  // toYear 0: still in use
  };
  // Integer division, so over 21 years the old gas meter runs for 10 years and its successor for
  // 11, without a gap. The period must be at least two years long: a half of 0 would mark the old
  // meter as still in use.
  const int half = data.years() / 2;
  const HomeYearsMeter meters[] = {{"Electricity", "electricity", "kWh", 250, 0, 0},
                                   {"Old gas meter", "gas", "m³", 110, 0, half},
                                   {"Gas", "gas", "m³", 110, half, 0},
                                   {"Water", "water", "m³", 9, 0, 0},
                                   {"Solar panels", "solar", "kWh", 300, data.years() * 3 / 5, 0}};
  // Counts readings across all the meters, not per meter, so that reading ids stay unique.
  int reading = 0;
  for (int m = 0; m < static_cast<int>(std::size(meters)); ++m) {
    const HomeYearsMeter& meter = meters[m];
    // Years are taken as 365 days, so a later start drifts a few days ahead of the calendar
    // anniversary.
    const DayNumber from = data.firstDay() + meter.fromYear * 365;
    data.add("meters", {{"id", YearsData::id("meter", m)},
                        {"name", meter.name},
                        {"kind", meter.kind},
                        {"unit", meter.unit},
                        {"archived", meter.toYear != 0},
                        {"createdAt", YearsData::instant(from, m)}});
    // Over 20 years this gives 240 months for electricity and water, 120 for each gas meter and 96
    // for solar, which starts in year 12.
    const int months = ((meter.toYear ? meter.toYear : data.years()) - meter.fromYear) * 12;
    double value = 1000;
    for (int i = 0; i < months; ++i, ++reading) {
      // The month is scaled before the division, so the fraction lost never adds up: month 1 is
      // day 30, month 2 is day 60 and month 12 is day 365 exactly.
      const DayNumber day = from + i * 365 / 12;
      // A month's use varies around perMonth: picks from 0 to 99 give a factor from 0.7 to just
      // under 1.3, or 175 to about 324 for electricity. The running value keeps its fraction and
      // just the stored copy is rounded, so rounding errors do not build up.
      value += meter.perMonth * (0.7 + 0.6 * data.pick(100) / 100.0);
      data.add("meterReadings", {{"id", YearsData::id("reading", reading)},
                                 {"meterId", YearsData::id("meter", m)},
                                 {"date", YearsData::day(day)},
                                 {"value", std::round(value)},
                                 {"createdAt", YearsData::instant(day, reading)}});
    }
  }
}

// Energy, internet, phone and insurance, each with a new provider every few
// years; the last ones still run.
void addHomeContractsYears(YearsData& data) {
  constexpr const char* kContractKinds[] = {"energy", "internet", "phone", "insurance"};
  const int contracts = data.count(0.8);
  // Rounds up so that a partly filled last round still counts as a term: 14 contracts give 17 / 4
  // = 4 terms.
  const int terms = (contracts + 3) / 4;
  for (int i = 0; i < contracts; ++i) {
    const int term = i / 4;
    const DayNumber start = data.spreadDay(term, terms);
    // The kind comes from i % 4 and the term from i / 4, so contract 5 is the second internet
    // contract. A term ends the day before the next one starts, which keeps contracts of one kind
    // from overlapping, and the final term has a null end date.
    data.add("homeContracts",
             {{"id", YearsData::id("contract", i)},
              {"provider", "Provider " + std::to_string(i + 1)},
              {"kind", kContractKinds[i % 4]},
              {"monthlyCents", 2500 + i * 310},
              {"startDate", YearsData::day(start)},
              {"endDate", term + 1 < terms ? json(YearsData::day(data.spreadDay(term + 1, terms) - 1)) : json(nullptr)},
              {"noticeDays", 30},
              {"createdAt", YearsData::instant(start, i)}});
  }
}

}  // namespace

// Adds the appliances first and hands their count to the upkeep step, which needs it to build
// valid applianceId references. The meters and contracts stand on their own.
void makeHomeYears(YearsData& data) {
  const int appliances = data.count(1.2);
  for (int i = 0; i < appliances; ++i) {
    const DayNumber bought = data.spreadDay(i, appliances);
    data.add("homeAppliances", {{"id", YearsData::id("appliance", i)},
                                {"name", "Appliance " + std::to_string(i + 1)},
                                {"brand", i % 2 ? "Miele" : "Bosch"},
                                {"room", i % 3 ? "Kitchen" : "Utility room"},
                                {"purchaseDate", YearsData::day(bought)},
                                {"priceCents", 30000 + i * 1700},
                                {"warrantyEnd", YearsData::day(bought + 730)},
                                {"createdAt", YearsData::instant(bought, i)}});
  }
  addHomeUpkeepYears(data, appliances);
  addHomeMetersYears(data);
  addHomeContractsYears(data);
}

// Adds four packing templates, then the trips with their bookings. Ids of packing and checklist
// items repeat from one record to the next, so they identify an item only within its own list.
void makeTravelYears(YearsData& data) {
  constexpr const char* kSections[] = {"Clothes", "Toiletries", "Documents", "Electronics"};
  for (int t = 0; t < 4; ++t) {
    json items = json::array();
    for (int i = 0; i < 15; ++i)
      items.push_back({{"id", "item-" + std::to_string(i)},
                       {"text", "Item " + std::to_string(i + 1)},
                       {"section", kSections[i % 4]}});
    data.add("packingTemplates", {{"id", YearsData::id("template", t)},
                                  {"name", "Template " + std::to_string(t + 1)},
                                  {"items", std::move(items)},
                                  {"createdAt", YearsData::instant(data.firstDay() + t, t)}});
  }
  // Three trips a year, the last two still ahead; each with its packing list,
  // its "Before you go" list and four bookings.
  constexpr const char* kKinds[] = {"flight", "hotel", "car", "activity"};
  const int trips = data.count(3);
  int booking = 0;
  for (int i = 0; i < trips; ++i) {
    const bool ahead = i >= trips - 2;
    // The two trips ahead are placed from the last day instead of the spread: the second to last
    // starts 60 days after it and the last one 30 days after it. The one in planning therefore
    // leaves before the booked one.
    const DayNumber start = ahead ? data.lastDay() + 30 * (trips - i) : data.spreadDay(i, trips);
    // Trips end 3 to 14 days after they start, which leaves room for the bookings below.
    const DayNumber end = start + 3 + i % 12;
    json packing = json::array(), checklist = json::array();
    for (int p = 0; p < 20; ++p)
      packing.push_back({{"id", "pack-" + std::to_string(p)},
                         {"text", "Item " + std::to_string(p + 1)},
                         {"section", kSections[p % 4]},
                         {"checked", !ahead}});
    for (int c = 0; c < 5; ++c)
      checklist.push_back(
          {{"id", "check-" + std::to_string(c)}, {"text", "Step " + std::to_string(c + 1)}, {"checked", !ahead}});
    // Among past trips, one in twenty is cancelled (7, 27, 47 and so on). Creation 60 days before
    // the start puts even the furthest trip ahead, at 60 days, no later than the last day.
    data.add("trips",
             {{"id", YearsData::id("trip", i)},
              {"name", "Trip " + std::to_string(i + 1)},
              {"destination", "City " + std::to_string(i % 40 + 1)},
              {"startDate", YearsData::day(start)},
              {"endDate", YearsData::day(end)},
              {"status", ahead ? (i == trips - 1 ? "planning" : "booked") : (i % 20 == 7 ? "cancelled" : "done")},
              {"budgetCents", 120000 + (i % 10) * 15000},
              {"packing", std::move(packing)},
              {"checklist", std::move(checklist)},
              {"createdAt", YearsData::instant(start - 60, i)}});
    // The booking number runs on across trips, which keeps ids and confirmation codes unique: the
    // second booking of the third trip is number 9, with code QB100009. Flight and hotel share the
    // start day, the car follows one day later and the activity two.
    for (int b = 0; b < 4; ++b, ++booking)
      data.add("tripBookings", {{"id", YearsData::id("booking", booking)},
                                {"tripId", YearsData::id("trip", i)},
                                {"kind", kKinds[b]},
                                {"title", "Booking " + std::to_string(b + 1)},
                                {"date", YearsData::day(b == 0 ? start : start + b - 1)},
                                {"time", "09:30"},
                                {"endDate", YearsData::day(end)},
                                {"location", "City " + std::to_string(i % 40 + 1)},
                                {"confirmation", "QB" + std::to_string(100000 + booking)},
                                {"costCents", 9000 + b * 4000},
                                {"createdAt", YearsData::instant(start - 50, booking)}});
  }
}

// Adds one settings record, then CVs, applications, study activities and courses. The CVs have to
// be counted before the applications, which refer to them.
void makeCareerYears(YearsData& data) {
  // The cycle target is the yearly 40 hours times the 3 years of the cycle. std::stoi throws if
  // yearOf(0) does not start with a number.
  data.add("careerSettings", {{"id", "pe"},
                              {"yearlyTargetHours", 40},
                              {"cycleYears", 3},
                              {"cycleStartYear", std::stoi(data.yearOf(0))},
                              {"cycleTargetHours", 120},
                              {"createdAt", YearsData::instant(data.firstDay(), 0)}});
  // A new CV every five years, small as an exported text.
  const int cvs = data.count(0.2);
  for (int i = 0; i < cvs; ++i)
    data.add("careerFiles", {{"id", YearsData::id("cv", i)},
                             {"name", "cv-" + std::to_string(i + 1) + ".txt"},
                             {"type", "text/plain"},
                             {"size", 10},
                             {"data", "Q3VycmljdWx1bQ=="},
                             {"createdAt", YearsData::instant(data.spreadDay(i, cvs), i)}});
  // A job search every few years; the applications of all but the last are closed.
  const int applications = data.count(6);
  for (int i = 0; i < applications; ++i) {
    const DayNumber applied = data.spreadDay(i, applications);
    // The newest eight applications are open; with eight or fewer in all, every one is.
    const bool open = i >= applications - 8;
    const char* stage = open ? (i % 3 == 0 ? "interview" : "applied") : (i % 5 == 0 ? "withdrawn" : "rejected");
    json interviews = json::array();
    for (int n = 0; n < i % 3; ++n)
      interviews.push_back({{"id", "interview-" + std::to_string(n)},
                            {"date", YearsData::day(applied + 14 + 7 * n)},
                            {"round", "Round " + std::to_string(n + 1)},
                            {"followUpSent", !open}});
    // The CV index scales the application's place to the number of CVs, so later applications use
    // later files. With 120 applications and 4 CVs, the first 30 use cv 0 and number 119 uses 476
    // / 120 = 3. It stays below cvs as long as there is at least one CV.
    data.add("careerApplications", {{"id", YearsData::id("application", i)},
                                    {"company", "Company " + std::to_string(i + 1)},
                                    {"role", "Engineer"},
                                    {"location", "Utrecht"},
                                    {"link", "https://jobs.example.com/" + std::to_string(i)},
                                    {"salaryMinCents", 4000000 + i * 20000},
                                    {"salaryMaxCents", 5000000 + i * 20000},
                                    {"stage", stage},
                                    {"appliedDate", YearsData::day(applied)},
                                    {"responseDate", open ? json(nullptr) : json(YearsData::day(applied + 21))},
                                    {"source", "Referral"},
                                    {"cvFileId", YearsData::id("cv", i * cvs / applications)},
                                    {"interviews", std::move(interviews)},
                                    {"order", i + 1},
                                    {"createdAt", YearsData::instant(applied, i)}});
  }
  constexpr const char* kCategories[] = {"Technical", "Professional skills", "Ethics", "Other"};
  const int activities = data.count(15);
  for (int i = 0; i < activities; ++i) {
    const DayNumber day = data.spreadDay(i, activities);
    // The modulo binds before the 0.5, giving 1 to 4.5 hours in half-hour steps. They average
    // 2.75, so fifteen a year come to about 41 hours, just over the yearly target of 40.
    data.add("peActivities", {{"id", YearsData::id("activity", i)},
                              {"activity", "Activity " + std::to_string(i + 1)},
                              {"provider", "Institute " + std::to_string(i % 9 + 1)},
                              {"date", YearsData::day(day)},
                              {"hours", 1 + i % 8 * 0.5},
                              {"category", kCategories[i % 4]},
                              {"createdAt", YearsData::instant(day, i)}});
  }
  // Courses, most completed; the certifications expire three years on.
  const int courses = data.count(1.5);
  for (int i = 0; i < courses; ++i) {
    const DayNumber start = data.spreadDay(i, courses);
    const bool recent = i >= courses - 3;
    const bool certification = i % 3 == 0;
    // Built as a local object because completedDate and expiryDate are added just for finished
    // courses; an unfinished one lacks the keys instead of holding null.
    json course = {{"id", YearsData::id("course", i)},
                   {"title", "Course " + std::to_string(i + 1)},
                   {"kind", certification ? "certification" : "course"},
                   {"provider", "Institute " + std::to_string(i % 9 + 1)},
                   {"status", recent ? "in_progress" : "completed"},
                   {"progress", recent ? 40 : 100},
                   {"startDate", YearsData::day(start)},
                   {"createdAt", YearsData::instant(start, i)}};
    if (!recent) course["completedDate"] = YearsData::day(start + 90);
    // Expiry counts from completion, not from the start, so the 90 days must match the line above.
    if (certification && !recent) course["expiryDate"] = YearsData::day(start + 90 + 3 * 365);
    data.add("courses", std::move(course));
  }
}

}  // namespace quorbit::bench
